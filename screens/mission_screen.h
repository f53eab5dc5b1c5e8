// The mission screen: with planning on, a spotter plots bombardments, air
// strikes, air transport landings and observation flights for the units of
// its lists; with planning off, a firer picks the hex of an area fire or a
// direct smoke shot.
#pragma once

#include <cstdint>

#include "forces/tables.h"

// Which list the planning screen shows; the Switch button steps BOMBARD to
// SPOTTERS to AIRBORNE and back.
enum MissionListMode { kListBombard, kListSpotters, kListAirborne };

// The screen's own ids; the list ids are FireMissionListId.
enum MissionScreenId {
  kMissionZoomIn = 2,
  kMissionZoomOut = 3,
  kMissionFindUnit = 4,
  kMissionAirShown = 5,
  kMissionAirHidden = 6,
  kMissionPriorityTarget = 7,
  kMissionSwitchList = 77,
  kMissionBlastRadius = 88,
  kMissionClearDark = 499,
  kMissionTurnLater = 9000,
  kMissionTurnEarlier = 9001,
  kMissionExit = 9999,
};

// What the player leaves the firer's pick with.
constexpr int16_t kMissionScreenLeft = 2000;

// One call of the screen.
struct MissionScreenState {
  int unit = 0;
  int side = 0;
  bool planning = false;
  int mode = kListBombard;
  int16_t targetCol = 0, targetRow = 0;
  int listUnit = -1;   // the list unit named last (the firer itself with planning off)
  int armed = -1;      // the list unit armed for a shift, -1 none
  int offset = 0;      // the list's first line, in steps of 20
  bool airShown = false;
  int16_t result = 0;
  bool done = false;
  // The mission hex of every unit row when the screen opened, and the rows
  // whose mission was cancelled during the battle since.
  uint8_t entryCol[kUnitRows] = {}, entryRow[kUnitRows] = {};
  uint8_t cancelled[kUnitRows] = {};
};

// The entry step on the tables: the remembered hexes, light aircraft
// without a rate of fire get 9, the target hex from the unit's mission hex.
void BeginMissionScreen(MissionScreenState& s, int unit, bool planning);
// Acts on a chosen id, as a click on its button does (the first pass of the
// loop acts on none). Ids that an armed unit shuts out do nothing.
void RunMissionCommand(MissionScreenState& s, int id);
// A click on the playable hex at the cursor: the shift of an armed unit's
// mission, else the new target hex (planning) or the firer's pick.
void MissionMapClick(MissionScreenState& s);
// The extra sixths of a turn that moving battery r's mission costs when the
// spotter calls it onto the hex.
int MissionShiftDelay(int r, int spotter, int column, int row);
// The air entry or exit direction chosen; the other one moves to the
// opposite side when it was the same or next to it.
void ChooseAirEntry(int direction);
void ChooseAirExit(int direction);

// The screen: with planning off the hex distance of the hex picked (below
// 99), kMissionScreenLeft on Exit or Esc or for a unit outside 0..999; with
// planning on 0.
int16_t MissionScreen(int unit, bool planning);
