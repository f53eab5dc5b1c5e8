// The engineering screen of the deploy map: ActiveSide spends its build
// points (gMineBuy2) on minefields, dragon's teeth, barbed wire and fire
// trenches on its own half of the map, or takes them up for a refund.
#pragma once

#include <cstdint>

// Button ids, with the numbers the screen has always had.
enum BuildScreenId : int16_t {
  kBuildAddMine = 2,
  kBuildSubtractMine = 3,
  kBuildAddTeeth = 4,
  kBuildSubtractTeeth = 5,
  kBuildZoomIn = 6,
  kBuildZoomOut = 7,
  kBuildQuit = 8,
  kBuildTrenchMode = 9,
  kBuildRemoveTrench = 10,
  kBuildAddWire = 11,
  kBuildRemoveWire = 12,
};

// The hex the commands work on and the trench line being laid. The build
// hex starts off the map, where every command is refused.
struct BuildStateRec {
  int16_t column = -1, row = -1;
  bool trenchMode = false;
  bool lineStarted = false;
  int16_t startColumn = -1, startRow = -1;
};

// The deployment line of ActiveSide: gMaxX / 2, or its user-campaign line,
// held to 5..gMaxX - 5.
int BuildLineColumn();
// The column lies on ActiveSide's own half (every column in the editor).
bool InOwnHalf(int column);
// One command of the screen on the build hex; false when refused (nothing
// changed, nothing spent). Zoom and quit are the screen's own.
bool RunBuildCommand(BuildStateRec& s, int id);
// A click (or Enter) on the cursor hex while trench mode is on: the first
// starts a line, the second lays the trench to it.
void TrenchClick(BuildStateRec& s, int16_t column, int16_t row);

// Runs until "Quit the Build Menu" or Esc.
void BuildScreen();
