// A copy of the starter folder whose scenario slots hold only two scenarios
// the game's own code wrote: slot 3 "Border Clash" (its units fit their
// weapons) with a briefing, and slot 5 "Broken Patrol" with problem units and
// no briefing. The utility's start-up has run in it.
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
#include "forces/unit_creation.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "oobfiles/obat_image.h"
#include "platform/gamepath.h"
#include "core/game_records.h"
#include "saves/recorder.h"
#include "saves/run_packing.h"
#include "saves/save_container.h"
#include "scenutil/unit_report.h"
#include "core/pool.h"
#include "game/startup.h"
#include "shell/tables.h"

// The first unit type of nation 12's order of battle with a weapon in its
// first slot.
inline int FirstTypeSlot() {
  const uint8_t* image = LoadOobFile(12);
  if (!image) return -1;
  for (int slot = 0; slot < kObatUnitSlots; ++slot)
    if (!ObatName(image, ObatUnitColumns::kName, slot).empty() && OobByte(ObatUnitColumns::kWeapons, slot, kObatUnitSlots, 4, 0))
      return slot;
  return -1;
}

inline const char* const kUnitNames[8] = {"Alpha Squad", "Bravo Team", "Delta Empty", "", "Fox Odd", "", "", "Charlie Squad"};

inline void PutUnit(int n, const char* name, int side, int nation) {
  UnitRec& unit = gUnit[n];
  std::memset(&unit, 0, sizeof unit);
  std::strncpy(unit.name, name, sizeof unit.name - 1);
  unit.inPlay = 1;
  unit.side = static_cast<uint8_t>(side);
  unit.nation = static_cast<uint8_t>(nation);
  unit.oobSlot = static_cast<uint16_t>(FirstTypeSlot());
  for (int s = 0; s < 4; ++s) unit.weapons[s] = -1;
  unit.formation = 0;
  unit.typeRow = unit.leader = unit.carrier = unit.crewLink = unit.nextPassenger = -1;
  unit.orderWord = unit.spotter = unit.computerLink = -1;
}

inline void PutWeapon(int row, const char* name, int heKill, int apPen, int heatPen) {
  WeaponRec& weapon = WeaponTable[row];
  std::memset(&weapon, 0, sizeof weapon);
  std::strncpy(weapon.name, name, sizeof weapon.name - 1);
  weapon.kill[kAmmoHe] = static_cast<uint8_t>(heKill);
  weapon.penetration[kAmmoAp] = static_cast<uint8_t>(apPen);
  weapon.penetration[kAmmoHeat] = static_cast<uint8_t>(heatPen);
}

// The slot loaded into the tables and its report filled.
inline ReportGrid LoadedReport(int slot) {
  ReportGrid grid = EmptyReport();
  EXPECT_TRUE(LoadScenarioSlot(slot));
  FillUnitReport(&grid);
  return grid;
}

struct ScenarioFolder : ::testing::Test {
  TempGameFolder folder;
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
    // The starter folder's own scenarios make way for the fixture's two.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() / "scenarios"))
      if (entry.path().filename().string().rfind("qxscn", 0) == 0) std::filesystem::remove(entry.path());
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
  // Units of nation 12's first armed type with their type's weapons and
  // rounds; the problem scenario empties one unit's rounds (a named weapon
  // without any) and gives one a nation past the tables.
  static void WriteScenario(int slot, const char* title, bool problems) {
    for (UnitRec& unit : gUnit) unit.inPlay = 0;
    gScenario.Month = 6;
    gScenario.Year = 105;
    gScenario.TurnCount = 20;
    PutUnit(0, "Alpha Squad", 0, 12);
    PutUnit(1, "Bravo Team", 1, 12);
    PutUnit(7, "Charlie Squad", 0, 12);
    if (problems) {
      PutUnit(2, "Delta Empty", 0, 12);
      PutUnit(4, "Fox Odd", 1, 12);
    }
    for (int n = 0; n < kUnitRows; ++n)
      if (gUnit[n].inPlay) ASSERT_TRUE(ApplyUnitType(n, true, true));
    for (int n = 0; n < kUnitRows; ++n)
      if (gUnit[n].inPlay) {
        // The names and ratings the tests look for, over the type's.
        std::strcpy(gUnit[n].name, kUnitNames[n]);
        gUnit[n].experience = 60;
        gUnit[n].morale = 70;
        gUnit[n].men = 10;
      }
    if (problems) {
      std::memset(gUnit[2].rounds, 0, sizeof gUnit[2].rounds);
      gUnit[1].nation = 150;
    }
    ASSERT_TRUE(WriteSaveFile(kSaveKindScenario, slot, 0, nullptr));
    WriteScenarioTitle(slot, title);
  }
};
