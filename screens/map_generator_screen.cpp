/*
 * Lets the player edit the random map generator's variables and builds a map from them, staying in
 * its own loop until it is left. One table of rows drives both drawing and prompting: a picked
 * value returns its row id, the typed number is limited and stored, and a redraw shows the result.
 * The values live in two places, the screen's own record and the generator's globals. An edited
 * global holds at once, while the Arid and Savannah switches reach GenArid and GenSavannah only
 * before a run and on leaving. The record must be filled before the first redraw, which reads it.
 */
#include "screens/map_generator_screen.h"

#include <algorithm>

#include "core/scenario_record.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "saves/slot_lists.h"
#include "screens/help_screen.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "forces/figure_sets.h"
#include "shell/text.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "screens/tables.h"


namespace {

// These share one menu with the variable rows, whose ids start at 8, so a new button must not take
// a number from 8 to 29. Ids 0 and 1 stay free too, since the screen's loop treats everything up
// to 1 as no button.
constexpr int kZoomInId = 2, kZoomOutId = 3, kHelpId = 4, kQuitId = 5, kSaveId = 6, kGenerateId = 7;
constexpr int kLabelX = 2, kValueX = 82, kFirstRowY = 100, kRowPitch = 10;
constexpr int kPromptColour = 12;

// The id ties a row to its cases in RowValue and StoreGeneratorValue. A row without them would
// show 0 and drop whatever is typed for it.
struct RowRec {
  const char* label;
  int16_t id;
  const char* help;
  const char* prompt;
};

// In the order of the screen.
constexpr RowRec kRows[] = {
    {"Urbanisation", kGenRowUrbanisation, "Set Urbanisation Variable", "Enter new Urbanisation level : "},
    {"Hill Density", kGenRowHillDensity, "Set Hill Number variable", "Enter new Hill Number : "},
    {"Max Hill Height", kGenRowMaxHill, "Set Maximum Hill Height", "Enter new Max Hill Height : "},
    {"Hill Base Size", kGenRowHillBase, "Set Hill base Width", "Enter new Hill Base Size : "},
    {"Streams/Marsh", kGenRowStreams, "Set Streams/Marsh Level", "Enter new River/Marsh Level : "},
    {"Tree Level", kGenRowTrees, "Set Maximum Tree level", "Enter new Tree level : "},
    {"Orchard Level", kGenRowOrchards, "Set Maximum Orchard level", "Enter new Orchards level : "},
    {"Grass Level", kGenRowGrass, "Set Grassland level", "Enter new Grassland level : "},
    {"Field Level", kGenRowFields, "Set Fields level", "Enter new Fields level : "},
    {"Rough Level", kGenRowRough, "Set Rough Terrain level", "Enter new Rough Terrain level : "},
    {"Mud Level", kGenRowMud, "Set Mud level. This will produce Earth terrain in desert maps",
     "Enter new MUD level : "},
    {"River Trees", kGenRowRiverTrees, "Set level of Trees built along rivers", "Enter new River Tree level : "},
    {"River Marsh", kGenRowRiverMarsh, "Set level of Marshes built along rivers", "Enter new River Marsh level : "},
    {"River Mud", kGenRowRiverMud, "Set level of Mud built along rivers", "Enter new River Mud level : "},
    {"River Rough", kGenRowRiverRough, "Set level of Rough built along rivers", "Enter new River Rough level : "},
    {"Road Code", kGenRowRoadCode, "Set Road Code variable", "Enter new Road Code : "},
    {"Ter Mod Code", kGenRowTerrainMod, "Set Terrain Modifier variable", "Enter Terrain Mod Code (0..7): "},
    {"Lakes", kGenRowLakes, "Set Lake Modifier variable", "Enter new Lake number  : "},
    {"Marsh", kGenRowMarsh, "Set Marsh Modifier variable", "Enter new Marsh number level : "},
    {"Arid", kGenRowArid, "Set Arid Terrain Modifier variable", "Set Arid Off(0) or On (1) : "},
    {"Savannah", kGenRowSavannah, "Set Savannah Terrain Modifier variable", "Set Savannah Off(0) or On (1) : "},
    {"Season", kGenRowSeason, "Set Season (Desert,Summer,Winter)",
     "Set Season Desert(0) or Summer(1) or Winter(2): "},
};

// The usual level limits: 0..999.
int16_t Level(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, 0, 999)); }
// Levels that may be negative.
int16_t SignedLevel(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, -32768, 999)); }

