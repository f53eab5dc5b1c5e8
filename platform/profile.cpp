#include "platform/profile.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gamepath.h"
#include "platform/names.h"

namespace {

constexpr size_t kMaxString = 259;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The file's lines without their line ends. nullopt when the file exists but
// cannot be read; an absent file is an empty list.
std::optional<std::vector<std::string>> ReadLines(const char* path) {
  std::vector<std::string> lines;
  FILE* f = OpenGameFile(path, "rb");
  if (!f) {
    if (GameFileExists(path)) return std::nullopt;
    return lines;
  }
  std::string text;
  char chunk[4096];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return std::nullopt;

  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// The name of a "[name]" line; nullopt for any other line. A missing closing
// bracket lets the name run to the end of the line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  line.remove_prefix(1);
  size_t close = line.find(']');
  if (close != std::string_view::npos) line = line.substr(0, close);
  return Trim(line);
}

// Splits a "key=value" line; false for blank lines, comments and lines
// without an equals sign.
bool KeyLine(std::string_view line, std::string_view* key, std::string_view* value) {
  std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';') return false;
  size_t eq = t.find('=');
  if (eq == std::string_view::npos) return false;
  *key = Trim(t.substr(0, eq));
  *value = Trim(t.substr(eq + 1));
  return true;
}

// The value of the first line for the key inside a section of that name.
std::optional<std::string> FindValue(const char* section, const char* key, const char* path) {
  if (!section || !key || !path) return std::nullopt;
  std::optional<std::vector<std::string>> lines = ReadLines(path);
  if (!lines) return std::nullopt;
  bool inSection = false;
  for (const std::string& line : *lines) {
    if (std::optional<std::string_view> name = SectionName(line)) {
      inSection = SameNameIgnoringCase(*name, section);
      continue;
    }
    std::string_view k, v;
    if (inSection && KeyLine(line, &k, &v) && SameNameIgnoringCase(k, key)) return std::string(v.substr(0, kMaxString));
  }
  return std::nullopt;
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* path) {
  std::optional<std::string> value = FindValue(section, key, path);
  if (!value || value->empty()) return defaultValue;
  std::string_view s = *value;
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  bool negative = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Numbers beyond the int range stop at its ends instead of wrapping.
  long long n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    n = std::min<long long>(n * 10 + (c - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (negative) n = -n;
  return static_cast<int>(std::clamp<long long>(n, INT_MIN, INT_MAX));
}

int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* out,
                            int outSize, const char* path) {
  if (!out || outSize <= 0) return 0;
  std::optional<std::string> value = FindValue(section, key, path);
  std::string_view text = value ? std::string_view(*value) : std::string_view(defaultValue ? defaultValue : "");
  size_t n = std::min({text.size(), kMaxString, static_cast<size_t>(outSize - 1)});
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return static_cast<int>(n);
}

namespace {

bool ValidNames(std::string_view sec, std::string_view k, std::string_view v) {
  if (sec.empty() || k.empty()) return false;
  if (HasLineBreak(sec) || HasLineBreak(k) || HasLineBreak(v)) return false;
  return sec.find(']') == std::string_view::npos && k.find('=') == std::string_view::npos;
}

// The first section of that name takes the key; within it the key's first
// line is replaced, or a new line goes after the section's last non-blank
// line so that a blank separator before the next section stays.
void SetKeyLine(std::vector<std::string>& lines, std::string_view sec, std::string_view k, std::string_view v) {
  const std::string keyLine = std::string(k) + "=" + std::string(v);
  std::optional<size_t> header;
  for (size_t i = 0; i < lines.size() && !header; ++i) {
    std::optional<std::string_view> name = SectionName(lines[i]);
    if (name && SameNameIgnoringCase(*name, sec)) header = i;
  }
  if (header) {
    size_t insertAt = *header + 1;
    for (size_t i = *header + 1; i < lines.size() && !SectionName(lines[i]); ++i) {
      std::string_view lk, lv;
      if (KeyLine(lines[i], &lk, &lv) && SameNameIgnoringCase(lk, k)) {
        lines[i] = keyLine;
        return;
      }
      if (!Trim(lines[i]).empty()) insertAt = i + 1;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), keyLine);
  } else {
    if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + std::string(sec) + "]");
    lines.push_back(keyLine);
  }
}

bool WriteLines(const char* path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return ReplaceGameFile(path, text.data(), text.size());
}

}  // namespace

bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* path) {
  if (!section || !key || !value || !path) return false;
  return WriteProfileKeys(section, {{key, value}}, path);
}

bool WriteProfileKeys(const char* section, const std::vector<std::pair<std::string, std::string>>& keys,
                      const char* path) {
  if (!section || !path) return false;
  const std::string_view sec = Trim(section);
  for (const auto& [key, value] : keys)
    if (!ValidNames(sec, Trim(key), Trim(value))) return false;
  std::optional<std::vector<std::string>> read = ReadLines(path);
  if (!read) return false;
  for (const auto& [key, value] : keys) SetKeyLine(*read, sec, Trim(key), Trim(value));
  return WriteLines(path, *read);
}
