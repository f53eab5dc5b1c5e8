// A fresh game folder under the system's temporary folder, removed at the end
// of the test; the game's paths resolve inside it.
#pragma once

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gamepath.h"

// Construction makes the folder and hands it to SetGameFolderRoot; Write and Read then take paths
// relative to it until destruction deletes it.
class TempGameFolder {
 public:
  TempGameFolder() {
    static int counter = 0;
    // The process id separates test programs running at once, the counter folders within one.
    path_ = std::filesystem::temp_directory_path() /
            ("varn-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids recur, so a killed run's leftovers may be here.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
    SetGameFolderRoot(path_.string());
  }
  ~TempGameFolder() {
    // With an error code, a failed removal cannot throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::string Write(const std::string& relative, const std::string& content) const {
    std::filesystem::path p = path_ / relative;
    std::filesystem::create_directories(p.parent_path());
    // The temporary stream closes with this statement, before the path is returned.
    std::ofstream(p, std::ios::binary) << content;
    return p.string();
  }
  std::string Read(const std::string& relative) const {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path_ / relative, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path path_;
};