// The value a row shows.
int RowValue(const GeneratorScreenRec& s, int id) {
  // Each case has to read the same place that StoreGeneratorValue or StoreGeneratorSeason writes,
  // or a typed value would seem to be lost. Season comes from the scenario itself and has no copy
  // here.
  switch (id) {
    case kGenRowUrbanisation: return s.args.urbanisation;
    case kGenRowHillDensity: return s.args.hills;
    case kGenRowMaxHill: return s.args.maxHill;
    case kGenRowHillBase: return s.args.hillBase;
    case kGenRowStreams: return s.args.streams;
    case kGenRowTrees: return s.args.trees;
    case kGenRowOrchards: return GenOrchardLevel;
    case kGenRowGrass: return s.args.grass;
    case kGenRowFields: return GenFieldLevel;
    case kGenRowRough: return s.args.rough;
    case kGenRowMud: return GenMudLevel;
    case kGenRowRiverTrees: return GenRiverTrees;
    case kGenRowRiverMarsh: return GenRiverMarsh;
    case kGenRowRiverMud: return GenRiverMud;
    case kGenRowRiverRough: return GenRiverRough;
    case kGenRowRoadCode: return GenRoadCode;
    case kGenRowTerrainMod: return GenTerrainModCode;
    case kGenRowLakes: return GenLakes;
    case kGenRowMarsh: return GenMarsh;
    case kGenRowArid: return s.arid;
    case kGenRowSavannah: return s.savannah;
    case kGenRowSeason: return gScenario.Season;
    default: return 0;
  }
}

// Values are drawn in yellow, the labels beside them in the usual ink.
void ValueColourHook() { TextColours[1][9] = 14; }

// Written whole each time the screen opens.
GeneratorScreenRec gScreenCopies;

// Builds the panel, its menu and its help texts anew from the current values. The numbers are
// handed to the menu as item text, so a changed value shows only after another call.
void Redraw() {
  GeneratorScreenRec& s = gScreenCopies;
  LayoutScreen();
  UseShapeFile("newbut.shp");
  const void* buttons = CurrentShapeSet();
  SetCurrentPane(kPaneRightPanel);
  FillPane(PaneTable[kPaneRightPanel].pane, 0);
  ButtonStyle = ButtonStyleRec{};
  OpenMenu(&gGeneratorMenu, 110, 330, -1, "");
  const RectRec& info = ScreenLayout[kLayoutInfoLine];
  SetInfoLinePane(info.x0, info.y0, info.x1, info.y1);
  DrawMapView(false, ActiveSide);
  // The panel is selected again after the map has been drawn, because PrintAt takes no pane and
  // the labels below must land here.
  SetCurrentPane(kPaneRightPanel);
  SetFont(GameFonts[kFontLarge]);
  OpenMenu(&gGeneratorMenu, 4, 1, -1, " MAP GENERATOR");
  SetFont(GameFonts[kFontSmall]);
  ClearHelpTexts();
  SetScreenName("MAP GENERATOR");
  AddPictureButtonKey(&gGeneratorMenu, kZoomInId, 4, 20, buttons, 300, '+', "%s", "");
  AddHelpText(kZoomInId, "Zoom the Map\n");
  AddPictureButtonKey(&gGeneratorMenu, kZoomOutId, 36, 20, buttons, 305, '-', "%s", "");
  AddHelpText(kZoomOutId, "Unzoom the Map\n");
  AddPictureButtonKey(&gGeneratorMenu, kQuitId, 68, 20, buttons, 440, 'q', "%s", "");
  AddHelpText(kQuitId, "Quit and return to Map Editor [q]\n");
  AddPictureButtonKey(&gGeneratorMenu, kSaveId, 4, 50, buttons, 445, 's', "%s", "");
  AddHelpText(kSaveId, "Save Map to Disc [s]\n");
  AddPictureButtonKey(&gGeneratorMenu, kGenerateId, 36, 50, buttons, 850, 'g', "%s", "");
  AddHelpText(kGenerateId, "Generate a Random Map using these variables [g]\n");
  AddPictureButtonKey(&gGeneratorMenu, kHelpId, 25, 85, buttons, 20, '?', "Help");
  AddHelpText(kHelpId, "Goto the Help Screen [?]\n");

  const bool winter = gScenario.Season == 2;
  // Winter clears the switches as well as hiding their rows. Otherwise an Arid set in summer would
  // still go into the next run with nothing on the screen to show it.
  if (winter) s.arid = s.savannah = 0;
  int y = kFirstRowY;
  for (const RowRec& row : kRows) {
    // A skipped row takes up no line, so the season row moves up: it stands at 100 + 21 * 10 = 310
    // normally and at 290 in winter.
    if (winter && (row.id == kGenRowArid || row.id == kGenRowSavannah)) continue;
    PrintAt(kLabelX, y, "%s", row.label);
    // ButtonStyle is a global, so it is set to defaults before and after each item. Without the
    // second reset the yellow hook would carry over to whatever is added next.
    ButtonStyle = ButtonStyleRec{};
    ButtonStyle.on = 1;
    ButtonStyle.drawHook = ValueColourHook;
    const int value = RowValue(s, row.id);
    // The two switches print as a bare 0 or 1. Other values are filled up to three digits: 7 shows
    // as 007 and a level of -5 as -005.
    if (row.id == kGenRowArid || row.id == kGenRowSavannah) AddItemAt(row.id, kValueX, y, &gGeneratorMenu, "%d", value);
    else AddItemAt(row.id, kValueX, y, &gGeneratorMenu, "%3.3d", value);
    ButtonStyle = ButtonStyleRec{};
    AddHelpText(row.id, "%s", row.help);
    y += kRowPitch;
  }
  BeginMenu(&gGeneratorMenu);
  DrawMinimap(ActiveSide, false);
}

