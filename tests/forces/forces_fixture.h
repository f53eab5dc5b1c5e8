// A game folder with a small U.S. Army order of battle and clean force tables,
// shared by the forces tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../support/obat_builder.h"
#include "../support/temp_folder.h"
#include "ai/computer_purchase.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/captured_purchase.h"
#include "forces/formation_table.h"
#include "forces/leaders.h"
#include "forces/oob_loading.h"
#include "forces/type_caches.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "saves/campaign_state.h"
#include "core/game_records.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "core/random.h"
#include "core/name_tables.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "core/hex_map.h"

// Slots of the test order of battle (nation 12).
enum TestWeapon { kRifle = 1, kMg = 2, kTankGun = 3, kTow = 4, kHmg = 5, kHowitzer = 6 };
// Slots 60 to 62 are left free here, and tests put types of their own there.
enum TestUnit { kHqSlot = 1, kSquadSlot = 10, kMbtSlot = 20, kTowCarrierSlot = 30, kFortSlot = 40,
                kGunSlot = 50, kCrewSlot = 249 };

// Returns a fresh builder by value, so a test can change its copy freely; the game sees nothing
// until WriteTo puts it in the folder. Each unit's initialiser starts with name, class and nation
// and ends with the cost. Tests elsewhere compute from these numbers, such as the squad's 30 and
// the tank's 120, so changing one shifts their expected results.
inline ObatBuilder UsArmyOob() {
  ObatBuilder b;
  b.SetWeapon(kRifle, {"M16 Rifle", 1, 1, 1, 2, 1, 4, 1, 6, 6});
  b.SetWeapon(kMg, {"M60 MG", 2, 1, 1, 3, 2, 6, 2, 5, 10});
  b.SetWeapon(kTankGun, {"105mm L7", 6, 5, 5, 20, 60, 30, 40, 8, 30, 35, 110, 0});
  b.SetWeapon(kTow, {"TOW", 13, 4, 4, 0, 0, 0, 0, 9, 37, 0, 0, 120});
  b.SetWeapon(kHmg, {"M2 HMG", 3, 2, 1, 5, 8, 8, 6, 5, 15});
  b.SetWeapon(kHowitzer, {"105mm How", 9, 5, 6, 30, 5, 40, 5, 6, 60});
  ObatBuilder::Unit hq{"HQ Section", 55, 12, 6, 1, 6, 40};
  hq.weapons[0] = kRifle;
  hq.rounds[0] = 40;
  hq.radio = 100;
  b.SetUnit(kHqSlot, hq);
  ObatBuilder::Unit squad{"Rifle Squad", 68, 12, 9, 1, 6, 30};
  squad.weapons[0] = kRifle;
  squad.weapons[1] = kMg;
  squad.rounds[0] = 40;
  squad.rounds[2] = 30;
  squad.dischargers = 4;  // infantry never keeps these
  squad.radio = 20;
  b.SetUnit(kSquadSlot, squad);
  // The most completely filled type, for tests that follow a field from the file into the game's
  // tables.
  ObatBuilder::Unit mbt{"M60A1 Patton Tank", 59, 12, 4, 5, 10, 120};
  mbt.weapons[0] = kTankGun;
  mbt.weapons[1] = kHmg;
  mbt.rounds[0] = 20;
  mbt.rounds[1] = 30;
  mbt.rounds[2] = 50;
  mbt.sabotRounds = 12;
  mbt.heatRounds = 9;
  // The seven steel values all differ, so a swapped index shows up in a comparison.
  const int steel[7] = {40, 12, 5, 55, 30, 10, 3}, heat[7] = {0, 14, 0, 70, 0, 12, 0}, era[7] = {2, 0, 0, 13, 0, 0, 0};
  for (int i = 0; i < 7; ++i) {
    mbt.steel[i] = steel[i];
    mbt.heat[i] = heat[i];
    mbt.era[i] = era[i];
  }
  mbt.radio = 60;
  mbt.icon = 1203;
  mbt.winterIcon = 1204;
  mbt.picture = 5012;
  mbt.vision = 30;
  mbt.fireControl = 12;
  mbt.rateOfFire = 3;
  mbt.stabiliser = 8;
  mbt.rangeFinder = 6;
  mbt.ew = 1;
  mbt.lift = 2;
  mbt.survivability = 4;
  mbt.loadCost = 9;
  mbt.swimSpeed = 0;
  mbt.moveClass = 4;  // tracked
  mbt.dischargers = 6;
  mbt.unitSound = 21;
  mbt.weaponSounds[0] = 31;
  mbt.weaponSounds[1] = 32;
  b.SetUnit(kMbtSlot, mbt);
  ObatBuilder::Unit tow{"M901 ITV", 19, 12, 4, 3, 11, 90};
  tow.weapons[0] = kTow;
  tow.rounds[0] = 10;
  tow.steel[0] = 10;
  b.SetUnit(kTowCarrierSlot, tow);
  ObatBuilder::Unit fort{"Bunker", 0, 12, 5, 3, 0, 50};
  fort.weapons[0] = kHmg;
  fort.steel[0] = 80;
  b.SetUnit(kFortSlot, fort);
  ObatBuilder::Unit gun{"M102 Howitzer", 9, 12, 6, 2, 2, 60};
  gun.weapons[0] = kHowitzer;
  gun.rounds[0] = 30;
  b.SetUnit(kGunSlot, gun);
  ObatBuilder::Unit crew{"Crew", 54, 12, 3, 1, 6, 5};
  crew.weapons[0] = kRifle;
  b.SetUnit(kCrewSlot, crew);
  return b;
}

