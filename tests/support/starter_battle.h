// A generated battle map with a band of open ground, and units of the
// starter orders of battle put on it, for the checks that show what the
// battle rules do on a map a player would see.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "combat/strength_icons.h"
#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "platform/window.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "core/random.h"
#include "terrain/tables.h"
#include "core/terrain_overlays.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"

// The first turn of a battle in region 0 in summer of the year, U.S. Army
// (side 0, from the left edge) against Russia (side 1), both advancing,
// visibility 30.
inline void SummerBattleScenario(int year) {
  gScenario = {};
  gScenario.MapRegionCode = 0;
  gScenario.Season = 1;
  gScenario.Climate = 2;
  gScenario.Month = 6;
  gScenario.Year = static_cast<uint8_t>(year);
  gScenario.Nation[0] = 12;
  gScenario.Nation[1] = 11;
  gScenario.Mission[0] = gScenario.Mission[1] = 1;
  gScenario.HomeEdge[1] = 1;
  gScenario.Visibility = 30;
  gScenario.WindDirection = 0;
  gScenario.CurrentTurn = 1;
}

// A cleared map of open ground (24 x 20 unless told), its terrain transitions
// built, for the first turn of the summer battle of 1980: for the screens
// that need a map with nothing on it.
inline void ClearSummerBattlefield(int16_t columns = 24, int16_t rows = 20) {
  gMaxX = columns;
  gMaxY = rows;
  GroundCover = 1;
  ClearMap();
  BuildTerrainTransitions();
  SummerBattleScenario(80);
}

// A 60 x 40 map of region 0 in summer of the year, U.S. Army (side 0) against
// Russia (side 1), generated from the seed, with the hexes x0..x1, y0..y1
// cleared to open ground so that what happens there shows plainly.
inline void GenerateBattlefield(int year, uint64_t seed, int16_t x0, int16_t x1, int16_t y0, int16_t y1) {
  gMaxX = 60;
  gMaxY = 40;
  SummerBattleScenario(year);
  SeedRandom(seed);
  GenerateMapForRegion(0);
  for (int16_t x = x0; x <= x1; ++x)
    for (int16_t y = y0; y <= y1; ++y) {
      HexRec& h = gBlock[x][y];
      h.flags = 0;
      h.height = h.obstacleHeight = 0;
      h.density = 0;
      h.smokeLevel = 0;
      gTerId[x][y] = 1;
      gTerrain[x][y] = RandomVariantTile(1);
      gRiver[x][y] = gRoad[x][y] = gPaved[x][y] = gField[x][y] = gSmoke[x][y] = kNoTile;
      gMine[x][y] = gWire[x][y] = gDragon[x][y] = gMineDetect[x][y] = 0;
    }
  BuildTerrainTransitions();
}

// A unit of the loaded order of battle's slot for the side on a hex, seen by
// both sides; its row, or -1.
inline int NewStarterUnit(int slot, int side, int16_t column, int16_t row) {
  const int unit = AllocUnitSlot(side);
  EXPECT_GE(unit, 0);
  if (unit < 0 || CreateUnit(unit, slot, side, true) < 0) return -1;
  // The starter order of battle stores its move classes one lower than the
  // unit type rule reads them; here each unit moves as its class does.
  UnitRec& u = gUnit[unit];
  u.moveClass = ClassLocomotionTable[u.unitClass];
  u.vehicle = u.moveClass != 0;
  u.crewed = u.vehicle;
  SetUnitIcon(side, unit);
  SetStrengthIcon(unit);
  gLoc[unit].hidden = 0;
  gLoc[unit].direction1 = 0;
  SetObjectHex(unit, column, row);
  return unit;
}

// The map view at a zoom level centred on a hex, saved as a picture of the
// screen; with clear the rest of the screen is blank, without it the message
// pane and information line show what was last printed there.
inline void SaveMapSnapshot(const std::string& path, int16_t column, int16_t row, int zoom, bool clear) {
  UsePresenter(ScreenPresenter());
  if (clear) ClearScreen(0);
  SetZoom(zoom);
  ViewCellsFromPane(kPaneMapView);
  CentreView(column, row, false, 0);
  DrawMapView(false, 0);
  FlipScreen();
  EXPECT_TRUE(SaveDisplayedFrame(path)) << path;
  UsePresenter(QuietPresenter());
}
