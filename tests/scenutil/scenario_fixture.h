// A copy of the starter folder with two scenarios the game's own code wrote:
// slot 3 "Border Clash" (its units fit their weapons) with a briefing, and
// slot 5 "Broken Patrol" with problem units and no briefing. The utility's
// start-up has run in it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "forces/oob_loading.h"
#include "forces/unit_tables.h"
#include "oobfiles/obat_image.h"
#include "platform/gamepath.h"
#include "saves/game_tables.h"
#include "saves/recorder.h"
#include "saves/run_packing.h"
#include "saves/save_container.h"
#include "scenutil/unit_report.h"
#include "shell/pool.h"
#include "shell/startup.h"
#include "shell/tables.h"

// The first unit type of nation 12's order of battle.
inline int FirstTypeSlot() {
  if (!LoadOobFile(12)) return -1;
  for (int slot = 0; slot < kObatUnitSlots; ++slot)
    if (!OobUnits[slot].name.empty()) return slot;
  return -1;
}

inline void PutUnit(int n, const char* name, int side, int nation, int weapon, int he, int ap) {
  UnitRec& unit = gUnit[n];
  std::memset(&unit, 0, sizeof unit);
  std::strncpy(unit.name, name, sizeof unit.name - 1);
  unit.inPlay = 1;
  unit.side = static_cast<uint8_t>(side);
  unit.nation = static_cast<uint8_t>(nation);
  unit.oobSlot = static_cast<uint16_t>(FirstTypeSlot());
  unit.weapons[0] = static_cast<int16_t>(weapon);
  for (int s = 1; s < 4; ++s) unit.weapons[s] = -1;
  unit.rounds[0][kAmmoHe] = static_cast<uint8_t>(he);
  unit.rounds[0][kAmmoAp] = static_cast<uint8_t>(ap);
  unit.men = 10;
  unit.experience = 60;
  unit.morale = 70;
  unit.icon = 100;
  unit.formation = 0;
  unit.typeRow = -1;
  unit.leader = -1;
  unit.carrier = -1;
  unit.crewLink = -1;
  unit.nextPassenger = -1;
  unit.orderWord = -1;
  unit.spotter = -1;
  unit.computerLink = -1;
}

inline void PutWeapon(int row, const char* name, int heKill, int apPen, int heatPen) {
  WeaponRec& weapon = WeaponTable[row];
  std::memset(&weapon, 0, sizeof weapon);
  std::strncpy(weapon.name, name, sizeof weapon.name - 1);
  weapon.kill[kAmmoHe] = static_cast<uint8_t>(heKill);
  weapon.penetration[kAmmoAp] = static_cast<uint8_t>(apPen);
  weapon.penetration[kAmmoHeat] = static_cast<uint8_t>(heatPen);
}

struct ScenarioFolder : ::testing::Test {
  TempGameFolder folder;
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
    SetGameFolderRoot(folder.path().string());
    InitGameTables();
    WriteScenario(3, "Border Clash", false);
    folder.Write("scenarios/qxscn003.txt", "A briefing.\r\n");
    WriteScenario(5, "Broken Patrol\r\nsecond line", true);
    ResetGameTables();
  }
  void TearDown() override {
    GameWriteFault = nullptr;
    ReleaseRecorderStreams();
    FreePackBuffer();
    PoolRelease();
  }
  // The folder and tables as a new test finds them.
  void Fresh() {
    TearDown();
    std::filesystem::remove_all(folder.path() / "scenarios");
    SetUp();
  }
  static void WriteScenario(int slot, const char* title, bool problems) {
    for (UnitRec& unit : gUnit) unit.inPlay = 0;
    PutWeapon(1, "Rifle", 5, 0, 0);
    PutWeapon(2, "Cannon", 20, 30, 10);
    PutWeapon(3, "", 0, 0, 0);
    PutWeapon(4, "Rocket", 0, 222, 0);
    gScenario.Month = 6;
    gScenario.Year = 105;
    gScenario.TurnCount = 20;
    // A battle under way: its units keep the weapons they carry instead of
    // taking their types' again, so the weapon data decides alone.
    gScenario.CurrentTurn = 1;
    PutUnit(0, "Alpha Squad", 0, 12, 1, 5, 0);
    PutUnit(1, "Bravo Tank", 1, 44, 2, 5, 5);
    PutUnit(7, "Charlie Squad", 0, 12, 1, 3, 0);
    if (problems) {
      PutUnit(2, "Delta Empty", 0, 12, 1, 0, 0);   // a named weapon without rounds
      PutUnit(3, "Echo Ghost", 0, 12, 3, 4, 0);    // rounds for a weapon without a name
      PutUnit(4, "Fox Rocket", 1, 44, 4, 0, 3);    // AP rounds, AP 222 without HEAT
      PutUnit(6, "Golf Far", 1, 44, 700, 0, 0);    // a row past the weapon table
      gUnit[1].nation = 150;
    }
    ASSERT_TRUE(WriteSaveFile(kSaveKindScenario, slot, 0, nullptr));
    WriteScenarioTitle(slot, title);
  }
};
