// Profile files: the "[section]" / "key=value" text files that hold the
// programs' settings. Section and key names match without regard to letter
// case, and the caller's names are taken without surrounding blanks; values
// are trimmed of surrounding spaces and tabs, and a value written in double
// or single quotes ("val", 'val') is read without them. Lines end in CR LF
// or LF on reading and CR LF on writing. `path` is a game path (see
// platform/gamepath.h). A file larger than 1 MiB is no profile file: it
// reads as unreadable and is not rewritten. A file is read once and served
// from memory while its size and times stay as they were (and it was last
// changed well before it was read), so reading many keys reads it once.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The leading number of the key's value: optional spaces, an optional sign
// and digits ("-600" -> -600, "12abc" -> 12, "abc" -> 0). The default when
// the file, section or key is missing or the value is empty.
int GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* path);

// Copies the key's value (or the default without its trailing blanks, when
// missing) into `out`, cut to at
// most 259 characters and to outSize - 1, always NUL-terminated. Returns the
// number of characters copied, 0 when there is no room at all.
int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* out,
                            int outSize, const char* path);

// Sets one key: replaces that key's line and keeps every other line as it
// was; creates the file, the section or the key when missing. The file is
// replaced as a whole, so a failed write leaves the old file as it was.
// False when any argument is missing, a name is empty, a name or the value
// holds a line break (or the section a "]", the key a "="), or the file
// cannot be read or written.
bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* path);

// Several keys of one section written in one rewrite of the file, each as
// WritePrivateProfileString would write it; nothing is written when any name
// is not acceptable.
bool WriteProfileKeys(const char* section, const std::vector<std::pair<std::string, std::string>>& keys,
                      const char* path);

// Many keys of one file read and set with one read of the file and at most
// one rewrite. While a batch for a path lives, the functions above called
// with that same path text read the lines it holds and set keys in them,
// each answering as it would on its own; Commit (or the end of the batch)
// then replaces the file once when a key was set. A batch opened while one
// for the same path lives leaves everything to the outer one.
class ProfileBatch {
 public:
  explicit ProfileBatch(const char* path);
  ProfileBatch(const ProfileBatch&) = delete;
  ProfileBatch& operator=(const ProfileBatch&) = delete;
  ~ProfileBatch();
  // Writes the keys set so far; false when that write failed, and then the
  // file keeps what it held and the batch holds the file's lines again
  // (nothing is retried). The batch stays open.
  bool Commit();

 private:
  friend struct ProfileBatchAccess;
  ProfileBatch* outer_ = nullptr;
  bool active_ = false;
  bool changed_ = false;
  std::string path_;
  std::optional<std::vector<std::string>> lines_;
  // Each section and key's value, made at the first look while nothing is
  // set; a batch that sets keys looks through its lines.
  std::optional<std::unordered_map<std::string, std::string>> index_;
};
