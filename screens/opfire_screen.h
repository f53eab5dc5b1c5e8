// The op-fire filter screen's commands, for the screen loop and its checks.
#pragma once

#include <cstdint>

#include "screens/tables.h"

enum OpFireId : int16_t {
  kOpZoomIn = 2,
  kOpZoomOut = 3,
  kOpFindUnit = 4,
  kOpNextUnit = 5,
  kOpPreviousUnit = 6,
  kOpFindOverwatch = 7,
  kOpApplyPlatoon = 8,
  kOpRadius = 9,
  kOpCircleAfv = 10,
  kOpCircleSoft = 11,
  kOpCircleInfantry = 12,
  kOpArmourMin = 13,
  kOpArmourMax = 14,
  kOpAfvRange = 15,
  kOpInfantryRange = 16,
  kOpCircleAtg = 17,
  kOpClear = 18,
  kOpApply = 19,
  kOpSoftRange = 20,
  kOpAtgRange = 21,
  kOpLoadScheme1 = 22,
  kOpLoadScheme3 = 24,
  kOpNextHead = 25,
  kOpSaveScheme1 = 26,
  kOpSaveScheme3 = 28,
  kOpClearDark = 30,
  kOpUnitView = 31,
  kOpAaaHold = 32,
};

// One call of the screen: its unit, that unit's owner side and formation,
// and the private copy of the unit's row that the commands edit.
struct OpFireScreenState {
  int unit;
  int side;
  int formation;
  OpFireFilterRec edit;
  bool redraw = true;
  bool done = false;
};

// A command of the screen's table (its id); 9999 leaves.
void RunOpFireCommand(OpFireScreenState& s, int id);