// The prompt of a row on the message pane; the typed number, 0 when it is
// not one.
int32_t Ask(const char* prompt) {
  FillPane(PaneTable[kPaneMessage].pane, kPromptColour);
  SetCurrentPane(kPaneMessage);
  PrintAt(8, 4, "%s", prompt);
  // Brings the prompt to the screen before the edit begins, as the caller's loop flips the screen
  // only after the answer is in.
  UpdateScreen();
  // The field starts empty instead of offering the old value. An empty answer counts as 0 and is
  // stored like any other number.
  char text[8] = "";
  EditTextAtCursor(kPaneMessage, text, true, 5);
  return TextToLong(text);
}

void CentreOnCursor() { CentreView(CursorHex.col, CursorHex.row, false, ActiveSide); }

}  // namespace

void ResetGeneratorScreenCache() { gScreenCopies = GeneratorScreenRec{}; }

// Numbers out of range are pulled to the nearest limit, not refused: 1500 trees become 999 and -3
// becomes 0. The caller has to redraw to show what was really stored.
void StoreGeneratorValue(GeneratorScreenRec& s, int id, int32_t v) {
  switch (id) {
    case kGenRowUrbanisation: s.args.urbanisation = Level(v); break;
    case kGenRowHillDensity: s.args.hills = Level(v); break;
    case kGenRowMaxHill: s.args.maxHill = static_cast<int16_t>(std::clamp<int32_t>(v, 0, 15)); break;
    // The lower limit is 1 here, so an empty answer gives a base of 1 where the plain levels would
    // give 0.
    case kGenRowHillBase: s.args.hillBase = static_cast<int16_t>(std::clamp<int32_t>(v, 1, 999)); break;
    case kGenRowStreams: s.args.streams = Level(v); break;
    case kGenRowTrees: s.args.trees = Level(v); break;
    case kGenRowOrchards: GenOrchardLevel = Level(v); break;
    case kGenRowGrass: s.args.grass = Level(v); break;
    // Fields and rough are the two rows that keep a negative number: -50 stays -50 here, while a
    // row using Level would store 0.
    case kGenRowFields: GenFieldLevel = SignedLevel(v); break;
    case kGenRowRough: s.args.rough = SignedLevel(v); break;
    case kGenRowMud: GenMudLevel = Level(v); break;
    case kGenRowRiverTrees: GenRiverTrees = Level(v); break;
    case kGenRowRiverMarsh: GenRiverMarsh = Level(v); break;
    case kGenRowRiverMud: GenRiverMud = Level(v); break;
    case kGenRowRiverRough: GenRiverRough = Level(v); break;
    case kGenRowRoadCode: {
      // Taken as unsigned, so -1 is the highest code.
      const uint16_t u = static_cast<uint16_t>(v);
      // Codes 0 to 5 are kept, 6 to 254 become 5, and 255 or more becomes 255. So 9 gives 5, 300
      // gives 255, and -1, which is 65535 as unsigned, gives 255 too.
      GenRoadCode = static_cast<uint8_t>(u >= 255 ? 255 : (u > 5 ? 5 : u));
      break;
    }
    case kGenRowTerrainMod: {
      // Read as unsigned, a negative answer ends at the top of the range: -1 becomes 65535 and is
      // then cut to 7.
      const uint16_t u = static_cast<uint16_t>(v);
      GenTerrainModCode = static_cast<uint8_t>(std::min<uint16_t>(u, 7));
      break;
    }
    case kGenRowLakes: GenLakes = Level(v); break;
    case kGenRowMarsh: GenMarsh = Level(v); break;
    case kGenRowArid:
      // Just the answer 1 switches it on; a 5 counts as off. Arid and Savannah exclude each other,
      // so turning one on clears the other, while turning one off leaves the other as it was.
      s.arid = v == 1 ? 1 : 0;
      if (s.arid) s.savannah = 0;
      break;
    case kGenRowSavannah:
      s.savannah = v == 1 ? 1 : 0;
      if (s.savannah) s.arid = 0;
      break;
    default: break;
  }
}

