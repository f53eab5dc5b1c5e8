#include "platform/profile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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

// A profile file holds a few hundred short lines; anything this large is no
// settings file, and reading or rewriting it whole is refused.
constexpr size_t kMostProfileBytes = size_t{1} << 20;

struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = -1;
  int64_t modified = 0, changed = 0;  // nanoseconds since 1970
  bool operator==(const FileStamp& o) const {
    return device == o.device && inode == o.inode && size == o.size && modified == o.modified &&
           changed == o.changed;
  }
};

int64_t Nanoseconds(const timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

// A file's times move in ticks of the file system's clock. A change made in
// the same tick as a read could leave every stamp as it was, so a file is
// served from memory only when it was last changed well before it was read.
constexpr int64_t kStampTrustNs = int64_t{2} * 1000000000;

// The settings readers ask for dozens of keys one after the other; each file
// is read once and its lines served again while its stamp stays the same.
struct CachedFile {
  FileStamp stamp;
  int64_t readAt = 0;
  std::vector<std::string> lines;
};
std::map<std::string, CachedFile>& Cache() {
  static std::map<std::string, CachedFile> cache;
  return cache;
}

int64_t Now() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return Nanoseconds(t);
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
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

FileStamp StampOf(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_size, Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

// The file's lines without their line ends. nullopt when the file exists but
// cannot be read, or is larger than any profile file; an absent file is an
// empty list.
std::optional<std::vector<std::string>> ReadLines(const char* path) {
  const std::optional<std::string> real = ResolveGamePath(path);
  if (!real) return std::nullopt;
  struct stat st {};
  if (::stat(real->c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? std::optional(std::vector<std::string>{}) : std::nullopt;
  if (!S_ISREG(st.st_mode) || static_cast<uint64_t>(st.st_size) > kMostProfileBytes) return std::nullopt;
  std::map<std::string, CachedFile>& cache = Cache();
  if (auto hit = cache.find(*real); hit != cache.end()) {
    const CachedFile& c = hit->second;
    if (c.stamp == StampOf(st) && c.stamp.modified + kStampTrustNs < c.readAt) return c.lines;
    cache.erase(hit);
  }
  FILE* f = std::fopen(real->c_str(), "rb");
  if (!f) return std::nullopt;
  const int64_t readAt = Now();
  const bool stamped = ::fstat(::fileno(f), &st) == 0;
  std::string text;
  char chunk[4096];
  size_t n;
  while (text.size() <= kMostProfileBytes && (n = std::fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, n);
  const bool failed = std::ferror(f) != 0 || text.size() > kMostProfileBytes;
  std::fclose(f);
  if (failed) return std::nullopt;
  std::vector<std::string> lines = SplitLines(text);
  // A handful of files are read: the settings, the preferences, the sound
  // list, the op-fire schemes.
  if (cache.size() >= 16) cache.clear();
  // A file changed just before this read is never served from memory, so
  // it is not kept either.
  if (stamped && StampOf(st).modified + kStampTrustNs < readAt) cache[*real] = CachedFile{StampOf(st), readAt, lines};
  return lines;
}

void ForgetCachedFile(const char* path) {
  if (const std::optional<std::string> real = ResolveGamePath(path)) Cache().erase(*real);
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

// A value written in double or single quotes is given without them.
std::string_view Unquoted(std::string_view v) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

// The batches alive, innermost first.
struct ProfileBatchAccess {
  static ProfileBatch* innermost;
  static ProfileBatch* Find(const char* path) {
    for (ProfileBatch* b = innermost; b; b = b->outer_)
      if (b->path_ == path) return b;
    return nullptr;
  }
  static std::optional<std::vector<std::string>>& Lines(ProfileBatch& b) { return b.lines_; }
  static void Changed(ProfileBatch& b) {
    b.changed_ = true;
    b.index_.reset();
  }
  static bool HasChanges(const ProfileBatch& b) { return b.changed_; }
  static std::optional<std::unordered_map<std::string, std::string>>& Index(ProfileBatch& b) { return b.index_; }
};
ProfileBatch* ProfileBatchAccess::innermost = nullptr;

namespace {

// Section and key names as one text, letter case left out, that no other
// pair of names makes.
std::string IndexKey(std::string_view section, std::string_view key) {
  std::string text = std::to_string(section.size()) + ":";
  const size_t names = text.size();
  text.append(section).append(key);
  for (size_t i = names; i < text.size(); ++i) text[i] = LowerAscii(text[i]);
  return text;
}

// The value of every key line under a section, the first for each name
// pair, as FindValue finds it.
std::unordered_map<std::string, std::string> IndexLines(const std::vector<std::string>& lines) {
  std::unordered_map<std::string, std::string> index;
  std::optional<std::string_view> section;  // none before the first
  for (const std::string& line : lines) {
    if (std::optional<std::string_view> name = SectionName(line)) {
      section = name;
      continue;
    }
    std::string_view k, v;
    if (section && KeyLine(line, &k, &v)) index.emplace(IndexKey(*section, k), std::string(v));
  }
  return index;
}

// The value of the first line for the key inside a section of that name;
// the caller's names are taken without surrounding blanks.
std::optional<std::string> FindValue(const char* section, const char* key, const char* path) {
  if (!section || !key || !path) return std::nullopt;
  const std::string_view sec = Trim(section), wanted = Trim(key);
  ProfileBatch* batch = ProfileBatchAccess::Find(path);
  std::optional<std::vector<std::string>> read;
  if (!batch) read = ReadLines(path);
  const std::optional<std::vector<std::string>>* lines = batch ? &ProfileBatchAccess::Lines(*batch) : &read;
  if (!*lines) return std::nullopt;
  // Lines that no key has changed are looked up in an index made once.
  if (batch && !ProfileBatchAccess::HasChanges(*batch)) {
    auto& index = ProfileBatchAccess::Index(*batch);
    if (!index) index = IndexLines(**lines);
    const auto found = index->find(IndexKey(sec, wanted));
    if (found == index->end()) return std::nullopt;
    return std::string(Unquoted(found->second).substr(0, kMaxString));
  }
  bool inSection = false;
  for (const std::string& line : **lines) {
    if (std::optional<std::string_view> name = SectionName(line)) {
      inSection = SameNameIgnoringCase(*name, sec);
      continue;
    }
    std::string_view k, v;
    if (inSection && KeyLine(line, &k, &v) && SameNameIgnoringCase(k, wanted))
      return std::string(Unquoted(v).substr(0, kMaxString));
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
  // A default's trailing blanks are not part of it.
  if (!value)
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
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

// The size of the file the lines make, each ended by CR LF.
size_t TextSize(const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  return size;
}

bool WriteLines(const char* path, const std::vector<std::string>& lines) {
  if (TextSize(lines) > kMostProfileBytes) return false;
  std::string text;
  text.reserve(TextSize(lines));
  for (const std::string& line : lines) text.append(line).append("\r\n");
  ForgetCachedFile(path);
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
  ProfileBatch* batch = ProfileBatchAccess::Find(path);
  if (!batch) {
    std::optional<std::vector<std::string>> read = ReadLines(path);
    if (!read) return false;
    for (const auto& [key, value] : keys) SetKeyLine(*read, sec, Trim(key), Trim(value));
    return WriteLines(path, *read);
  }
  std::optional<std::vector<std::string>>& lines = ProfileBatchAccess::Lines(*batch);
  if (!lines) return false;
  // The write the batch makes later must not be refused for its size, so
  // keys that could take the file past it are set in a copy first.
  size_t most = TextSize(*lines);
  // At most a blank line, "[section]" and "key=value", each with its line end.
  for (const auto& [key, value] : keys) most += sec.size() + key.size() + value.size() + 9;
  std::optional<std::vector<std::string>> copy;
  if (most > kMostProfileBytes) copy = *lines;
  std::vector<std::string>& edited = copy ? *copy : *lines;
  for (const auto& [key, value] : keys) SetKeyLine(edited, sec, Trim(key), Trim(value));
  if (copy) {
    if (TextSize(*copy) > kMostProfileBytes) return false;
    lines = std::move(copy);
  }
  ProfileBatchAccess::Changed(*batch);
  return true;
}

ProfileBatch::ProfileBatch(const char* path) {
  if (!path || ProfileBatchAccess::Find(path)) return;
  path_ = path;
  lines_ = ReadLines(path);
  active_ = true;
  outer_ = ProfileBatchAccess::innermost;
  ProfileBatchAccess::innermost = this;
}

ProfileBatch::~ProfileBatch() {
  if (!active_) return;
  Commit();
  ProfileBatchAccess::innermost = outer_;
}

bool ProfileBatch::Commit() {
  if (!active_ || !changed_) return true;
  changed_ = false;
  if (lines_ && WriteLines(path_.c_str(), *lines_)) return true;
  // Nothing is retried: the batch goes back to what the file holds.
  lines_ = ReadLines(path_.c_str());
  index_.reset();
  return false;
}
