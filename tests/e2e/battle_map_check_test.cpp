// Units on a generated map meeting what the map holds: a squad through wire,
// a tank into a minefield, a truck into a stone house that collapses under
// it, a tank bogging in mud, an ammunition truck blowing up, smoke drifting
// for two turns and a tank's reach shaded. The pictures stay in the build
// folder (battle-map-check/) for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "../support/headless_game.h"
#include "../support/starter_battle.h"
#include "combat/tables.h"
#include "combat/destruction.h"
#include "combat/smoke.h"
#include "combat/strength_icons.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/oob_loading.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/entry_cost.h"
#include "movement/move_unit.h"
#include "movement/tables.h"
#include "movement/obstacles.h"
#include "platform/window.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "forces/unit_helpers.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/screen.h"
#include "core/terrain_overlays.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"

namespace {

namespace fs = std::filesystem;

// Order-of-battle slots of the starter U.S. Army file, 1980.
constexpr int kRifleSquad = 5, kPatton = 35, kTruck = 55, kAmmoTruck = 84;

// An obstacle marker (map-object row 5221 and up) on a hex.
void LayObstacle(uint8_t (&layer)[kMapColumns][kMapRows], int16_t column, int16_t row, int marker, int picture,
                 int value, uint8_t hidden) {
  layer[column][row] = 1;
  LocRec& m = gLoc[marker];
  m.picture1 = static_cast<int16_t>(picture);
  m.picture2 = -1;
  m.direction1 = 5;
  m.direction2 = static_cast<int16_t>(value);
  m.hidden = hidden;
  SetObjectHex(marker, column, row);
}

// Steps the unit east along its row a hex a turn, each hex the target of its
// step (as a player clicks the next hex), until it reaches the column or
// stops.
void Advance(int unit, int16_t column) {
  for (int turn = 0; turn < 8; ++turn) {
    UnitRec& u = gUnit[unit];
    if (u.status >= kStatusAbandoned || u.speed == 0 || u.men == 0) return;
    if (gLoc[unit].column >= column) return;
    u.movementUsed = 0;
    u.hexesMoved = 0;
    MoveUnitIntoHex(static_cast<int16_t>(gLoc[unit].column + 1), gLoc[unit].row, unit, 2, 1, 1, 0);
  }
}

struct BattleMapCheck : ::testing::Test {
  HeadlessGame game;
  fs::path out = fs::path(VARN_BINARY_DIR) / "battle-map-check";

