// The battle command screens' tables in play: the op-fire filters, the
// formations' way-points, the priority targets, the experience gathered in
// battle and the orders screen's switches. Each comment gives the value at
// start; ResetScreensTables puts every table back to it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "shell/tables.h"

// A unit's op-fire filter: what its reaction fire takes on. Saved games
// carry the rows byte for byte, so the layout is a file format (packed,
// little-endian). The member values are the reset values.
#pragma pack(push, 1)
struct OpFireFilterRec {
  uint8_t Filtered = 0;  // 1: reaction fire goes through bytes 1..17
  uint8_t AFVArmourMin = 0;  // front steel armour window of armoured targets
  uint8_t AFVArmourMax = 0;
  uint8_t AFVEngagementRange = 0;  // hexes, per target kind
  uint8_t InfEngagementRange = 0;
  uint8_t SoftVehicleEngagementRange = 0;
  uint8_t ATGEngagementRange = 0;
  int16_t OverwatchCol = -1;  // a column or row below 1: no overwatch hex
  int16_t OverwatchRow = -1;
  int16_t OverwatchRadius = 0;  // hexes; 0 the overwatch hex only
  uint8_t CircleEngageAFV = 0;  // 1: engaged inside the overwatch circle whatever the range
  uint8_t CircleEngageInfantry = 0;
  uint8_t CircleEngageSoftVehicles = 0;
  uint8_t CircleEngageATG = 0;
  uint8_t AAAHold = 0;  // 1: holds its fire against aircraft
  uint8_t Spare[7] = {};  // never interpreted; whole-row copies carry them
};
#pragma pack(pop)
static_assert(sizeof(OpFireFilterRec) == 25);
static_assert(offsetof(OpFireFilterRec, ATGEngagementRange) == 6);
static_assert(offsetof(OpFireFilterRec, OverwatchCol) == 7);
static_assert(offsetof(OpFireFilterRec, OverwatchRow) == 9);
static_assert(offsetof(OpFireFilterRec, OverwatchRadius) == 11);
static_assert(offsetof(OpFireFilterRec, CircleEngageAFV) == 13);
static_assert(offsetof(OpFireFilterRec, AAAHold) == 17);
static_assert(offsetof(OpFireFilterRec, Spare) == 18);
constexpr int kOpFireFilterRows = 1000;
// The filters of the units, row n that of unit row n. The rows lie in the
// extra block of saved games (gExtraBlock, saves/tables.h) at its bytes
// 2..25,001, so they are saved and loaded with it. Every row holds the reset
// values above at start.
extern OpFireFilterRec (&OpFireFilters)[kOpFireFilterRows];

// The route of each formation row (save block 18 "gWay"): 125 way-points in
// order of travel, entry 0 the next goal. A way-point is valid with a column
// in 1..gMaxX-2 and a row in 1..gMaxY-2; anything else is an empty entry,
// which does not end the route. All zero at start.
#pragma pack(push, 1)
struct WayPointRec {
  int16_t column;
  int16_t row;
};
#pragma pack(pop)
constexpr int kWayPointsPerFormation = 125;
extern WayPointRec gWay[400][kWayPointsPerFormation];
static_assert(sizeof(WayPointRec) == 4 && sizeof(gWay) == 200000);

// The priority target hexes that each side marks for its support fire; all
// zero (unused) at start.
#pragma pack(push, 1)
struct PriorityTargetRec {
  uint8_t used;   // non-zero: the entry holds a target
  uint8_t shown;  // non-zero: the map view draws it (when used)
  int16_t column;
  int16_t row;
};
#pragma pack(pop)
static_assert(sizeof(PriorityTargetRec) == 6);
static_assert(offsetof(PriorityTargetRec, column) == 2);

constexpr int kPriorityTargets = 10;  // per side
extern PriorityTargetRec gPri[2][kPriorityTargets];

// Experience points of each unit row, and the rally, infantry, artillery and
// armour command points of each leader row, for all 1000 rows (files of
// earlier versions kept rows 0..499 only; the save container reads both).
// Turned into ratings between campaign battles. All 0 at start.
extern uint16_t gUnitExp[1000];
extern uint16_t gLeadExp[1000][4];
static_assert(sizeof(gUnitExp) == 2000 && sizeof(gLeadExp) == 8000);

// The last move the orders screen can take back (not saved with the game).
// UndoUnit -1, or any value at or above the high-water row count, means that
// there is nothing to undo; a turned unit cannot be undone. UndoUnit -1, the
// place -1, -1 and the rest 0 at start.
struct UndoMoveRec {
  int16_t UndoUnit = -1;
  int16_t Column = -1, Row = -1;
  int16_t MovementUsed = 0;
  int16_t Status = 0;
  int16_t HexesMovedThisTurn = 0;
  int16_t HullBearing = 0, TurretBearing = 0;
};
extern UndoMoveRec UndoMoveRecord;

// 1 while clicks on empty hexes move the whole formation of the current unit
// and a fire range set for it reaches the whole formation; 0 at start.
extern uint8_t FormationWideFlag;
// 1 while the purchase's map view may regenerate or replace the map (side 0
// before the first turn, outside a user campaign and the editor); 0 at start.
extern uint8_t MapChangesAllowed;
// 1 from the entry to the exit of the deploy map screen; spotting passes do
// nothing while it is set. 0 at start.
extern uint8_t DeploymentActive;
// 1 from the entry to the exit of the orders screen, while a player gives
// the orders of a turn: a close of the window then writes the auto-save
// before the program ends. 0 at start.
extern uint8_t OrdersScreenOpen;

