#include "launcher/ini_file.h"

#include <limits>

#include "platform/gamepath.h"
#include "platform/profile.h"

const char* const kLauncherErrorCaption = "Prefdeck";

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<int32_t> ParseIniInteger(const std::string& text) {
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int32_t>::min();
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    int64_t n = 0;
    for (size_t i = 2; i < text.size(); ++i) {
      const int d = HexDigit(text[i]);
      if (d < 0) return std::nullopt;
      n = n * 16 + d;
      if (n > kMax) return std::nullopt;
    }
    return static_cast<int32_t>(n);
  }
  size_t i = 0;
  const bool negative = !text.empty() && text[0] == '-';
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) i = 1;
  if (i == text.size()) return std::nullopt;
  int64_t n = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    n = n * 10 + (text[i] - '0');
    if (n > kMax + 1) return std::nullopt;
  }
  if (negative) n = -n;
  if (n < kMin || n > kMax) return std::nullopt;
  return static_cast<int32_t>(n);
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
  if (WritePrivateProfileString(section, key, std::to_string(value).c_str(), path)) return;
  const std::string shown = ResolveGamePath(path).value_or(GameFolderRoot() + "/" + path);
  AddMessage(messages, {MessageKind::Error, kLauncherErrorCaption, "Unable to write to " + shown});
}

void WriteIniBool(const char* section, const char* key, bool value, const char* path, LauncherMessages& messages) {
  WriteIniInteger(section, key, value ? 1 : 0, path, messages);
}
