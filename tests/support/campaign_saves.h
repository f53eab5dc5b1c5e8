// Saved games of a generated campaign played through the real game.
// - Runs that must end with a save: the script can only wait a fixed time for
//   the computer to play a battle, so when the save is not there after the
//   run (a loaded machine played slower than waited for), the run is made
//   again from the same save with three times the wait; the fixed seed plays
//   the battles the same way. A slow machine costs time, not a failure.
// - Player 1's core force as a save holds it, and the check that it carries
//   over from one save to the next as the campaign keeps it: every core unit
//   stays in the force (destroyed ones too, off the map until repaired); a
//   unit that ended its battle able to fight, or whose crew lived to climb
//   back in, fights again with its leader; one lost without a living crew
//   stays out of the fight. What a save expects is read from the save before
//   it, so the check holds whatever the battles' outcome.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "core/scenario_record.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "movement/crews.h"
#include "core/game_records.h"
#include "saves/save_container.h"
#include "shell/tables.h"
#include "run_game.h"

namespace campaign_script {

// Whether saved game row of the folder holds the campaign in the phase with
// so many battles fought.
inline bool SavedInPhase(int row, int phase, int fought) {
  ResetGameTables();
  return ReadSaveFile(kSaveKindGame, row, 0, nullptr) && gScenario.CampaignStarted == 1 &&
         gScenario.Phase == phase && gScenario.BattlesFought == fought;
}

// Runs the game with the script made for a battle wait until saved() holds,
// once more with three times the wait when it does not.
inline void RunToSave(const std::filesystem::path& folder, const std::function<std::string(int)>& script,
                      int battleMs, const std::function<bool()>& saved) {
  for (int ms : {battleMs, 3 * battleMs}) {
    const RunResult r = RunGame(folder, script(ms), RunDevices::Dummy, 120 + ms * 3 / 1000);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
    if (saved()) return;
    std::fprintf(stderr, "the battles outlasted a wait of %d ms: the run again with more time\n", ms);
  }
  FAIL() << "the run did not reach its save";
}

// A core unit of player 1. A crew that bailed out is no unit of the force: it
// counts for the vehicle it left, which it re-mounts when the battle ends.
struct CoreUnit {
  std::string name;    // the unit's name (its type)
  std::string leader;  // the leader with its men: its crew's while they are out
  int status = 0;
  bool onMap = false;
  bool fightsOn = false;  // not out of the fight, or its crew lives
};
using CoreForce = std::map<int, CoreUnit>;  // by unit row

inline std::string LeaderName(int row) {
  return row >= 0 && row < kLeaderRows ? std::string(gLeader[row].name) : std::string();
}

// The linked crew of a vehicle, or -1.
inline int CrewOf(int vehicle) {
  const int crew = gUnit[vehicle].crewLink;
  if (crew < 0 || crew >= UnitRowLimit()) return -1;
  const UnitRec& c = gUnit[crew];
  return c.inPlay && c.oobSlot == kCrewOobSlot && c.crewLink == vehicle ? crew : -1;
}

// Player 1's core force in the game read into the tables.
inline CoreForce CoreForceInTables() {
  CoreForce force;
  for (int u = 0; u < UnitRowLimit(); ++u) {
    const UnitRec& unit = gUnit[u];
    if (!unit.inPlay || unit.side != 0 || !unit.core || unit.oobSlot == kCrewOobSlot) continue;
    CoreUnit& c = force[u];
    c.name = unit.name;
    c.status = unit.status;
    c.onMap = gLoc[u].column >= 0;
    const int crew = CrewOf(u);
    c.leader = LeaderName(crew >= 0 ? gUnit[crew].leader : unit.leader);
    c.fightsOn = unit.status < kStatusAbandoned || (crew >= 0 && unit.crewed && gUnit[crew].men > 0);
  }
  return force;
}

// The core force of a saved game of the current game folder.
inline CoreForce CoreForceSaved(int row) {
  ResetGameTables();
  EXPECT_TRUE(ReadSaveFile(kSaveKindGame, row, 0, nullptr)) << "saved game " << row << ": " << SaveFileError();
  return CoreForceInTables();
}

// The force of a save made after a battle (before) in the next save (after):
// the end of the next battle, or, when deploying is set, the next battle's
// deployment. No core unit is bought in between, so the rows are the same.
inline void ExpectCarriedOver(const CoreForce& before, const CoreForce& after, bool deploying) {
  for (const auto& [row, unit] : before) {
    SCOPED_TRACE("unit row " + std::to_string(row) + " " + unit.name);
    const auto found = after.find(row);
    if (found == after.end()) {
      ADD_FAILURE() << "left the core force";
      continue;
    }
    const CoreUnit& later = found->second;
    EXPECT_EQ(later.name, unit.name);
    if (unit.fightsOn) {
      // At the end of the next battle it may be lost with its leader; at the
      // deployment it is ready with the leader it had.
      if (deploying) {
        EXPECT_EQ(later.status, kStatusReady) << "it fights the next battle";
      }
      if (deploying || later.fightsOn) {
        EXPECT_EQ(later.leader, unit.leader) << "its leader stays with it";
      }
    } else {
      EXPECT_GE(later.status, kStatusAbandoned) << "lost, it stays out of the fight";
      EXPECT_FALSE(later.onMap) << "lost, it stays off the map";
    }
  }
  for (const auto& [row, unit] : after)
    EXPECT_TRUE(before.count(row)) << "unit row " << row << " " << unit.name << " joined the core force";
}

}  // namespace campaign_script
