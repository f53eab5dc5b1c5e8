// A small map (20 x 16 unless a test sets another) for the map editor's
// table operations, with every table at its start value, waits and screen
// updates off and the notices the operations print kept in `printed`.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game/game_tables.h"
#include "mapeditor/tables.h"
#include "shell/menus.h"
#include "core/random.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

class EditorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameTables();
    ResetMapEditorTables();
    SeedRandom(38);
    UsePresenter(QuietPresenter());  // notices and their waits return at once
    printed.clear();
    TextState.hook = Capture;
    // As the start-up leaves them: every place off the map.
    for (LocRec& place : gLoc) place.column = place.row = -1;
    UseMap(20, 16);
  }
  void TearDown() override {
    TextState.hook = nullptr;
    UsePresenter(ScreenPresenter());
  }

  static void UseMap(int columns, int rows) {
    gMaxX = columns;
    gMaxY = rows;
    GroundCover = 1;
    ClearMap();
  }
  // A hex that differs from plain ground in every layer the buffer keeps
  // but its terrain type.
  static void Dress(int x, int y, int16_t seed) {
    gTerrain[x][y] = static_cast<TileCode>(1000 + seed);
    gTerId[x][y] = GroundCover;  // one kind: no transitions move the heights
    gRiver[x][y] = static_cast<TileCode>(2000 + seed);
    gRoad[x][y] = static_cast<TileCode>(3000 + seed);
    gPaved[x][y] = static_cast<TileCode>(4000 + seed);
    gField[x][y] = static_cast<TileCode>(5000 + seed);
    gSmoke[x][y] = static_cast<TileCode>(6000 + seed);
    HexRec& h = gBlock[x][y];
    h.height = static_cast<int16_t>(10 + seed);
    h.obstacleHeight = static_cast<int16_t>(seed % 7);
    h.density = static_cast<int16_t>(seed % 11);
    h.flags = 0x100u + static_cast<uint32_t>(seed);
    h.mapTextSlot = static_cast<uint8_t>(seed % 99 + 1);
    gEdge[x][y].count = static_cast<uint8_t>(seed % 6);
  }
  // A placed object (a gLoc row from 1201 on) standing on a hex.
  static void PlaceObject(int row, int x, int y, int16_t picture = 5000) {
    gLoc[row].column = static_cast<int16_t>(x);
    gLoc[row].row = static_cast<int16_t>(y);
    gLoc[row].picture1 = picture;
  }
  static bool Printed(const std::string& text) {
    for (const std::string& p : printed)
      if (p.find(text) != std::string::npos) return true;
    return false;
  }

  static inline std::vector<std::string> printed;

 private:
  static void Capture(const PaneRec*, int, int, const uint8_t*, const char* text) { printed.emplace_back(text); }
};
