// The loaded scenario's own data, its briefing text, and the nation change
// and rename that work on every unit at once.
#pragma once

#include <string>
#include <vector>

// What the scenario data dialog shows and takes back; the counters within
// their controls' ranges.
struct ScenarioDataValues {
  std::string location;  // Latin-1
  std::string endTurn;   // as typed
  int p1Side = 0, p2Side = 0, month = 1, year = 46, visibility = 0;
};
ScenarioDataValues ScenarioDataFromTables();
// The location's first 15 characters, the end turn held to 1..90 (kept when
// it is not a number), the counters as they stand.
void StoreScenarioData(const ScenarioDataValues& values);

// The slot's briefing text ("" when it has none), read up to 1 MiB.
std::string ReadScenarioBriefing(int slot);
// The lines, each ended by CR LF, replace the slot's briefing whole.
bool WriteScenarioBriefing(int slot, const std::vector<std::string>& lines);

struct NationChange {
  int from = 0, to = 16;
  bool idTags = true;
  bool players = true;  // the two players' nations too
};
// Units in play of nation `from` get `to` (and their id tags when asked),
// and the players' nations when asked. Victory hex owners are sides, so
// they stay.
void ApplyNationChange(const NationChange& change);
// Every unit row, in play or not, named `target` in any letter case is
// named `name`; both texts come back trimmed.
void RenameUnits(std::string* target, std::string* name);
