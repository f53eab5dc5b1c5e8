#include "platform/gamepath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/names.h"

namespace fs = std::filesystem;

namespace {

std::string gRoot;
bool gRootSet = false;

// Splits on both separators, leaving out empty components.
std::vector<std::string> Components(std::string_view path) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/' || path[i] == '\\') {
      if (i > start) out.emplace_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return out;
}

// Applies "." and ".." to a component list. False when a ".." would climb
// above the list's start.
bool Normalise(const std::vector<std::string>& in, std::vector<std::string>* out) {
  out->clear();
  for (const std::string& c : in) {
    if (c == ".") continue;
    if (c == "..") {
      if (out->empty()) return false;
      out->pop_back();
      continue;
    }
    out->push_back(c);
  }
  return true;
}

// The entry of folder `dir` that stands for `name`: the exact name when it
// exists, else the first entry (in byte order, so the choice does not depend
// on the directory's listing order) equal to it without regard to case.
std::optional<std::string> MatchEntry(const std::string& dir, const std::string& name) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(dir + "/" + name, ec))) return name;
  std::optional<std::string> best;
  fs::directory_iterator it(dir, ec);
  if (ec) return std::nullopt;
  for (const fs::directory_entry& e : it) {
    std::string entry = e.path().filename().string();
    if (SameNameIgnoringCase(entry, name) && (!best || entry < *best)) best = entry;
  }
  return best;
}

std::string Join(const std::string& root, const std::vector<std::string>& parts) {
  std::string out = root;
  for (const std::string& p : parts) {
    if (out.empty() || out.back() != '/') out += '/';
    out += p;
  }
  return out;
}

}  // namespace

void SetGameFolderRoot(const std::string& absoluteFolder) {
  std::error_code ec;
  fs::path p = absoluteFolder.empty() ? fs::current_path(ec) : fs::absolute(absoluteFolder, ec);
  if (ec) p = absoluteFolder;
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  gRoot = s;
  gRootSet = true;
}

const std::string& GameFolderRoot() {
  if (!gRootSet) SetGameFolderRoot("");
  return gRoot;
}

std::optional<std::string> ResolveGamePath(std::string_view gamePath) {
  if (gamePath.empty() || gamePath.find('\0') != std::string_view::npos) return std::nullopt;
  const std::string& root = GameFolderRoot();

  std::vector<std::string> parts;
  if (!Normalise(Components(gamePath), &parts)) return std::nullopt;

  // Only a forward slash makes a path absolute; a leading backslash is the
  // game's way of saying "from the game folder".
  if (gamePath.front() == '/') {
    std::vector<std::string> rootParts = Components(root);
    if (parts.size() < rootParts.size()) return std::nullopt;
    for (size_t i = 0; i < rootParts.size(); ++i)
      if (parts[i] != rootParts[i]) return std::nullopt;
    parts.erase(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(rootParts.size()));
  }

  std::string real = root;
  bool folderExists = true;
  for (const std::string& part : parts) {
    std::string name = part;
    if (folderExists) {
      if (std::optional<std::string> found = MatchEntry(real, part))
        name = *found;
      else
        folderExists = false;
    }
    real = Join(real, {name});
  }
  return real;
}

FILE* OpenGameFile(std::string_view gamePath, const char* mode) {
  if (!mode) return nullptr;
  std::optional<std::string> real = ResolveGamePath(gamePath);
  if (!real) return nullptr;
  return std::fopen(real->c_str(), mode);
}

bool GameFileExists(std::string_view gamePath) {
  std::optional<std::string> real = ResolveGamePath(gamePath);
  if (!real) return false;
  std::error_code ec;
  return fs::exists(*real, ec);
}

bool ReplaceGameFile(std::string_view gamePath, const void* data, size_t size) {
  if (size > 0 && !data) return false;
  std::optional<std::string> real = ResolveGamePath(gamePath);
  if (!real) return false;

  // A read-only file stays untouched even though its folder would let the
  // rename replace it.
  struct stat old {};
  const bool existed = ::stat(real->c_str(), &old) == 0;
  if (existed && (S_ISDIR(old.st_mode) || ::access(real->c_str(), W_OK) != 0)) return false;

  std::vector<char> temp(real->begin(), real->end());
  const char suffix[] = ".XXXXXX";
  temp.insert(temp.end(), suffix, suffix + sizeof suffix);  // with its NUL
  int fd = ::mkstemp(temp.data());
  if (fd < 0) return false;

  bool ok = ::fchmod(fd, existed ? (old.st_mode & 07777) : 0644) == 0;
  const char* p = static_cast<const char*>(data);
  size_t left = size;
  while (ok && left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(temp.data(), real->c_str()) != 0) ok = false;
  if (!ok) ::unlink(temp.data());
  return ok;
}
