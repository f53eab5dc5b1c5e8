// A copy of the starter game folder written at build time, for tests that
// need a whole game folder without writing every picture and sound again.
#pragma once

#include <filesystem>
#include <string>

inline bool CopyStarterFolder(const std::filesystem::path& to, std::string* error) {
  std::error_code ec;
  std::filesystem::copy(VARN_STARTER_TEMPLATE, to,
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                        ec);
  if (ec) *error = std::string("cannot copy the starter folder: ") + ec.message();
  return !ec;
}
