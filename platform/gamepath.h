// Game paths: the one way every program of the system turns a file name into
// a real file. The programs write names the way their own data files and
// code spell them — backslashes or slashes, any letter case, relative to the
// game folder ("\game data\VARNGAME.INI", "game data\cycle.dat",
// "Game Data/Pictures/Interface/palette.lbm") or absolute and starting with
// the game folder itself. All of them end up inside the game folder root or
// are refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The folder every game path is resolved in. An empty or relative argument is
// taken relative to the current working directory. Until it is set, the root
// is the current working directory at the first use. Setting it forgets the
// folders allowed below.
void SetGameFolderRoot(const std::string& absoluteFolder);
const std::string& GameFolderRoot();

// A folder outside the game folder that the user chose in a folder dialog,
// or that holds the running program: an absolute path inside it resolves
// there as a game path does inside the root (letter case matched, no
// climbing out with ".."). Relative game paths, which are all that names
// built from data ever make, still resolve in the root alone.
void AllowFolderOutsideRoot(const std::string& absoluteFolder);

// The real path for a game path, or nullopt when it is refused (empty, holds
// a NUL, climbs out of the root with "..", or is absolute and outside the
// root and every allowed folder). Both separators are accepted; "." and empty components drop out.
// Each component that exists is matched against its directory's entries
// without regard to letter case (an exact match wins); a component that does
// not exist is kept as written, and so is everything below it, so that a new
// file can be created.
std::optional<std::string> ResolveGamePath(std::string_view gamePath);

// fopen on the resolved path; nullptr when the path is refused or fopen fails.
FILE* OpenGameFile(std::string_view gamePath, const char* mode);

// Reads the file's first `limit` bytes (all of a smaller file) into `out`.
// False when the file cannot be opened or a read fails. A caller that must
// refuse a larger file asks for one byte more than it accepts.
bool ReadGameFileBytes(std::string_view gamePath, std::vector<uint8_t>* out, size_t limit = SIZE_MAX);

// Whether the resolved path names an existing file or folder.
bool GameFileExists(std::string_view gamePath);

// Replaces the file's whole content without ever leaving it half written:
// the bytes go to a new file beside it that is then renamed over it, so on
// any failure the old file stays exactly as it was. False when the path is
// refused, the existing file is read-only, or any step fails. A new file is
// created when none exists (its folder must exist).
bool ReplaceGameFile(std::string_view gamePath, const void* data, size_t size);

// The same replacement written piece by piece: Open makes the new file beside
// the target (at `tempPath` when one is given, itself a game path, else under
// a fresh unique name), every Write is checked, and Commit flushes, closes and
// renames it over the target in one step. A writer that is destroyed, or
// whose Open, a Write or the Commit failed, removes its new file and leaves
// the target exactly as it was.
class GameFileWriter {
 public:
  GameFileWriter() = default;
  GameFileWriter(const GameFileWriter&) = delete;
  GameFileWriter& operator=(const GameFileWriter&) = delete;
  ~GameFileWriter();
  bool Open(std::string_view gamePath, std::string_view tempPath = {});
  bool Write(const void* data, size_t size);
  bool Commit();
  // Whether every step so far succeeded.
  bool ok() const { return fd_ >= 0 && ok_; }
  uint64_t written() const { return written_; }

 private:
  void Abandon();
  int fd_ = -1;
  bool ok_ = false;
  uint64_t written_ = 0;
  std::string target_, temp_;
};

// A test's stand-in for a failing disk or a killed program: when set, it is
// asked before every write (with the bytes the writer has written so far and
// the length of the write), before the flush and before the rename, and a
// true answer makes that step fail as the system call would.
enum class GameWriteStep { Write, Flush, Rename };
extern bool (*GameWriteFault)(GameWriteStep step, uint64_t writtenSoFar, size_t length);
