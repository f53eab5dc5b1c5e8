// Leader names and rank titles per nation: "game data/names/ldrNN.dat" (up
// to 100 surnames, the game keeps the first 15 characters) and
// "game data/ranks/rnkNN.dat" (the eleven rank titles 0..10, the game keeps
// the first 8 characters and only bytes 32..122). One name a line, LF only.
#pragma once

#include <string>
#include <vector>

#include "datakit/data_file.h"

constexpr int kMaxLeaderNames = 100;
constexpr int kLeaderNameLength = 15;
constexpr int kRankCount = 11;
constexpr int kRankLength = 8;

struct NationNames {
  int nation;
  std::vector<const char*> surnames;
  const char* ranks[kRankCount];
};

// The nations of the starter set with their tables.
const std::vector<NationNames>& StarterNationNames();

// The hundred lines of the nation's leader-name file.
std::vector<std::string> LeaderNameLines(const NationNames& n);

// Lines joined with "\n", each line ending in one.
std::vector<uint8_t> EncodeLines(const std::vector<const char*>& lines);

std::vector<DataFile> LeaderNameFiles();