  // The map view at a zoom level centred on a hex.
  void Snapshot(const char* name, int16_t column, int16_t row, int zoom = kZoomFullSize) {
    SaveMapSnapshot((out / name).string(), column, row, zoom, true);
  }
};

TEST_F(BattleMapCheck, UnitsMeetWireMinesRuinsMudFireAndSmoke) {
  ASSERT_NO_FATAL_FAILURE(game.Start("battle map check"));
  fs::create_directories(out);
  GenerateBattlefield(80, 11, 6, 40, 14, 24);
  std::memset(gUnit, 0, sizeof gUnit);
  gUnitRowCount = 0;
  ForgetLoadedOob();
  ASSERT_NE(LoadOobFile(12), nullptr);
  ResetCombatTables();
  ResetMovementTables();
  PlayerControl = 2;
  ActiveSide = 0;
  ViewSide = 0;
  ShowAllUnits = 1;
  DeploymentActive = 0;
  gPref[kPrefAnimation] = 0;  // no move animation
  gPref[kPrefMoveRadius] = 1;
  gPref[kPrefBreak] = 1;
  gPref[kPrefMorale] = 1;
  gPref[kPrefMines] = 1;
  gPref[kPrefSpot0] = gPref[kPrefSpot1] = 100;
  gPref[kPrefInfantryTough0] = gPref[kPrefInfantryTough1] = 100;
  UsePresenter(QuietPresenter());  // the actions run without waits; the snapshots draw

  const int squad = NewStarterUnit(kRifleSquad, 0, 8, 15);
  const int tank = NewStarterUnit(kPatton, 0, 8, 17);
  const int truck = NewStarterUnit(kTruck, 0, 8, 19);
  const int bogger = NewStarterUnit(kPatton, 0, 8, 21);
  const int ammo = NewStarterUnit(kAmmoTruck, 0, 24, 17);
  ASSERT_GE(squad, 0);
  ASSERT_GE(tank, 0);
  ASSERT_GE(truck, 0);
  ASSERT_GE(bogger, 0);
  ASSERT_GE(ammo, 0);
  for (int16_t x : {10, 11}) {
    LayObstacle(gWire, x, 15, kFirstObstacleRow + x - 10, 1491, kWireStrandBase + 4, 0);  // four strands
    LayObstacle(gMine, x, 17, kFirstObstacleRow + x - 8, 1429, 40, 1);                     // density 40, unseen
  }
  gBlock[10][19].flags = kHexStoneBuilding;
  gPaved[10][19] = 29 * kFramesPerTileSet + 5;
  gBlock[10][21].flags = kHexMud;
  Snapshot("before.png", 12, 18);

  const int squadMen = gUnit[squad].men;
  Advance(squad, 14);
  EXPECT_GE(gUnit[squad].suppression, 5) << "the wire wore the squad down";
  EXPECT_LE(gUnit[squad].men, squadMen);

  Advance(tank, 14);
  const bool stopped = gUnit[tank].speed == 0 || gUnit[tank].status >= kStatusDestroyed;
  EXPECT_TRUE(stopped || gMineDetect[10][17] || gMineDetect[11][17] || !gMine[10][17])
      << "the minefield made itself felt";

  Advance(truck, 10);
  EXPECT_TRUE(gBlock[10][19].flags & kHexRough) << "the house came down";
  EXPECT_FALSE(gBlock[10][19].flags & kHexStoneBuilding);

  BogDivisor = 1;  // nearly every mud hex bogs
  Advance(bogger, 10);
  BogDivisor = 60;
  EXPECT_EQ(+gUnit[bogger].speed, 0) << "stuck in the mud";
  Snapshot("moves.png", 12, 18);

  DestroyUnit(ammo, 1, -1);
  EXPECT_EQ(+gUnit[ammo].status, kStatusDestroyed);
  EXPECT_GE(+gBlock[24][17].smokeLevel, 75);
  Snapshot("ammo-explosion.png", 24, 17);

  AddSmoke(30, 20, 100);
  AddSmoke(31, 21, 60);
  gBlock[28][22].smokeLevel = 101;
  gSmoke[28][22] = static_cast<TileCode>(SmokeTileSet * kFramesPerTileSet + 25);
  for (int turn = 3; turn <= 4; ++turn) {
    gScenario.CurrentTurn = static_cast<uint8_t>(turn);
    ThinAndDriftSmoke();
    char name[32];
    std::snprintf(name, sizeof name, "smoke-turn%d.png", turn - 2);
    Snapshot(name, 29, 21);
  }
  EXPECT_LT(+gBlock[30][20].smokeLevel, 100) << "the smoke thinned";
  EXPECT_GT(+gBlock[29][22].smokeLevel, 0) << "the fire smokes downwind";

  const int fresh = NewStarterUnit(kRifleSquad, 0, 20, 19);
  ASSERT_GE(fresh, 0);
  gBlock[21][19].flags = kHexWoodenBuilding;  // a house costs it more
  MarkReachableHexes(fresh);
  EXPECT_GT(ReachableCount, 6);
  EXPECT_EQ(+gBlock[19][19].mark, 0) << "next to it";
  EXPECT_EQ(+gBlock[30][19].mark, 1) << "beyond its reach";
  Snapshot("reach.png", 20, 19, 3);
  ClearHexMarks();
  ShowAllUnits = 0;
  UsePresenter(ScreenPresenter());
}

}  // namespace
