// The four programs the launcher starts, put into a game folder as an
// installation puts them: the game, the map editor and the scenario utility
// in the game folder, the data editor in its own folder "tolvane" beside its
// settings file. Each is a hard link to the build's program file (a copy
// where the folders lie on different file systems), so that a program that
// looks for its own folder finds the game folder's.
#pragma once

#include <filesystem>
#include <system_error>

inline void InstallPrograms(const std::filesystem::path& game) {
  const char* const programs[][2] = {{"winQXZUV", "winQXZUV"},
                                     {"VarnMapEdit", "VarnMapEdit"},
                                     {"PlotwickZUV", "PlotwickZUV"},
                                     {"tolvanezuv", "tolvane/tolvanezuv"}};
  for (const auto& [from, to] : programs) {
    std::error_code ec;
    std::filesystem::create_hard_link(std::filesystem::path(VARN_BINARY_DIR) / from, game / to, ec);
    if (ec) std::filesystem::copy_file(std::filesystem::path(VARN_BINARY_DIR) / from, game / to);
  }
}
