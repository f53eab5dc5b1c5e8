// The computer side's small battle: a cleared 30 x 20 map of plain ground,
// side 1 played by the computer (side 0 human), both sides on the Advance
// mission with side 0 at the left edge, three victory hexes across the
// middle, the fire rules' preferences and a fixed seed. Formations and units
// are added by the cases; every formation starts under computer control
// when its side is the computer's.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "../combat/fire_fixture.h"
#include "ai/tables.h"
#include "flow/tables.h"
#include "screens/tables.h"
#include "core/hex_map.h"

struct AiFixture : FireFixture {
  void SetUp() override {
    FireFixture::SetUp();
    gMaxX = 30;
    gMaxY = 20;
    ClearMap();
    PlayerControl = kControlSide1Computer;
    gScenario.TurnCount = 20;
    gScenario.CurrentTurn = 4;
    for (int i = 0; i < 21; ++i) {
      gScenario.VictoryHexColumn[i] = gScenario.VictoryHexRow[i] = 0;
      gScenario.VictoryHexValue[i] = 0;
      gScenario.VictoryHexOwner[i] = 222;
    }
    SetVictoryHex(0, 15, 5, 20, 2);
    SetVictoryHex(1, 15, 10, 30, 2);
    SetVictoryHex(2, 15, 15, 50, 2);
  }

  static void SetVictoryHex(int i, int column, int row, int value, int owner) {
    gScenario.VictoryHexColumn[i] = static_cast<uint8_t>(column);
    gScenario.VictoryHexRow[i] = static_cast<uint8_t>(row);
    gScenario.VictoryHexValue[i] = static_cast<uint8_t>(value);
    gScenario.VictoryHexOwner[i] = static_cast<uint8_t>(owner);
  }

  // A formation row in use of the side (rows of side s from s x 20), free to
  // move, under computer control when its side is the computer's.
  static int AddFormation(int side) {
    int f = side * 20;
    while (gForm[f].inUse) ++f;
    FormationRec& r = gForm[f];
    r = FormationRec{};
    r.inUse = 1;
    r.side = static_cast<int16_t>(side);
    r.head = r.commander = -1;
    r.orders = 0;
    gFormCon[f] = PlayerControl == side || PlayerControl == kControlBothComputer ? 1 : 0;
    for (WayPointRec& w : gWay[f]) w = {-1, -1};
    return f;
  }

  // A unit of the formation (its head when it is the first); its row.
  static int AddMember(int formation, int16_t column, int16_t row, FireUnitSpec spec) {
    spec.side = gForm[formation].side;
    const int u = AddUnit(column, row, spec);
    gUnit[u].formation = static_cast<uint16_t>(formation);
    gUnit[u].computerLink = -1;
    if (gForm[formation].head < 0) {
      gForm[formation].head = static_cast<int16_t>(u);
      gUnit[u].place = 0;
    } else {
      gUnit[u].place = 1;
    }
    return u;
  }

  static void Sees(int observer, int target) { gLosList[observer][target] = 1; }
};