// A formation slot of the test order of battle: its name, nation 12, in
// service 1940 to 2020, its type and its members.
inline void AddTestFormation(ObatBuilder& b, int slot, const char* name, int type, std::initializer_list<int> members) {
  namespace F = ObatFormationColumns;
  b.Name(F::kName, slot, name);
  b.Byte(F::kNation, slot, 12);
  // Years count from 1900, so the fixture's scenario year 80 lies well inside the range.
  b.Byte(F::kFirstYear, slot, 40);
  b.Byte(F::kLastYear, slot, 120);
  b.Byte(F::kFirstMonth, slot, 1);
  b.Byte(F::kLastMonth, slot, 12);
  b.Byte(F::kType, slot, type);
  b.SetFormationMembers(slot, members);
}

// Googletest builds a new object for each test, but the game's tables are globals that outlive it,
// so SetUp has to reset them. A derived fixture that overrides SetUp must call this one first, or
// its own settings are wiped by the reset.
struct ForcesFixture : ::testing::Test {
  TempGameFolder folder;
  // Static because Capture is installed as a plain function pointer and has no object to write to;
  // SetUp empties it so that lines from an earlier test don't remain.
  static inline std::vector<std::string> printed;

  static void Capture(const PaneRec*, int, int, const uint8_t*, const char* text) { printed.emplace_back(text); }

  void SetUp() override {
    // The reset must come first, since everything below writes into the tables it clears.
    ResetGameTables();
    // Sets every byte to 255, which reads as -1 in a signed field of any width.
    std::memset(gLoc, 255, sizeof gLoc);
    gMaxX = 40;
    gMaxY = 40;
    gScenario.Nation[0] = 12;
    gScenario.Nation[1] = 11;
    gScenario.Year = 80;
    gScenario.Month = 6;
    gScenario.Mission[0] = gScenario.Mission[1] = 1;
    gPref[kPrefSpotter] = 1;
    gPref[kPrefCountryExp] = 1;
    // Has no effect while kPrefCountryExp is 1; tests that want quality-based experience switch
    // that off.
    gPref[kPrefTroopQuality0] = gPref[kPrefTroopQuality1] = 70;
    // -1 leaves the air strikes to the dice; a value such as 2 fixes them outside a campaign.
    gPref[kPrefAir0] = gPref[kPrefAir1] = -1;
    // Each name tells its nation and index, so a test can see which entry was picked. The longest,
    // "Name99-99", fits the 16 bytes with its terminator.
    for (int n = 0; n < 100; ++n)
      for (int k = 0; k < 100; ++k) std::snprintf(LeaderNameTable[n][k], 16, "Name%d-%d", n, k);
    UsArmyOob().WriteTo(folder, 12);
    UsePresenter(QuietPresenter());  // messages and pauses return at once
    printed.clear();
    TextState.hook = Capture;
  }
  // The hook and the presenter are globals too, and would otherwise stay in force for tests that
  // don't use this fixture.
  void TearDown() override {
    TextState.hook = nullptr;
    UsePresenter(ScreenPresenter());
  }

  // Queued values are handed out in order in place of random draws. Tests check that
  // QueuedRandomValues is 0 afterwards, because a leftover value means the code drew fewer times
  // than expected and would feed the next draw.
  static void Queue(std::initializer_list<int32_t> values) {
    QueueRandomValues(values.begin(), static_cast<int>(values.size()));
  }

  // A unit of the side created with the generator's own draws.
  static int NewUnit(int slot, int side = 0, bool withLeader = true) {
    // A failed allocation ends the test before CreateUnit can be given a negative row. The caller
    // gets the row, or -1 if either step fails.
    const int row = AllocUnitSlot(side);
    if (row < 0 || CreateUnit(row, slot, side, withLeader) < 0) return -1;
    return row;
  }
};
