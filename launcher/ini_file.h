// The launcher's reading and writing of profile files, the way a form tool's
// INI-file class does it over the profile functions: a number counts only
// when the whole value is one, and every write is one key at once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "launcher/messages.h"

// The value when the whole text is a decimal number (an optional sign, then
// digits) or "0x" followed by hexadecimal digits, and it fits 32 bits
// signed; nullopt for anything else ("12abc", "", " 5", "0x").
std::optional<int32_t> ParseIniInteger(const std::string& text);

// The key's value as ParseIniInteger reads it; the default when the file,
// the section or the key is missing or the value is not such a number.
int32_t ReadIniInteger(const char* section, const char* key, int32_t defaultValue, const char* path);
// ReadIniInteger with the default 1 or 0; any value but 0 is on.
bool ReadIniBool(const char* section, const char* key, bool defaultValue, const char* path);

// Writes the decimal text of the value (a boolean as "1" or "0"). When the
// write fails, the error "Unable to write to " and the file's path goes into
// the list; the file keeps its old value.
void WriteIniInteger(const char* section, const char* key, int32_t value, const char* path, LauncherMessages& messages);
void WriteIniBool(const char* section, const char* key, bool value, const char* path, LauncherMessages& messages);
// The error of a write to the file that failed.
void AddWriteFailure(const char* path, LauncherMessages& messages);

// The caption of the launcher's error boxes.
extern const char* const kLauncherErrorCaption;
