/*
 * Runs the editor's front menu: a loop polls for a chosen id, acts on it and redraws the whole
 * screen only after a choice. Choices of nation, season and date are written straight into
 * gScenario, from which the nation buttons and date are drawn again, while a state record local to
 * the run carries the redraw flag, season button and picture rows. Entry sets fixed starting
 * values and clears the map before the first draw. Editing is handed to EditorMapEditLoop, which
 * returns here.
 */
#include "mapeditor/main_menu.h"

#include <cstring>

#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/nation_tables.h"
#include "screens/nation_pick.h"
#include "location/battle_location.h"
#include "mapeditor/edit_loop.h"
#include "mapeditor/selection.h"
#include "mapeditor/tables.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "saves/slot_lists.h"
#include "screens/colour_schemes.h"
#include "screens/preferences_screen.h"
#include "shell/decor_pictures.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "core/terrain_overlays.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "terrain/fixups.h"
#include "core/hex_map.h"
#include "terrain/line_tiles.h"

namespace {

MenuRec gEditorMenu;

constexpr int kCaptionedButton = 5;  // menubut1.shp
constexpr int kUpArrow = 275, kDownArrow = 280, kDateBox = 292;  // battle.shp
constexpr int kFirstYear = 46, kLastYear = 120;                  // 1946 and 2020

struct EditorButtonRec {
  int id;
  const char* caption;
  int x, y;
  const char* help;
};

// All three share one position, so AddButtons adds just one of them per draw, and a press replaces
// it with the next season's.
const EditorButtonRec kSeasonButtons[] = {
    {kEditorMenuDesert, "Desert", 270, 160,
     "Use Desert Terrain for map Builds-- Press once for Winter, Press twice for Summert"},
    {kEditorMenuSummer, "Summer", 270, 160,
     "Use Summer Terrain for map Builds-- Press once for Desert, Press twice for Winter"},
    {kEditorMenuWinter, "Winter", 270, 160,
     "Use Winter Terrain for map Builds- Press once for Summer, Press twice for Desert"},
};
const EditorButtonRec kCaptionedButtons[] = {
    {kEditorMenuPreferences, "Preferences", 270, 120, "Enter Game Preferences Screen"},
    {kEditorMenuLoadMap, "Load map", 270, 250, "Load an existing map for editing"},
    {kEditorMenuEditMap, "Edit map", 270, 290, "Enter Map Edit Screen"},
    {kEditorMenuExit, "EXIT", 270, 330, "Quit the Map Editor"},
};
struct ArrowButtonRec {
  int id;
  int frame;
  int x, y;
  const char* help;
};
const ArrowButtonRec kDateButtons[] = {
    {kEditorMenuNextMonth, kUpArrow, 252, 202, "Next Month"},
    {kEditorMenuPreviousMonth, kDownArrow, 252, 214, "Previous Month"},
    {kEditorMenuNextDecade, kUpArrow, 371, 202, "Next Decade"},
    {kEditorMenuPreviousDecade, kDownArrow, 371, 214, "Previous Decade"},
    {kEditorMenuNextYear, kUpArrow, 383, 202, "Next Year"},
    {kEditorMenuPreviousYear, kDownArrow, 383, 214, "Previous Year"},
};

// The menu's screen state for one run of the menu.
struct EditorMenuStateRec {
  bool redraw = true;
  bool newPictures = true;
  // Has to agree with the Season that EnterEditorMenu stores: both start at 1 and later change
  // together in ActOnEditorMenu.
  int seasonShown = 1;
  int pictureRows[2] = {0, 1};
};

void AddCaptioned(const EditorButtonRec& b) {
  AddPictureButton(&gEditorMenu, b.id, b.x, b.y, MenuButtonShapes, kCaptionedButton, "%s", b.caption);
  AddHelpText(b.id, "%s", b.help);
}

// Needs the menu open and battle.shp in use: nation and arrow pictures come from the current shape
// set, captioned buttons from MenuButtonShapes.
void AddButtons(const EditorMenuStateRec& st) {
  const void* shapes = CurrentShapeSet();
  AddPictureButton(&gEditorMenu, kEditorMenuNation1, 270, 80, shapes, NationPictureIndex(gScenario.Nation[0], 1), "%s",
                   "");
  AddHelpText(kEditorMenuNation1, "Click here to select a different nation for Player 1");
  AddPictureButton(&gEditorMenu, kEditorMenuNation2, 324, 80, shapes, NationPictureIndex(gScenario.Nation[1], 1), "%s",
                   "");
  AddHelpText(kEditorMenuNation2, "Click here to select a different nation for Player 2");
  SetFont(GameFonts[kFontLarge]);
  AddCaptioned(kCaptionedButtons[0]);
  // Only the button of the season shown exists, in the highlighted colours.
  for (const EditorButtonRec& b : kSeasonButtons) {
    // The season value doubles as the button's offset from kEditorMenuDesert: at 2, the button
    // whose id is kEditorMenuDesert + 2 is added and the others are skipped.
    if (NextEditorSeason(b.id) < 0 || b.id - kEditorMenuDesert != st.seasonShown) continue;
    AddCaptioned(b);
    SetItemDrawHook(&gEditorMenu, b.id, SetColourScheme1);
  }
  for (const ArrowButtonRec& a : kDateButtons) {
    AddPictureButton(&gEditorMenu, a.id, a.x, a.y, shapes, a.frame, "%s", "");
    AddHelpText(a.id, "%s", a.help);
  }
  for (size_t i = 1; i < std::size(kCaptionedButtons); ++i) AddCaptioned(kCaptionedButtons[i]);
  SetFont(GameFonts[kFontSmall]);
}

void PrintDate() {
  const int year = gScenario.Year;
  // A month outside 1..12 is shown as month 1, which keeps the MonthNames index in range; the
  // stored value is left alone.
  const int month = gScenario.Month >= 1 && gScenario.Month <= 12 ? gScenario.Month : 1;
  // Years count from 1900: 99 prints as 1999, and 105 as 2005, the precision in %.2d keeping the
  // leading zero.
  if (year > 99)
    PrintCentred(263, 205, 368, 223, "%s 20%.2d", MonthNames[month], year - 100);
  else
    PrintCentred(263, 205, 365, 223, "%s 19%d", MonthNames[month], year);
}

void DrawEditorMenu(EditorMenuStateRec* st) {
  DrawTiledBackground(0);
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  // Each redraw builds the menu from nothing, so the previous one is closed first and the help
  // texts are cleared before AddButtons registers them again.
  if (IsMenuActive(&gEditorMenu)) CloseMenu(&gEditorMenu);
  ClearActiveMenus();
  ClearHelpTexts();
  SetScreenName("MAIN MENU");
  UseShapeFile("battle.shp");
  const void* shapes = CurrentShapeSet();
  SetCurrentPane(kPaneWholeScreen);
  TextState.background = -1;
  ButtonStyle = ButtonStyleRec{};
  DrawShapeFrame(CurrentPaneHandle(), shapes, 0, 0, 0);
  DrawShapeFrame(CurrentPaneHandle(), shapes, kDateBox, 263, 200);
  SetFont(GameFonts[kFontLarge]);
  PrintAt(220, 50, "ZUV VARN MAP EDITOR V 2.2");
  OpenMenu(&gEditorMenu, 0, 0, -1, "");
  AddButtons(*st);
  AddActiveMenu(&gEditorMenu);
  SetCurrentPane(kPaneWholeScreen);
  SetFont(GameFonts[kFontSmall]);
  PrintDate();
  // The rows are kept across plain redraws, so stepping the date leaves the pictures alone; a
  // season change or a return from another screen asks for new ones.
  if (st->newPictures) {
    st->pictureRows[0] = PickPictureRow();
    st->pictureRows[1] = PickOtherPictureRow(st->pictureRows[0]);
    st->newPictures = false;
  }
  ShowPictureColumn(st->pictureRows[0], 50, 95);
  ShowPictureColumn(st->pictureRows[1], 430, 95);
  SetCurrentPane(kPaneWholeScreen);
  st->redraw = false;
}

void PickNation(int side) {
  // The pick screen's type photos and sheets stay off here, and its boxes
  // sit where the editor's screens keep them.
  TypeButtonLinks.attach = 0;
  TypeButtonLinks.dataSheet = 0;
  InfoPhotoX = 240;
  InfoPhotoY = 40;
  InfoSheetX = 250;
  InfoSheetY = 180;
  gScenario.Nation[side] = static_cast<uint8_t>(NationPickScreen(static_cast<int16_t>(side)));
  ChooseBattleLocation();
}

void OpenPreferences() {
  PreferencesScreen(1, 1);
  // A changed map size takes effect on the map in memory.
  FixWaterAndShores();
  BuildTerrainTransitions();
  ResetMapBorder();
  RelinkLineTiles();
}

// Both ways into the editor, Edit map and a successful load, come through here, so palette cycling
// is stopped before the menu is drawn again.
void EditAndReturn(EditorMenuStateRec* st) {
  EditorMapEditLoop();
  StopPaletteCycling();
  st->newPictures = true;
}

void LoadMapAndEdit(EditorMenuStateRec* st) {
  ShowMapText = 1;
  LocUrbanisation = 0;
  if (LoadMapList()) EditAndReturn(st);
}

// One chosen id; false for EXIT.
bool ActOnEditorMenu(EditorMenuStateRec* st, int id) {
  if (id == kEditorMenuExit) return false;
  // Nothing was chosen in this pass; returning here leaves redraw unset, so an idle menu isn't
  // redrawn.
  if (id < 0) return true;
  if (StepEditorDate(id)) {
  } else if (const int season = NextEditorSeason(id); season >= 0) {
    gScenario.Season = static_cast<uint8_t>(season);
    st->seasonShown = season;
    st->newPictures = true;
  } else {
    switch (id) {
      case kEditorMenuEditMap:
        EditAndReturn(st);
        break;
      case kEditorMenuPreferences:
        OpenPreferences();
        st->newPictures = true;
        break;
      case kEditorMenuNation1:
      case kEditorMenuNation2:
        // The difference is the side, 0 or 1, which relies on consecutive nation ids.
        PickNation(id - kEditorMenuNation1);
        st->newPictures = true;
        break;
      case kEditorMenuLoadMap:
        LoadMapAndEdit(st);
        break;
      default:
        // Esc (9999) and anything else leave the menu where it is.
        break;
    }
  }
  st->redraw = true;
  return true;
}

void EnterEditorMenu() {
  StopPaletteCycling();
  SeedRandomFromClock();
  gScenario.Season = 1;
  ScenarioEditorActive = 1;
  GroundCover = 1;
  GenArid = 0;
  GenSavannah = 0;
  LastGenOverrides.GenSavannah = 0;
  LocFrozenRiver = 0;
  std::memset(gScenario.LocationName, 0, 30);
  ClearMap();
  LocUrbanisation = 0;
  ChooseBattleLocation();
  ClearMapPasteBuffer();
}

}  // namespace