// Writes straight into the scenario, so the new season stays even when the player quits without
// generating a map.
void StoreGeneratorSeason(int32_t value, int32_t jungle) {
  if (value == 0) {
    gScenario.Season = 0;
    gScenario.Climate = 0;
  } else if (value == 1) {
    gScenario.Season = 1;
    GenJungle = jungle == 1 ? 1 : 0;
    // Climate 3 is how a jungle map is remembered: MapGeneratorScreen sets GenJungle from it at
    // the next opening. Summer with the answer 1 gives 3, with another answer 2.
    gScenario.Climate = jungle == 1 ? 3 : 2;
    SetSideFigureSets();
  } else if (value == 2) {
    gScenario.Season = 2;
    gScenario.Climate = 2;
    // The region code indexes the table, so a code at or past kRegionCount is skipped. The season
    // itself changes all the same.
    if (gScenario.MapRegionCode < kRegionCount) RegionTerrainTable[gScenario.MapRegionCode][kRegionClimate] = 99;
    SetSideFigureSets();
  }
}

// Blocks until the player quits. The run's arguments are loaded anew for the map's region on each
// opening, so numbers left in the record by an earlier visit are replaced.
void MapGeneratorScreen() {
  ClearActiveMenus();
  // The panel is the generator's from here: the minimap the centring below
  // draws would otherwise lie over the buttons of the screen that opened it.
  FillPane(PaneTable[kPaneRightPanel].pane, 0);
  // A fixed starting hex, pulled inside by the clamp when the map is too small to hold it.
  // Everything that centres the view below relies on this cursor.
  CursorHex.col = 50;
  CursorHex.row = 40;
  ClampHexToMap(&CursorHex.col, &CursorHex.row);
  const RectRec& info = ScreenLayout[kLayoutInfoLine];
  SetInfoLinePane(info.x0, info.y0, info.x1, info.y1);
  ClearHelpTexts();
  ViewCellsFromPane(kPaneMapView);
  CentreOnCursor();
  DrawMapView(false, ActiveSide);

  GeneratorScreenRec& s = gScreenCopies;
  GenJungle = gScenario.Climate == 3 ? 1 : 0;
  s.args = LoadRegionVariables(gScenario.MapRegionCode);
  // The switches start from LastGenOverrides, not from GenArid and GenSavannah, which this screen
  // only writes.
  s.arid = LastGenOverrides.GenArid;
  s.savannah = LastGenOverrides.GenSavannah;
  LocUrbanisation = 0;
  LocUrbanisationKept = -1;
  LocRiverCrossing = 0;
  LocSeasonCode = 0;
  LocRoadsideCode = 0;
  LocBeachLanding = 0;

  // Drawn once before the loop, since a pass of the loop redraws the panel only after a command
  // has asked for it.
  Redraw();
  FlipScreen();
  for (;;) {
    ServiceMessages();
    SleepMs(5);
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    if (id == kQuitId || id == kEscapeId) break;
    bool redraw = false;
    // No button was picked, so the mouse or the scroll keys may move the view. Scrolling is tried
    // only when the minimap took no click.
    if (id <= 1) {
      if (MinimapClick(ActiveSide, false)) DrawMapView(false, ActiveSide);
      else if (ScrollView()) DrawMapView(false, ActiveSide);
    } else if (id == kZoomInId) {
      // Levels run from 0 to 5. At either end the level stays as it is, but the view is still
      // centred on the cursor.
      if (MapViewState.zoomLevel < 5) SetZoom(MapViewState.zoomLevel + 1);
      CentreOnCursor();
      DrawMapView(false, ActiveSide);
    } else if (id == kZoomOutId) {
      if (MapViewState.zoomLevel > 0) SetZoom(MapViewState.zoomLevel - 1);
      CentreOnCursor();
      DrawMapView(false, ActiveSide);
    } else if (id == kHelpId) {
      // Palette cycling rests while another screen is up and starts again before the redraw, which
      // is needed because that screen has drawn over this one.
      StopPaletteCycling();
      HelpScreen(5);
      ClearScreen(0);
      StartPaletteCycling();
      redraw = true;
    } else if (id == kSaveId) {
      StopPaletteCycling();
      SaveMapList();
      StartPaletteCycling();
      // Redraw fills only the right panel with the background, so what the save list left on these
      // two panes is wiped here.
      FillPane(PaneTable[kPaneMessage].pane, 0);
      FillPane(PaneTable[kPaneDataOverlay].pane, 0);
      redraw = true;
    } else if (id == kGenerateId) {
      FillPane(PaneTable[kPaneMessage].pane, kPromptColour);
      SetCurrentPane(kPaneMessage);
      PrintAt(3, 3, "Generating map\n");
      // The notice must be shown now: the loop does not flip the screen again until
      // GenerateRandomMap has returned.
      UpdateScreen();
      // The switches are not among the arguments in s.args, so they have to be in their globals
      // before the run starts.
      GenArid = s.arid;
      GenSavannah = s.savannah;
      GenerateRandomMap(s.args);
      CentreOnCursor();
      // Raised by a run alone; typing new values does not set it.
      GeneratorMapChanged = 1;
      redraw = true;
    } else if (id >= kGenRowUrbanisation && id < kGenRowSeason) {
      // The ids do not follow the order of the rows: Road Code has id 9 but stands sixteenth. The
      // row is therefore searched for by id, not used as an index.
      for (const RowRec& row : kRows)
        if (row.id == id) StoreGeneratorValue(s, id, Ask(row.prompt));
      redraw = true;
    } else if (id == kGenRowSeason) {
      // Relies on the season being the last entry of kRows. A row added after it would put the
      // wrong prompt here. The jungle question follows for summer only.
      const int32_t season = Ask(kRows[std::size(kRows) - 1].prompt);
      const int32_t jungle = season == 1 ? Ask("Set Jungle (1) or not (0): ") : 0;
      StoreGeneratorSeason(season, jungle);
      redraw = true;
    }
    // Asked for when a value changed or something covered the panel. Scrolling and zooming repaint
    // just the map view.
    if (redraw) Redraw();
    DrawMinimap(ActiveSide, false);
    FlipScreen();
  }
  FillPane(PaneTable[kPaneMessage].pane, 0);
  // Drops waiting input, so that the key or click that ended this screen does not act on the next
  // one.
  ResetInput();
  CloseMenu(&gGeneratorMenu);
  ClearActiveMenus();
  DrawTiledBackground(0);
  // The switches are handed on even when no map was generated. The numbers in s.args are not; they
  // go no further than a run.
  GenArid = s.arid;
  GenSavannah = s.savannah;
}
