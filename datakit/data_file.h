// One file of the starter folder, made in memory: its path inside the game
// folder (the first spelling the programs use) and its bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct DataFile {
  std::string path;
  std::vector<uint8_t> bytes;
};
