/*
 * Turns the path names the game uses into real paths under one root folder, or under extra folders
 * allowed beside it, and opens, reads and replaces files through that mapping. ResolveGamePath is
 * the gate for the file calls here: it splits and normalises the name, picks the base folder, then
 * matches each component against the disk. GameFileWriter builds a temporary file through Open,
 * Write and Commit, and only Commit's rename touches the target. The root and the allowed list are
 * plain globals without a lock, and setting the root empties the list, so folders must be allowed
 * after it.
 */
#include "platform/gamepath.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/names.h"

namespace fs = std::filesystem;

namespace {

std::string gRoot;
bool gRootSet = false;
std::vector<std::string> gAllowedFolders;

// Splits on both separators, leaving out empty components.
std::vector<std::string> Components(std::string_view path) {
  std::vector<std::string> out;
  size_t start = 0;
  // Runs one step past the end so that the last component is emitted too. For "dat//x.shp", i=3
  // emits "dat", i=4 finds nothing between the separators, and i=10 emits "x.shp".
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
      // Checked at each step, not on the final result: "a/../../b" fails at its second "..",
      // although it ends on a name again.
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
  // symlink_status does not follow links, so a link whose target is missing still counts as an
  // exact match.
  if (fs::exists(fs::symlink_status(dir + "/" + name, ec))) return name;
  std::optional<std::string> best;
  fs::directory_iterator it(dir, ec);
  if (ec) return std::nullopt;
  for (const fs::directory_entry& e : it) {
    std::string entry = e.path().filename().string();
    // With both "Readme" and "README" on disk, "readme" gives "README", since 'E' sorts before
    // 'e'.
    if (SameNameIgnoringCase(entry, name) && (!best || entry < *best)) best = entry;
  }
  return best;
}

std::string Join(const std::string& root, const std::vector<std::string>& parts) {
  std::string out = root;
  for (const std::string& p : parts) {
    // A root of "/" already ends in a slash and must not get a second one.
    if (out.empty() || out.back() != '/') out += '/';
    out += p;
  }
  return out;
}

// Takes the folder's components off the front of an absolute path's; false
// when the path does not lie in the folder.
bool StripFolder(const std::string& folder, std::vector<std::string>* parts) {
  // Compares whole components, case included, so "/games/sp2" does not lie in "/games/sp". The
  // list is changed only on success, which lets the caller try folder after folder with the same
  // list.
  std::vector<std::string> folderParts = Components(folder);
  if (parts->size() < folderParts.size()) return false;
  for (size_t i = 0; i < folderParts.size(); ++i)
    if ((*parts)[i] != folderParts[i]) return false;
  parts->erase(parts->begin(), parts->begin() + static_cast<std::ptrdiff_t>(folderParts.size()));
  return true;
}

}  // namespace

void SetGameFolderRoot(const std::string& absoluteFolder) {
  std::error_code ec;
  // An empty argument means the current directory.
  fs::path p = absoluteFolder.empty() ? fs::current_path(ec) : fs::absolute(absoluteFolder, ec);
  if (ec) p = absoluteFolder;
  std::string s = p.lexically_normal().string();
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  gRoot = s;
  gRootSet = true;
  gAllowedFolders.clear();
}

void AllowFolderOutsideRoot(const std::string& absoluteFolder) {
  std::error_code ec;
  std::string s = fs::absolute(absoluteFolder, ec).lexically_normal().string();
  if (ec || s.empty()) return;
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  if (std::find(gAllowedFolders.begin(), gAllowedFolders.end(), s) == gAllowedFolders.end())
    gAllowedFolders.push_back(s);
}

const std::string& GameFolderRoot() {
  // The default root is fixed at first use; a later change of working directory does not move it.
  if (!gRootSet) SetGameFolderRoot("");
  return gRoot;
}

