// The "MAP EDIT" screen: the map view, a right panel of picture buttons that
// choose a map edit tool or run a whole-map command, and the message pane. A
// left click paints the clicked hex with the tool, a right click the hex and
// its six neighbours, and the line tools take a start and an end hex.
//
// The screen is one loop over three tables: the panel (built afresh for the
// page and the map's season on every redraw), the commands by button id and
// the keys no button took. The map editor program runs the same loop with
// its own copies of the tables (its commands and keys looked up first) and
// its hooks (MapEditLoopRec).
#pragma once

#include <cstddef>
#include <cstdint>

#include "location/hex_painter.h"
#include "screens/tables.h"
#include "terrain/tables.h"

// Button ids of the panel.
enum MapEditId : int16_t {
  kEditZoomIn = 2,
  kEditZoomOut = 3,
  kEditClear = 7,
  kEditSwamp = 8,
  kEditHill1 = 9,
  kEditHill2 = 10,
  kEditWater = 12,
  kEditTrees = 13,
  kEditSecondaryRoad = 14,
  kEditPavedRoad = 15,
  kEditStream = 16,
  kEditWoodenHouse = 17,
  kEditStoneBuilding = 18,
  kEditHighGrass = 19,
  kEditStreamsToRivers = 20,
  kEditBeachStrip = 21,
  kEditWheat = 22,
  kEditCityGrid = 23,
  kEditQuit = 26,
  kEditErase = 27,
  kEditCrops = 28,
  kEditHill3 = 29,
  kEditPavement = 30,
  kEditSpecialBuilding = 31,
  kEditSaveMap = 33,
  kEditHill4 = 36,
  kEditTopHill = 37,
  kEditNextTopLevel = 38,
  kEditVolcanicSand = 57,
  kEditSoftSand = 58,
  kEditTilledField = 62,
  kEditMidWinterFields = 63,
  kEditLightSnowFields = 64,
  kEditWinterSwamp = 65,
  kEditJungleSwamp = 66,
  kEditRedSand = 67,
  kEditGreySand = 68,
  kEditGreyRough = 69,
  kEditSummerRough = 70,
  kEditDesertRough = 71,
  kEditWinterRough = 72,
  kEditStubble = 73,
  kEditThickIce = 74,
  kEditFrozenStream = 75,
  kEditRedSandRough = 76,
  kEditContourClear = 77,
  kEditBareEarth = 78,
  kEditBeachSand = 79,
  kEditBrickCobbles = 80,
  kEditStoneCobbles = 81,
  kEditShortGrassA = 82,
  kEditShortGrassB = 83,
  kEditForestGround = 84,
  kEditRedEarth = 85,
  kEditBeachHex = 101,
  kEditLightDamage = 102,
  kEditHeavyDamage = 103,
  kEditFill = 111,
  kEditFillRange = 112,
  kEditJungle = 121,
  kEditNextPage = 300,
  kEditOrchard = 301,
  kEditWinterGrass = 302,
  kEditSnowDrifts = 303,
  kEditPaddy = 304,
  kEditImpassable = 305,
  kEditMud = 306,
  kEditMapText = 307,
  kEditHedgerow = 308,
  kEditTrench = 309,
  kEditRailway = 310,
  kEditTramline = 311,
  kEditGenerator = 312,
  kEditRegionCode = 313,
  kEditHelp = 333,
};

// What one visit of the screen keeps.
struct MapEditState {
  int16_t tool = kToolNone;
  int16_t page = 0;        // 0 or 1
  int16_t fillRange = 5;
  int16_t topLevel = 5;    // 5..15: the level the fifth hill button lays
  bool lineStarted = false;  // the current line tool has its start hex
  int16_t startColumn = 0, startRow = 0;
  int16_t lastDirection = -1;  // of the last tracer, handed to the next segment
  bool redraw = true;      // rebuild panel, minimap and messages on the next pass
  bool fullRedraw = false; // the map view too
  bool leave = false;
  uint8_t entryClimate = 0;
  // The overrides that made the current map, handed to the generator and
  // taken back around the regeneration commands.
  LastGenOverridesRec overrides{};
};

