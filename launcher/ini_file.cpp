/*
 * Reads and writes numbers and booleans in profile files as text. Reads go through
 * ParseIniInteger, which takes the whole text or nothing, and the booleans are built on the
 * integer functions. A failed write is added to the caller's message list and not returned.
 */
#include "launcher/ini_file.h"

#include <charconv>

#include "platform/gamepath.h"
#include "platform/profile.h"

const char* const kLauncherErrorCaption = "Prefdeck";

std::optional<int32_t> ParseIniInteger(const std::string& text) {
  const char* begin = text.data();
  const char* const end = begin + text.size();
  int base = 10;
  // A bare "0x" is too short for this branch; it is read as decimal, stops at the "x" and is
  // refused.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    begin += 2;
    base = 16;
  } else if (begin != end && *begin == '+') {
    ++begin;  // from_chars takes a minus sign only
  }
  // A sign after "0x" or after the plus sign is not part of a number.
  if (begin == end || (begin != text.data() && (*begin == '-' || *begin == '+'))) return std::nullopt;
  int32_t value = 0;
  const auto [stop, error] = std::from_chars(begin, end, value, base);
  // Parsing "12abc" stops at the "a", short of the end, and "2147483648" or "0xFFFFFFFF" overflows
  // 32 bits signed; all give nullopt.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

int32_t ReadIniInteger(const char* section, const char* key, int32_t defaultValue, const char* path) {
  char value[300];
  GetPrivateProfileString(section, key, "", value, sizeof value, path);
  return ParseIniInteger(value).value_or(defaultValue);
}

bool ReadIniBool(const char* section, const char* key, bool defaultValue, const char* path) {
  return ReadIniInteger(section, key, defaultValue ? 1 : 0, path) != 0;
}

void WriteIniInteger(const char* section, const char* key, int32_t value, const char* path,
                     LauncherMessages& messages) {
  if (!WritePrivateProfileString(section, key, std::to_string(value).c_str(), path)) AddWriteFailure(path, messages);
}

void AddWriteFailure(const char* path, LauncherMessages& messages) {
  // A path that cannot be resolved is still shown, joined to the root folder.
  const std::string shown = ResolveGamePath(path).value_or(GameFolderRoot() + "/" + path);
  AddMessage(messages, {MessageKind::Error, kLauncherErrorCaption, "Unable to write to " + shown});
}

void WriteIniBool(const char* section, const char* key, bool value, const char* path, LauncherMessages& messages) {
  WriteIniInteger(section, key, value ? 1 : 0, path, messages);
}