std::optional<std::string> ResolveGamePath(std::string_view gamePath) {
  // An embedded NUL would cut the name short once it reaches the system as a C string.
  if (gamePath.empty() || gamePath.find('\0') != std::string_view::npos) return std::nullopt;
  const std::string& root = GameFolderRoot();

  std::vector<std::string> parts;
  // Dots are resolved before the base is chosen, so the folder comparison below sees the
  // components that will really be used.
  if (!Normalise(Components(gamePath), &parts)) return std::nullopt;

  // Only a forward slash makes a path absolute; a leading backslash is the
  // game's way of saying "from the game folder".
  std::string real = root;
  if (gamePath.front() == '/') {
    std::optional<std::string> base;
    if (StripFolder(root, &parts)) base = root;
    for (size_t i = 0; !base && i < gAllowedFolders.size(); ++i)
      if (StripFolder(gAllowedFolders[i], &parts)) base = gAllowedFolders[i];
    if (!base) return std::nullopt;
    real = *base;
  }

  // Once a component has no match, nothing below it can have one, so the rest keep the caller's
  // spelling. A path to a file yet to be created therefore still resolves.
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

// Stops at limit bytes and still returns true, so a longer file comes back cut off. After a read
// error, out keeps what was read before it.
bool ReadGameFileBytes(std::string_view gamePath, std::vector<uint8_t>* out, size_t limit) {
  out->clear();
  FILE* f = OpenGameFile(gamePath, "rb");
  if (!f) return false;
  // Room for the whole file at once, so a large file is not copied again
  // each time the buffer would have grown.
  struct stat st {};
  // The size is only a hint for reserving; the loop below decides how much is read.
  if (::fstat(::fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    out->reserve(std::min(static_cast<size_t>(st.st_size), limit));
  uint8_t chunk[65536];
  bool ok = true;
  while (out->size() < limit) {
    const size_t want = std::min(sizeof chunk, limit - out->size());
    const size_t n = std::fread(chunk, 1, want, f);
    out->insert(out->end(), chunk, chunk + n);
    // A short count means end of file or an error, and only ferror tells them apart.
    if (n < want) {
      ok = !std::ferror(f);
      break;
    }
  }
  std::fclose(f);
  return ok;
}

bool GameFileExists(std::string_view gamePath) {
  std::optional<std::string> real = ResolveGamePath(gamePath);
  if (!real) return false;
  std::error_code ec;
  return fs::exists(*real, ec);
}

// When set, it is asked before a write, flush or rename; returning true makes that step fail.
bool (*GameWriteFault)(GameWriteStep, uint64_t, size_t) = nullptr;

namespace {
bool Faulted(GameWriteStep step, uint64_t soFar, size_t length) {
  return GameWriteFault && GameWriteFault(step, soFar, length);
}
}  // namespace

GameFileWriter::~GameFileWriter() { Abandon(); }

void GameFileWriter::Abandon() {
  // A descriptor of 0 or more means the temporary file still belongs to this writer.
  if (fd_ >= 0) {
    ::close(fd_);
    ::unlink(temp_.c_str());
  }
  fd_ = -1;
  ok_ = false;
}

bool GameFileWriter::Open(std::string_view gamePath, std::string_view tempPath) {
  Abandon();
  written_ = 0;
  std::optional<std::string> real = ResolveGamePath(gamePath);
  if (!real) return false;

  // A read-only file stays untouched even though its folder would let the
  // rename replace it.
  struct stat old {};
  const bool existed = ::stat(real->c_str(), &old) == 0;
  if (existed && (S_ISDIR(old.st_mode) || ::access(real->c_str(), W_OK) != 0)) return false;

  int fd = -1;
  std::string temp;
  if (!tempPath.empty()) {
    std::optional<std::string> t = ResolveGamePath(tempPath);
    // Opening the target itself as the temporary file would truncate the old contents at once.
    if (!t || *t == *real) return false;
    temp = *t;
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  } else {
    // The temporary name extends the target's own, keeping both in one folder, as rename cannot
    // cross file systems. mkstemp fills in the X's in place.
    std::vector<char> name(real->begin(), real->end());
    const char suffix[] = ".XXXXXX";
    name.insert(name.end(), suffix, suffix + sizeof suffix);  // with its NUL
    fd = ::mkstemp(name.data());
    if (fd >= 0) temp = name.data();
  }
  if (fd < 0) return false;
  fd_ = fd;
  temp_ = temp;
  target_ = *real;
  // The replacement takes over the old file's permission bits; a new file gets 0644 whatever the
  // umask.
  ok_ = ::fchmod(fd, existed ? (old.st_mode & 07777) : 0644) == 0;
  if (!ok_) Abandon();
  return ok_;
}

bool GameFileWriter::Write(const void* data, size_t size) {
  if (!ok()) return false;
  // A failure sticks: ok_ stays false, so Commit discards the file.
  if (size > 0 && !data) return ok_ = false;
  if (Faulted(GameWriteStep::Write, written_, size)) return ok_ = false;
  const char* p = static_cast<const char*>(data);
  size_t left = size;
  while (left > 0) {
    // write may take only part of the data, so the loop goes on from where it stopped.
    ssize_t n = ::write(fd_, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return ok_ = false;
    p += n;
    left -= static_cast<size_t>(n);
    written_ += static_cast<uint64_t>(n);
  }
  return true;
}

bool GameFileWriter::Commit() {
  if (!ok()) {
    Abandon();
    return false;
  }
  // Data is flushed before the rename, so that a crash does not leave the target's name on
  // unwritten contents.
  bool good = !Faulted(GameWriteStep::Flush, written_, 0) && ::fsync(fd_) == 0;
  if (::close(fd_) != 0) good = false;
  // Cleared so that Abandon neither closes the descriptor again nor unlinks the name.
  fd_ = -1;
  if (good && !Faulted(GameWriteStep::Rename, written_, 0) && ::rename(temp_.c_str(), target_.c_str()) == 0)
    return true;
  ::unlink(temp_.c_str());
  ok_ = false;
  return false;
}

bool ReplaceGameFile(std::string_view gamePath, const void* data, size_t size) {
  if (size > 0 && !data) return false;
  GameFileWriter out;
  // If a step fails, the target keeps its old contents and the temporary file is removed, at the
  // latest by the destructor.
  return out.Open(gamePath) && out.Write(data, size) && out.Commit();
}
