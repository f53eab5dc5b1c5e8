// A fuzz target's game folder: one per process, so that processes fuzzing
// side by side never replace each other's files, and in memory (/dev/shm)
// where the machine has it, since a target writes its files thousands of
// times a second and throws them away. The folder is made on the first call
// and removed when the process exits.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

inline const std::filesystem::path& ProcessFuzzFolder(const char* name) {
  static const std::filesystem::path folder = [name] {
    std::error_code ec;
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm, ec) ? shm : std::filesystem::temp_directory_path();
    std::filesystem::path p = base / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    return p;
  }();
  static const bool removedAtExit = [] {
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(folder, ec);
    });
    return true;
  }();
  (void)removedAtExit;
  return folder;
}