// One panel button: five pictures of "newbut.shp" from the first, at
// right-panel pixels, with its hot key (either case) and caption.
struct MapEditButtonRec {
  int16_t id = 0;
  int16_t x = 0, y = 0;
  int16_t picture = 0;
  uint16_t key = 0;  // 0 none
  char caption[12] = {};
};
// The panel of one redraw, in the order its buttons are added (of two
// buttons with one key the first added answers it).
constexpr int kMapEditPanelCapacity = 64;
struct MapEditPanelRec {
  MapEditButtonRec buttons[kMapEditPanelCapacity];
  int count = 0;
};
// Appends a button (nothing when the panel is full).
void AddMapEditButton(MapEditPanelRec* panel, const MapEditButtonRec& button);
// The button at a position, or nullptr.
MapEditButtonRec* MapEditButtonAt(MapEditPanelRec* panel, int x, int y);
// The game's panel for the state's page and the map's season, month,
// jungle switch and climate.
void GameMapEditPanel(const MapEditState& state, MapEditPanelRec* panel);
// The game's help texts for the panel's ids (AddHelpText), by the same
// conditions.
void GameMapEditHelp(const MapEditState& state);

using MapEditCommand = void (*)(MapEditState& state, int id);
struct MapEditCommandRec {
  int16_t id;
  MapEditCommand run;
};
// A key no button took, compared in lower case.
struct MapEditKeyRec {
  uint16_t key;
  MapEditCommand run;  // given the key as its id
};
extern const MapEditCommandRec GameMapEditCommands[];
extern const size_t GameMapEditCommandCount;
extern const MapEditKeyRec GameMapEditKeys[];
extern const size_t GameMapEditKeyCount;

// A version of the loop: its tables and the hooks a program adds. Commands
// and keys are looked up in table order, the first entry of an id or key
// runs; an id no entry has is ignored.
struct MapEditLoopRec {
  void (*buildPanel)(const MapEditState&, MapEditPanelRec*) = GameMapEditPanel;
  void (*registerHelp)(const MapEditState&) = GameMapEditHelp;
  const MapEditCommandRec* commands = GameMapEditCommands;
  size_t commandCount = GameMapEditCommandCount;
  const MapEditKeyRec* keys = GameMapEditKeys;
  size_t keyCount = GameMapEditKeyCount;
  // Run before each change of the map that the editor can undo (the clicks,
  // the fill, the whole-map commands once confirmed, the height key and the
  // clearing of map texts); none in the game.
  void (*beforeMapChange)() = nullptr;
  // Run after the entry steps, and on leaving before the screen is taken
  // down; none in the game.
  void (*onEnter)(MapEditState&) = nullptr;
  void (*onLeave)(MapEditState&) = nullptr;
  // Run on every pass after the poll with the id chosen (-1 none), before
  // it is acted on; it may change the id (-1: ignore it). None in the game.
  int (*afterPoll)(MapEditState&, int id) = nullptr;
  // Run first on every redraw (the editor clears its panel there); none in
  // the game.
  void (*beforeRedraw)(MapEditState&) = nullptr;
  // Whether the minimap is drawn and answers clicks; none: always. The
  // editor's panel holds more than a low screen leaves above the minimap.
  bool (*minimapShown)() = nullptr;
};
// The game's loop: the tables above, no hooks.
extern const MapEditLoopRec GameMapEditLoop;

// The loop in use while one runs is CurrentMapEditLoop (screens/tables.h).
// Runs the loop until the quit command or Esc.
void RunMapEditLoop(const MapEditLoopRec& loop);
void MapEditScreen();

// The pieces of the loop a program's own commands reuse.
// The entry steps: the overrides copied, jungle by Climate, building mode 1,
// the layout, the cursor on 50, 40 (held inside a smaller map), the map
// drawn, the ground cover by season, map texts shown.
void EnterMapEdit(MapEditState& state);
// The ground cover of the season (1 and the summer refinements, 18 winter,
// 36 and the desert refinements).
void SetGroundCoverBySeason();
// True for the seven line tools.
bool IsLineTool(int tool);
// The change hook of the loop in use, when it has one.
void BeforeMapChange();
// The message pane cleared with the colour, made current and its text at x, y.
void MapEditMessage(int colour, int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
// WaitForKey and the key it left, in lower case; consumed.
int MapEditKey();
// A number typed at the prompt on the message pane (-9999 for Esc).
int16_t MapEditAskNumber(const char* prompt);
// The passes after a change by hand: line pieces, water and shores,
// transitions, the cursor kept in view.
void AfterMapChange();
// The overrides of the screen put in place for the generator and the eight
// it used taken back.
void HandOverridesToGenerator(const MapEditState& state);
void TakeOverridesFromGenerator(MapEditState& state);
// "using QX Varn map location ID #%d -> %s \n" at 3, 3 on colour 12.
void ShowLocationLine(const char* prefix);
// The generator screen with the overrides handed over and taken back.
void RunGeneratorFromEdit(MapEditState& state);
// Applies the tool at the cursor as a left or right click does.
void PaintAtCursor(MapEditState& state, bool rightClick);