// Applies one date arrow, or returns false with gScenario untouched for another id. Months wrap
// within the same year: December forward gives January without a year step.
bool StepEditorDate(int id) {
  int month = gScenario.Month, year = gScenario.Year;
  switch (id) {
    case kEditorMenuPreviousMonth: month = month <= 1 ? 12 : month - 1; break;
    case kEditorMenuNextMonth: month = month >= 12 ? 1 : month + 1; break;
    case kEditorMenuPreviousDecade: year -= 10; break;
    case kEditorMenuNextDecade: year += 10; break;
    // A year at or before 1946 (an older settings value included) goes round
    // to 2020, as the range's first year does.
    case kEditorMenuPreviousYear: year = year <= kFirstYear ? kLastYear : year - 1; break;
    case kEditorMenuNextYear: year += 1; break;
    default: return false;
  }
  // Overshooting lands on the opposite limit, not on a remainder: 1950 less a decade is 40, which
  // becomes 120, and 2015 plus a decade is 125, which becomes 46. Month steps pass through here
  // too, so they also bring an out-of-range year inside.
  if (year < kFirstYear) year = kLastYear;
  if (year > kLastYear) year = kFirstYear;
  gScenario.Month = static_cast<uint8_t>(month);
  gScenario.Year = static_cast<uint8_t>(year);
  return true;
}

// Gives the season that follows the pressed button, or -1 for an id that is no season button.
// Desert leads to 2, Winter to 1 and Summer to 0, closing the cycle.
int NextEditorSeason(int id) {
  switch (id) {
    case kEditorMenuSummer: return 0;
    case kEditorMenuDesert: return 2;
    case kEditorMenuWinter: return 1;
    default: return -1;
  }
}

void StartMapEditor() {
  ResetMapEditorTables();
  ResetSelectionZone();
}

void EditorMainMenu() {
  EnterEditorMenu();
  EditorMenuStateRec st;
  for (;;) {
    ServiceMessages();
    SleepMs(5);
    // Drawing comes before polling, so the buttons already exist when PollMenus first runs.
    if (st.redraw) DrawEditorMenu(&st);
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    if (!ActOnEditorMenu(&st, id)) break;
    FlipScreen();
  }
  CloseMenu(&gEditorMenu);
  DrawTiledBackground(0);
  UpdateScreen();
}
