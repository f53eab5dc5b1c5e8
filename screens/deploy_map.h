// The deploy map screen: where a human side places its units before the
// first turn (sides 0 and 1), where the scenario editor places the units of
// both sides, and the purchase's map view (side 2). Everything it does goes
// straight into the unit, place and scenario tables.
#pragma once

#include <cstdint>

#include "terrain/tables.h"

// Ids of the screen's buttons (the picture, key and help of each are in the
// panel tables of deploy_map.cpp).
enum DeployMapId : int16_t {
  kDeployMapFormation = 2,
  kDeployMapFacingView = 3,
  kDeployMapClearDark = 4,
  kDeployMapLoadUnit = 5,
  kDeployMapFindUnit = 6,
  kDeployMapNextUnit = 7,
  kDeployMapNextFormation = 8,
  kDeployMapZoomIn = 9,
  kDeployMapZoomOut = 10,
  kDeployMapPreviousUnit = 11,
  kDeployMapObjectives = 13,
  kDeployMapFlags = 14,
  kDeployMapBuild = 15,
  kDeployMapEntrench = 16,
  kDeployMapMission = 17,
  kDeployMapFormationScreen = 19,
  kDeployMapNewHq = 20,
  kDeployMapQuit = 21,
  kDeployMapSave = 22,
  kDeployMapChangeType = 23,
  kDeployMapEditUnit = 24,
  kDeployMapFireRange = 25,
  kDeployMapSaveMap = 33,
  kDeployMapUnitView = 100,
  kDeployMapPreferences = 197,
  kDeployMapReinforcement = 198,
  kDeployMapHelp = 199,
  kDeployMapAuxiliary = 200,
  kDeployMapMapRegion = 201,
  kDeployMapRedrawHere = 202,
  kDeployMapGameLength = 203,
  kDeployMapVictoryHexes = 204,
  kDeployMapMapHelp = 205,
  kDeployMapDefaultMap = 206,
  kDeployMapGenerator = 207,
  kDeployMapLoadMap = 208,
  kDeployMapVisibility = 209,
  kDeployMapHexSides = 215,
  kDeployMapRallyHex = 221,
  kDeployMapEncyclopaedia = 401,
  kDeployMapLoadAll = 810,
  kDeployMapRoster = 910,
  kDeployMapPlayerControl = 999,
};

constexpr int16_t kNoLastTarget = 222;  // the column of a forgotten last target
constexpr int kMapViewSide = 2;

// What the parts of the screen share for the length of one call.
struct DeployScreenState {
  int16_t side = 0;       // 0 or 1 deploys that side (the editor may switch it); 2 the map view
  int16_t unit = -1;      // the unit the commands apply to, -1 none
  bool redraw = true;     // set by every command: the next turn rebuilds the panel
  bool quit = false;
  int16_t line = 50;      // the column dividing the side's zone from the rest of the map
  int16_t halfWidth = 0;  // gMaxX / 2
  int16_t lineOffset = 0;
  uint8_t homeEdge = 0;   // of the side the call began with: 0 left, 1 right
  bool beachAttack = false;
  int16_t lastColumn = kNoLastTarget, lastRow = kNoLastTarget;
  uint8_t panelClass = 0;  // the current unit's class at the last redraw
  // The location name and the overrides of the last generated map at entry,
  // which the map-view commands put back.
  char keptName[sizeof LastGenOverridesRec::LocationName] = {};
  LastGenOverridesRec keptOverrides{};
};

// The screen, until Quit.
void DeployMapScreen(int side);

// The side's deployment line: half the map width, moved trunc(0.4 x half
// width) towards the side's own edge on Assault and Advance; in a user
// campaign a campaign line of 1..gMaxX-2 replaces it (any other stored value
// is ignored).
int16_t DeploymentLine(int side);
// True when the column lies in the side's zone: below the line for home edge
// 0, above it otherwise.
bool InDeploymentZone(uint8_t homeEdge, int column, int line);

// Entry steps that fix the call's values: the side, the line offset, the
// home edge, the beach attack flag and the first current unit.
void StartDeployState(DeployScreenState& s, int side);
// The line column darkened from the top row to the bottom one.
void MarkDeploymentLine(int line);

// The commands of the two panels and of the keys no button took.
void RunDeployCommand(DeployScreenState& s, int id);
void RunDeployKey(DeployScreenState& s, int key);
// The mouse part of one loop turn: scrolling, a right click that turns the
// current unit, and the selection, information and placement of a click.
void HandleDeployMouse(DeployScreenState& s);
// What a click does once the cursor is on the clicked hex: left says whether
// it was a left click; shift whether Shift stacks the unit on an occupied hex.
void DeployClickAtCursor(DeployScreenState& s, bool left, bool shift);
// The current unit becomes the unit (its carrier when carried) and the
// current formation follows.
void SetDeployUnit(DeployScreenState& s, int unit);