// Set around the HitChance calls whose result a screen displays, so that the
// chance shown takes none of the draws of a real shot; 0 at start.
extern uint8_t HitChancePreview;
// The enemy units the last BuildTargetList found, nearest first (ties in row
// order), -1 after the last; all -1 at start.
extern std::array<int16_t, 1000> TargetList;

// The orders screen's values that outlive one call or that the services it
// calls read:
// set by every exit of the orders screen; the turn menu clears it before it
// opens the screen and leaves its own loop when it is set (0 at start);
extern uint8_t OrdersTurnFinished;
// 1 when a PBEM or tournament turn was saved to be finished later (0);
extern int16_t PbemTurnUnfinished;
// 1 while the current unit may fire: Ready or Pinned, a slot with shots and
// no plotted mission of its own (0);
extern uint8_t CanFireNow;
// 1 only while the mission screen picks the hex of an area fire (0);
extern uint8_t AreaFireHexPick;
// the unit the orders screen remembers across its calls; the formation
// screen may set it to the unit the player wants to go to (-1, none);
extern int16_t LastSelectedUnit;
// the formation of the current unit of the map screens (-1, none);
extern int16_t CurrentFormation;
// toggled by "Clear Dark and Smoke Hexes" (0).
extern uint8_t ClearDarkHexes;

// What the fire-mission list found each unit row may take from it: a
// bombardment (order 1001), smoke (1002) or cluster munitions (1006), 1 =
// yes. Rebuilt by every list; all 0 at start.
extern uint8_t BombardCapable[1000];
extern uint8_t SmokeCapable[1000];
extern uint8_t ClusterBombardCapable[1000];
// The air approach and exit zones (0..7, clockwise from the top middle of
// the minimap) the mission screen gives the units of its list; entry 2
// (right middle) and exit 6 (left middle) at start, two zones that have
// buttons, so the screen opens with both shown pressed.
extern int16_t AirEntryDir;
extern int16_t AirExitDir;
// The arrival turn (1..42) of airborne and spotter missions plotted before
// the battle (1), and the turn (0..42) of bombardments plotted then (0).
extern int16_t EntryTurn;
extern int16_t BombardmentTurn;
// 1 while the mission screen has no target hex to show (0).
extern uint8_t NoTargetHex;

// The sort of the encyclopaedia's list (0 slot order, 1 unit class, 2 unit
// kind, 3 first date) and whether only the types of the battle date are
// listed; both keep their values from one visit of the screen to the next.
// 0 at start.
extern int16_t EncyclopaediaSortMode;
extern uint8_t EncyclopaediaDateFilter;
// A side's units grouped by formation for the roster, formation and campaign
// unit-list screens (screens/formation_roster.h), rebuilt by
// BuildFormationRoster. All 0 at start.
struct FormationRosterRec;
extern FormationRosterRec FormationRoster;
// The backdrop UnitListPanel (screens/purchase_screens.h) draws; a screen
// sets another while it runs. "BIGLCD2.SHP" at start.
extern const char* UnitListBackdrop;
// The map edit loop in use while one runs (the commands reach the hooks
// through it); RunMapEditLoop sets it and puts back the outer one.
// &GameMapEditLoop (screens/map_edit_screen.h) at start.
struct MapEditLoopRec;
extern const MapEditLoopRec* CurrentMapEditLoop;
// CurrentMapEditLoop back to &GameMapEditLoop (screens/map_edit_screen.cpp,
// beside the record).
void ResetMapEditLoopHook();

// --- Menu records of the screens ---
// Closed (slot -1) at start, as every menu record; ResetScreensMenuRecords
// (beside them, screens/menu_records.cpp) closes them without giving back their
// slots, which the menus' reset empties.
extern MenuRec BuildMenu;  // the build screen
extern MenuRec HqMenu;  // the headquarters screen
extern MenuRec CompanyMenu;  // the company screen
extern MenuRec TextMenu;  // the text screens
extern MenuRec LoadMenu;  // the loading screen
extern MenuRec gEditMenu;  // the map edit screen
extern MenuRec gGeneratorMenu;  // the map generator screen
extern MenuRec OrdersMenu;  // the orders map, shared by the screens it opens
extern MenuRec PreferencesMenu;  // the preferences screen
extern MenuRec EditMenu;  // the unit edit screen
extern MenuRec gObjectiveMenu;  // the objectives screen
extern MenuRec gNationPickMenu;  // the nation pick
extern MenuRec gBattleMenu;  // the battle menus
void ResetScreensMenuRecords();

// Every table above back to its value at start.
void ResetScreensTables();

// --- Caches ---
// Working buffers written whole before every use: not tables, but a fresh
// game starts them empty as a fresh process does; ResetGameTables calls each
// after the table resets.
// The data sheet's measure of its notes (shell/unit_data_sheet.cpp).
void ResetNotesRoomCache();
// The target screen's distances (screens/target_screen.cpp).
void ResetTargetDistanceCache();
// The mission screen's state (screens/mission_screen.cpp).
void ResetMissionScreenCache();
// The help and formation text screens' pagers (screens/help_screen.cpp).
void ResetTextPagerCache();
// The encyclopaedia's state (screens/encyclopaedia.cpp).
void ResetEncyclopaediaCache();
// What each formation slot holds, for the purchase screen
// (screens/purchase_screens.cpp).
void ResetPurchaseScreenCache();
// The map generator screen's copies of the region's variables
// (screens/map_generator_screen.cpp).
void ResetGeneratorScreenCache();
