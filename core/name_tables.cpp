#include "core/name_tables.h"

#include <cstdio>
#include <cstring>

#include "platform/gamepath.h"

char LeaderNameTable[kLeaderNations][kLeaderNamesPerNation][16];
char RankNameTable[kRankNations][kRanksPerNation][9];

namespace {

constexpr const char* kDefaultRanks[kRanksPerNation] = {"Rec", "Pvt", "Cpl", "Sgt", "2Lt", "1Lt",
                                                        "Cpt", "Maj", "LtC", "Col", "Gen"};

// One line of a name or rank file: at most `limit` characters of it, without
// its line end. False at the end of the file.
bool ReadTableLine(FILE* f, char* line, int limit) {
  if (!std::fgets(line, limit + 1, f)) return false;
  size_t n = std::strlen(line);
  bool ended = n > 0 && line[n - 1] == '\n';
  // A line longer than the limit is cut there; the rest of it is passed over.
  if (!ended && n == static_cast<size_t>(limit)) {
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
  }
  line[std::strcspn(line, "\r\n")] = 0;
  return true;
}

// The first `lines` lines of the nation's file of names (its path made
// from `format` and the nation), each cut to `limit` characters; a blank
// line is passed over but counts. Nothing when the file is missing.
template <class Take>
void ReadNationLines(const char* format, int nation, int lines, int limit, Take take) {
  char path[64];
  std::snprintf(path, sizeof path, format, nation);
  FILE* f = OpenGameFile(path, "r");
  if (!f) return;
  char line[32];
  for (int k = 0; k < lines && ReadTableLine(f, line, limit); ++k)
    if (line[0]) take(k, line);
  std::fclose(f);
}

}  // namespace

void ReadLeaderNameFile(int nation) {
  if (nation < 0 || nation >= kLeaderNations) return;
  ReadNationLines("game data\\names\\ldr%2.2d.dat", nation, kLeaderNamesPerNation, 28,
                  [nation](int k, const char* line) {
                    std::memset(LeaderNameTable[nation][k], 0, 16);
                    std::snprintf(LeaderNameTable[nation][k], 16, "%s", line);  // names are cut to 15 characters
                  });
}

void ReadLeaderNames() {
  for (int n = 0; n < kLeaderNations; ++n) ReadLeaderNameFile(n);
}

void ReadRankNameFile(int nation) {
  if (nation < 0 || nation >= kRankNations) return;
  ReadNationLines("game data\\ranks\\rnk%2.2d.dat", nation, kRanksPerNation, 29, [nation](int k, const char* line) {
    char* rank = RankNameTable[nation][k];
    std::memset(rank, 0, 9);
    std::snprintf(rank, 9, "%s", line);  // ranks are cut to 8 characters
    for (int i = 0; i < 9; ++i)
      if (static_cast<unsigned char>(rank[i]) < 32 || static_cast<unsigned char>(rank[i]) > 122) rank[i] = 0;
  });
}

void ReadRankNames() {
  for (auto& nation : RankNameTable)
    for (int k = 0; k < kRanksPerNation; ++k) {
      std::memset(nation[k], 0, 9);
      std::strcpy(nation[k], kDefaultRanks[k]);
    }
  for (int n = 0; n < kRankNations; ++n) ReadRankNameFile(n);
}
