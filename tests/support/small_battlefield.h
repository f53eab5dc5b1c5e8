// The battlefield of the combat and movement tests cut to 12 x 12 hexes for
// the rule tests of the screens and the computer side, with units placed by
// side, formation, place in formation and hex.
#pragma once

#include "battle_fixture.h"

struct TestUnit {
  int side = 0;
  int formation = 0;
  int place = 0;
  int16_t column = -1, row = -1;
  int unitClass = 68;  // rifle squad
  int status = 0;
};

struct SmallBattlefield : BattleFixture {
  static constexpr int kSize = 12;
  void SetUp() override {
    BattleFixture::SetUp();
    Reset();
  }
  // The battlefield again, for each case of a table.
  static void Reset() { ResetBattlefield(kSize, kSize); }

  // A unit in play in the first free row; its row.
  static int Add(const TestUnit& t) {
    UnitSpec spec;
    spec.side = t.side;
    spec.unitClass = t.unitClass;
    const int r = AddTestUnit(t.column, t.row, spec);
    gUnit[r].formation = static_cast<uint16_t>(t.formation);
    gUnit[r].place = static_cast<uint8_t>(t.place);
    gUnit[r].status = static_cast<uint8_t>(t.status);
    return r;
  }
};
