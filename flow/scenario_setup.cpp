/*
 * Runs the set-up screen of the scenario editor as a loop: a menu choice changes state and the
 * next pass redraws it. EnterScenarioSetup resets the battle record, both forces and the map;
 * ScenarioSetupScreen then polls the menu and hands each chosen id to ApplyScenarioSetupAction.
 * That function edits gScenario or opens another screen, and usually sets the rebuild flag, on
 * which Rebuild lays out the whole menu again from the globals. The relocate flag, set with a new
 * nation or date, has Rebuild choose a battle location first. Leaving goes through an autosave and
 * a reset of several shared globals.
 */
#include "flow/scenario_setup.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ai/auto_deploy.h"
#include "combat/combat_pacing.h"
#include "combat/strength_icons.h"
#include "flow/battle_setup.h"
#include "screens/flow_prompts.h"
#include "screens/nation_pick.h"
#include "core/scenario_record.h"
#include "flow/service_dates.h"
#include "flow/tables.h"
#include "flow/unit_upkeep.h"
#include "screens/change_units.h"
#include "forces/nation_tables.h"
#include "forces/purchase_engine.h"
#include "screens/purchase_screens.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "location/battle_location.h"
#include "location/location_picker.h"
#include "screens/map_edit_screen.h"
#include "location/side_forces.h"
#include "location/tables.h"
#include "oobfiles/unit_names.h"
#include "platform/window.h"
#include "saves/game_loading.h"
#include "core/data_files.h"
#include "saves/save_container.h"
#include "saves/slot_comments.h"
#include "saves/slot_lists.h"
#include "saves/tables.h"
#include "screens/colour_schemes.h"
#include "screens/deploy_map.h"
#include "screens/map_edge_staging.h"
#include "combat/opfire_filters.h"
#include "screens/preferences_screen.h"
#include "screens/tables.h"
#include "shell/info_line.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/random.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "forces/figure_sets.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "shell/waits.h"
#include "terrain/generator_state.h"
#include "core/hex_map.h"
#include "terrain/map_generator.h"

namespace {

// battle.shp frames of the screen; the map and timed-objective buttons come
// from menubut1.shp.
constexpr int kBackdropFrame = 0, kCaptionedFrame = 8, kTextButtonFrame = 258;
constexpr int kUpArrowFrame = 275, kDownArrowFrame = 280;
constexpr int kVisibilityFrame = 274, kDateFrame = 292;
constexpr int kMapButtonFrame = 40;

// Rows of gLoc that hold the entrenchments, both ends included: 2221..3220 is 1000 rows.
constexpr int kEntrenchmentFirst = 2221, kEntrenchmentLast = 3220;
// Counts the closing zero. NameLocation clears and copies this many bytes, so LocationName in the
// record must be at least this long.
constexpr int kLocationNameBytes = 30;

// Indexed by the result of BattleTypeOfMissions. The type ids, the rows of BattleTypeMissions and
// the help texts in DrawBattleType follow the same order, so a change to one order must be made in
// all of them.
const char* const kBattleTypeTexts[kBattleTypes] = {"PLAYER 2 ASSAULTS PLAYER 1", "PLAYER 2 ADVANCES",
                                                   "MEETING ENGAGEMENT", "PLAYER 1 ADVANCES",
                                                   "PLAYER 1 ASSAULTS PLAYER 2"};
// Left edges of the five click areas and one closing edge. Area t spans kTypeAreaX[t] to
// kTypeAreaX[t + 1] - 1: the middle one (t = 2) is 297..330, the last 367..398.
constexpr int kTypeAreaX[kBattleTypes + 1] = {228, 263, 297, 331, 367, 399};

// The switches the location picker leaves for the generator, cleared; the
// urbanisation as given.
void ClearMapCharacter(int16_t urbanisation) {
  LocUrbanisation = urbanisation;
  LocUrbanisationKept = -1;
  GenArid = GenSavannah = 0;
  LocFrozenRiver = 0;
  LocFallowFields = LocNoPaddies = 0;
  LocSeasonCode = 0;
  LocRoadsideCode = 0;
  RailwayChance = 0;
  AltBuildingStyle = 0;
}

// A winter map takes none of the dry or tropical switches a location left.
void ClearWinterCharacter() {
  // Unlike ClearMapCharacter, this leaves LocUrbanisation, RailwayChance and AltBuildingStyle as
  // they are, so a winter map keeps that much of its location.
  GenArid = GenSavannah = 0;
  LocFrozenRiver = 0;
  LocFallowFields = LocNoPaddies = 0;
  LocSeasonCode = 0;
  LocRoadsideCode = 0;
}

// The switches are cleared before the choice because the picker leaves its own values in them;
// clearing them afterwards would wipe out what it chose.
void Relocate() {
  ClearMapCharacter(-1);
  ChooseBattleLocation();
  UpdateMapEdges();
}

// Puts the down arrow 12 pixels below the up arrow. The help goes through "%s" so that a percent
// sign in it is not read as a format.
void AddArrowPair(const void* shapes, int upId, int downId, int x, int y, const char* upHelp, const char* downHelp) {
  AddPictureButton(&gScenarioMenu, upId, x, y, shapes, kUpArrowFrame, "%s", "");
  AddPictureButton(&gScenarioMenu, downId, x, y + 12, shapes, kDownArrowFrame, "%s", "");
  AddHelpText(upId, "%s", upHelp);
  AddHelpText(downId, "%s", downHelp);
}

// The caption and help are passed as arguments to "%s", never as the format itself. This matters
// for NAME, whose help contains text the user typed.
void AddCaptioned(const void* shapes, int id, int x, int y, int frame, MenuHook scheme, const char* caption,
                  const char* help) {
  AddPictureButton(&gScenarioMenu, id, x, y, shapes, frame, "%s", caption);
  SetItemDrawHook(&gScenarioMenu, id, scheme);
  AddHelpText(id, "%s", help);
}

void DrawPlayers(const void* shapes, const ScenarioSetupStateRec& st) {
  for (int player = 0; player < 2; ++player) {
    const int id = kScenarioPlayer1Flag + player;
    AddPictureButton(&gScenarioMenu, id, player == 0 ? 233 : 360, 310, shapes,
                     NationPictureIndex(gScenario.Nation[player], 1), "%s", "");
    AddHelpText(id, "Set player %d nationality (%s)", player + 1, SideNationName(player));
  }
  // The latched flag shows whose nation the next choice from the flag grid will set. The mask
  // keeps the id on one of the two player flags.
  const int selected = kScenarioPlayer1Flag + (st.selectedPlayer & 1);
  SetItemState(&gScenarioMenu, selected, kItemPressed);
  SetItemLatched(&gScenarioMenu, selected, 1);
  // HomeEdge[0] alone decides both labels: at 0 player 1 is on the left and player 2 on the right.
  // Swapping the sides exchanges the two HomeEdge entries and so turns both labels round.
  const bool leftFirst = gScenario.HomeEdge[0] == 0;
  PrintAt(230, 340, leftFirst ? "PLAYER 1 (LEFT)" : "PLAYER 1 (RIGHT)");
  PrintAt(326, 340, leftFirst ? "PLAYER 2 (RIGHT)" : "PLAYER 2 (LEFT)");
}

void DrawForceButtons(const void* shapes) {
  struct Row {
    int id, x, y;
    const char *caption, *help;
  };
  // The two ids of each kind must stay consecutive, player 1 first, because
  // ApplyScenarioSetupAction gets the side by subtraction: kScenarioDeploy2 - kScenarioDeploy1 =
  // 1.
  const Row rows[] = {
      {kScenarioBuy1, 233, 350, "BUY", "Buy Units for Player 1"},
      {kScenarioBuy2, 332, 350, "BUY", "Buy Units for Player 2"},
      {kScenarioDeploy1, 233, 385, "DEPLOY", "Deploy Units for Player 1"},
      {kScenarioDeploy2, 332, 385, "DEPLOY", "Deploy Units for Player 2"},
      {kScenarioAuto1, 233, 420, "AUTO", "Auto-Deploy Units for Player 1"},
      {kScenarioAuto2, 332, 420, "AUTO", "Auto-Deploy Units for Player 2"},
  };
  for (const Row& r : rows) AddCaptioned(shapes, r.id, r.x, r.y, kTextButtonFrame, SetColourScheme1, r.caption, r.help);
}

void DrawTerrainAndMap(const void* shapes) {
  static const char* const kSeasonCaption[3] = {"Desert", "Summer", "Winter"};
  static const char* const kSeasonHelp[3] = {
      "Use Desert Terrain for map Builds-- Press once for Winter, Press twice for Summer",
      "Use Summer Terrain for map Builds-- Press once for Desert, Press twice for Winter",
      "Use Winter Terrain for map Builds- Press once for Summer, Press twice for Desert"};
  // The clamp keeps the index inside the three captions whatever byte the record carries. The
  // button's id follows the season too: Season 1 adds kScenarioSummer (1601), and NextSeason reads
  // from that id which season is being left.
  const int season = std::clamp<int>(gScenario.Season, 0, 2);
  AddCaptioned(shapes, kScenarioDesert + season, 52, 340, kTextButtonFrame, SetColourScheme1, kSeasonCaption[season],
               kSeasonHelp[season]);
  // These three buttons take their frame from another shape set, so kMapButtonFrame is only
  // meaningful together with mapShapes.
  const void* mapShapes = MenuButtonShapes;
  AddCaptioned(mapShapes, kScenarioCustomMap, 50, 280, kMapButtonFrame, SetColourScheme1, "CUSTOM", "Load a saved Map");
  AddCaptioned(mapShapes, kScenarioRandomMap, 50, 295, kMapButtonFrame, SetColourScheme1, "RANDOM",
               "Let the Computer Generate a Random Map");
  AddCaptioned(mapShapes, kScenarioEditMap, 50, 310, kMapButtonFrame, SetColourScheme1, "EDIT",
               "Go to the Map Editor and Build a Map");
  AddTimedObjectivesButton(&gScenarioMenu, kScenarioTimedObjectives, 440, 270);
  AddPictureButton(&gScenarioMenu, kScenarioMapSize, 132, 340, shapes, kTextButtonFrame, "%dx%d", gMaxY, gMaxX);
  AddHelpText(kScenarioMapSize, "MAP SIZE = %d High by %d Wide.  Press to change these numbers in Preferences.",
              gMaxY, gMaxX);
}

void DrawScenarioButtons(const void* shapes) {
  AddCaptioned(shapes, kScenarioLoad, 132, 385, kTextButtonFrame, SetColourScheme1, "Load", "Load a Scenario File");
  AddCaptioned(shapes, kScenarioSave, 132, 420, kTextButtonFrame, SetColourScheme1, "Save", "Save a Scenario File");
  // The lock decides which button stands at 52,420: Tourney while the sides are locked, Swap while
  // they are free. ApplyScenarioSetupAction tests the lock again for both ids.
  if (MapSidesFixed) {
    AddCaptioned(shapes, kScenarioSidesLock, 52, 385, kTextButtonFrame, SetColourScheme1, "Locked",
                 "Scenario Map Sides are LOCKED - press to allow exchange");
    AddCaptioned(shapes, kScenarioTourney, 52, 420, kTextButtonFrame, SetColourScheme1, "Tourney",
                 "Save this scenario as a Tournament Game Scenario");
  } else {
    AddCaptioned(shapes, kScenarioSidesLock, 52, 385, kTextButtonFrame, SetColourScheme1, "Free",
                 "Scenario Map Sides are UNLOCKED - press to LOCK map sides");
    AddCaptioned(shapes, kScenarioSwapSides, 52, 420, kTextButtonFrame, SetColourScheme1, "Swap",
                 "Exchange player map sides for the scenario");
  }
  char nameHelp[80];
  // The precision stops the read after the 30 bytes of the name, so the text is at most 56
  // characters and fits the buffer.
  std::snprintf(nameHelp, sizeof nameHelp, "Name battle location (= %.30s)\n", gScenario.LocationName);
  AddCaptioned(shapes, kScenarioName, 440, 350, kCaptionedFrame, SetColourScheme4, "NAME", nameHelp);
  AddCaptioned(shapes, kScenarioPreferences, 440, 385, kCaptionedFrame, SetColourScheme4, "PREFERENCES",
               "Go to the Preference Menu");
  AddCaptioned(shapes, kScenarioExit, 440, 420, kCaptionedFrame, SetColourScheme4, "EXIT", "Cancel this battle");
}

void DrawDateAndVisibility(const void* shapes, const ScenarioSetupStateRec& st) {
  const PaneRec* screen = PaneTable[kPaneWholeScreen].pane;
  AddArrowPair(shapes, kScenarioNextMonth, kScenarioPreviousMonth, 432, 302, "Next Month", "Previous Month");
  AddArrowPair(shapes, kScenarioNextDecade, kScenarioPreviousDecade, 551, 302, "Next Decade", "Previous Decade");
  AddArrowPair(shapes, kScenarioNextYear, kScenarioPreviousYear, 563, 302, "Next Year", "Previous Year");
  char up[60], down[60];
  std::snprintf(up, sizeof up, "visibility is %d, press to increase", gScenario.Visibility);
  std::snprintf(down, sizeof down, "visibility is %d, press to decrease", gScenario.Visibility);
  AddArrowPair(shapes, kScenarioVisibilityUp, kScenarioVisibilityDown, 324, 312, up, down);
  PrintAt(55, 330, "TERRAIN TYPE");
  PrintAt(119, 270, "MAP");
  PrintAt(152, 330, "MAP SIZE");
  PrintAt(145, 375, "SCENARIO");
  PrintAt(473, 288, "BATTLE DATE");
  PrintAt(64, 375, "MAP SIDES");
  PrintAt(292, 300, "VISIBILITY");
  DrawShapeFrame(screen, shapes, kDateFrame, 443, 300);
  // Keeps the index into MonthNames within 1..12.
  const int month = std::clamp<int>(gScenario.Month, 1, 12);
  // Years count from 1900: 75 prints as 1975 and 105 as 2005, where "%.2d" supplies the zero of
  // 05.
  if (gScenario.Year < 100) PrintCentred(443, 305, 545, 323, "%s 19%d", MonthNames[month], gScenario.Year);
  else PrintCentred(443, 305, 548, 323, "%s 20%.2d", MonthNames[month], gScenario.Year - 100);
  // While a scenario is loaded its comment is read again on each rebuild, since ScenarioComment is
  // a shared buffer that other code, such as the autosave, overwrites.
  if (st.loadedSlot >= 0) {
    PrintAt(440, 330, "Scenario Loaded: %3.3d", st.loadedSlot);
    ReadScenarioComment(st.loadedSlot);
    PrintAt(440, 340, "%.30s", ScenarioComment);
  }
  DrawShapeFrame(screen, shapes, kVisibilityFrame, 293, 310);
  PrintCentred(292, 319, 322, 328, "%d", gScenario.Visibility);
}

void DrawBattleType(const void* shapes) {
  // The battle type is not stored but worked back from the two missions, so it needs no field of
  // its own in the record. It must be 0..4: it indexes the texts and, plus 1, picks frame 1..5,
  // frame 0 being the backdrop.
  const int type = BattleTypeOfMissions();
  PrintCentred(225, 251, 411, 261, "%s", kBattleTypeTexts[type]);
  DrawShapeFrame(PaneTable[kPaneWholeScreen].pane, shapes, type + 1, 233, 268);
  for (int t = 0; t < kBattleTypes; ++t)
    AddAreaItem(&gScenarioMenu, kScenarioTypeFirst + t, kTypeAreaX[t], 280, kTypeAreaX[t + 1] - 1, 310);
  const char* p1 = SideNationName(0);
  const char* p2 = SideNationName(1);
  AddHelpText(kScenarioTypeFirst, "%s Assaults %s", p2, p1);
  AddHelpText(kScenarioTypeFirst + 1, "%s Advances vs %s", p2, p1);
  AddHelpText(kScenarioTypeFirst + 2, "Meeting Engagement between %s and %s", p1, p2);
  AddHelpText(kScenarioTypeFirst + 3, "%s Advances vs %s", p1, p2);
  AddHelpText(kScenarioTypeFirst + 4, "%s Assaults %s", p1, p2);
}

// Builds the menu from nothing and clears both request flags at the end, so several changes before
// a pass cost one redraw. Drawing reads the globals directly; an action only has to store its
// value and ask for a rebuild.
void Rebuild(ScenarioSetupStateRec& st) {
  SeedRandomFromClock();
  // Player 2 is the computer on this screen, whatever a loaded scenario held.
  PlayerControl = kControlSide1Computer;
  SetComputerSide1();
  StopPaletteCycling();
  BeginFlowScreen("battle.shp");
  SetScreenName(ScenarioEditorActive ? "SCENARIO EDITOR" : "SCENARIO SET-UP");
  // Done before any button is drawn, so that the screen shows the state after the new choice of
  // location.
  if (st.relocate) Relocate();
  const void* shapes = CurrentShapeSet();
  DrawShapeFrame(PaneTable[kPaneWholeScreen].pane, shapes, kBackdropFrame, 0, 0);
  // A font stays in force until the next SetFont, so the order of the calls below also decides
  // text size: the scenario buttons come last because they use the large font.
  SetFont(GameFonts[kFontNormal]);
  OpenMenu(&gScenarioMenu, 110, 330, -1, "");
  AddNationFlagGrid(&gScenarioMenu, shapes);
  DrawPlayers(shapes, st);
  DrawForceButtons(shapes);
  DrawTerrainAndMap(shapes);
  DrawDateAndVisibility(shapes, st);
  DrawBattleType(shapes);
  SetFont(GameFonts[kFontLarge]);
  DrawScenarioButtons(shapes);
  SetFont(GameFonts[kFontSmall]);
  AddActiveMenu(&gScenarioMenu);
  UpdatePane(kPaneWholeScreen);
  st.rebuild = false;
  st.relocate = false;
  SelectCursor(MouseShapes, 0);
}

// Opens the purchase screen for one side. gMineBuy starts at 0 on each visit and is added to
// gMineBuy2[side] afterwards, so visits that leave 3 and then 2 in it give a total of 5.
void Buy(int side) {
  gSpent = 0;
  gMineBuy = 0;
  gAllowed = 65000;
  RestoreInfoLine();
  // Only a side without units gets its headquarters here; on a later visit the units already
  // bought make the test fail, so it is not bought twice.
  if (FirstUnitOfSide(side) < 0) BuyHeadquarters(side);
  // Copied again at each purchase because a flag may have changed the nation since the screen was
  // entered.
  HomeNation[side] = gScenario.Nation[side];
  CapturedPurchaseOn = 0;
  // Set only for the length of the purchase screen and cleared below whether or not that screen
  // returns true.
  PurchaseExitHidden = 1;
  if (PurchaseScreen(side)) {
    PlaceUnitsAtMapEdge(side);
    SetForceVisibility(0);
    gMoney = 100;
  }
  gMineBuy2[side] = static_cast<int16_t>(gMineBuy2[side] + gMineBuy);
  PurchaseExitHidden = 0;
  DrawTiledBackground(0);
}

// Serves both DEPLOY and AUTO. The automatic case merely runs AutoDeploySide first, then opens the
// same map screen, so the player ends on the deployment map either way.
void Deploy(int side, bool automatic) {
  // A side without troops gets a message for one second and no map. The caller still asks for a
  // rebuild, which redraws the screen afterwards.
  if (RecountUnits(side) < 1) {
    FillPane(PaneTable[kPaneInfoLine].pane, 15);
    SetCurrentPane(kPaneInfoLine);
    PrintAt(8, 4, "You cannot deploy this player until you buy him some troops!");
    UpdateScreen();
    WaitMs(1000);
    return;
  }
  SetSideFigureSets();
  // Refreshes the icons of both sides' units, not just those being deployed. The second bound
  // keeps r inside the unit tables should the count exceed kUnitRows.
  for (int r = 0; r < gUnitRowCount && r < kUnitRows; ++r) {
    SetUnitIcon(gUnit[r].side, r);
    SetStrengthIcon(r);
  }
  if (automatic) AutoDeploySide(side);
  RestoreInfoLine();
  DeployMapScreen(side);
  DrawTiledBackground(0);
}

void RandomMap(const ScenarioSetupStateRec& st) {
  ClearMapCharacter(0);
  ChooseBattleLocation();
  UpdateMapEdges();
  gWideRiver = 0;
  gBeach = 0;
  // Has to follow ChooseBattleLocation, which may set these switches again, and come before
  // GenerateMapForRegion, which builds the map.
  if (st.terrainShown == 2) ClearWinterCharacter();
  GenerateMapForRegion(0);
  // Objectives placed on the previous map have no meaning on the new one, so they are emptied once
  // it is built.
  ClearScenarioObjectives();
}

// Everything here depends on the list screen returning true: a cancelled load keeps the earlier
// loadedSlot and lock. A loaded scenario starts with its sides locked, which brings up Tourney in
// place of Swap.
void LoadScenario(ScenarioSetupStateRec& st) {
  int slot = -1;
  if (ScenarioListScreen(&slot)) {
    PrepareUnitsForPlay();
    SetForceVisibility(0);
    ShowMapText = 1;
    MapSidesFixed = 1;
    ResetMapBorder();
    gScenario.IsScenario = 1;
    st.loadedSlot = slot;
  }
  DrawTiledBackground(0);
}

void SaveScenario(bool tournament) {
  PrepareScenarioSave();
  if (tournament) {
    TournamentSaveList();
    SetForceVisibility(0);
  } else {
    ScenarioSaveList();
  }
  DrawTiledBackground(0);
}

// The old name is wiped before the prompt appears, so entering nothing leaves the location without
// a name.
void NameLocation() {
  FillPane(PaneTable[kPaneInfoLine].pane, 12);
  std::memset(gScenario.LocationName, 0, kLocationNameBytes);
  SetCurrentPane(kPaneInfoLine);
  PrintAt(8, 4, "Location Name >");
  UpdateScreen();
  // Starts zeroed so that the fixed-length copy below puts zeros, not stray bytes, after a short
  // name.
  char text[kLocationNameBytes + 90] = {};
  // A name of at most 29 characters: the 30 bytes keep their zero.
  EditTextAtCursor(kPaneInfoLine, text, true, kLocationNameBytes);
  std::memcpy(gScenario.LocationName, text, kLocationNameBytes);
  gScenario.LocationName[kLocationNameBytes - 1] = 0;
}

void NextSeason(ScenarioSetupStateRec& st, int id) {
  static const uint8_t kNext[3] = {2, 0, 1};  // desert -> winter -> summer -> desert
  // The id names the season the button showed when pressed, not the one wanted: kScenarioSummer
  // gives index 1601 - 1600 = 1 and so Season 0, desert. Only the three season ids are valid here.
  gScenario.Season = kNext[id - kScenarioDesert];
  SetSideFigureSets();
  // RANDOM and EDIT test this copy for winter, while the button is drawn from gScenario.Season.
  st.terrainShown = gScenario.Season;
}

}  // namespace

// Writes the same byte to two separate ranges of gLoc, the unit rows from 0 and the entrenchment
// rows; rows outside both keep their value.
void SetForceVisibility(uint8_t hidden) {
  for (int r = 0; r < kUnitRows; ++r) gLoc[r].hidden = hidden;
  for (int r = kEntrenchmentFirst; r <= kEntrenchmentLast; ++r) gLoc[r].hidden = hidden;
}

void ResetEditorBattleOptions() {
  UseStoredMap = 0;
  LightCondition = 5;
  WaterCondition = 0;
  WideRiverRandomCourse = 0;
  LocRiverCrossing = 0;
  LocBeachLanding = 0;
}

void ClearScenarioObjectives() {
  for (int i = 0; i < kLocVictoryFlags; ++i) {
    // 222 lies beyond the largest map, 160 by 200, so an emptied objective cannot coincide with a
    // real hex.
    gScenario.VictoryHexColumn[i] = 222;
    gScenario.VictoryHexRow[i] = 222;
    gScenario.VictoryHexValue[i] = 0;
    gScenario.VictoryHexOwner[i] = 2;
    SetObjectHex(kLocVictoryFlagFirst + i, 0, 0);
  }
}

// Only the month wraps, the year stays: December plus 1 is 13 and becomes January of the same
// year. A result outside either nation's period is then moved to the first common month after a
// forward step, or the last after a backward one.
void StepScenarioMonth(int delta) {
  int month = gScenario.Month + delta;
  if (month < 1) month = 12;
  if (month > 12) month = 1;
  gScenario.Month = static_cast<uint8_t>(month);
  FitMonthToNations(delta > 0);
}

// Overshooting jumps to the other end and drops the remainder: 115 + 10 = 125 becomes 46, and 50 -
// 10 = 40 becomes 120. Working in int keeps the test ahead of the narrowing to a byte.
void StepScenarioYear(int delta) {
  int year = gScenario.Year + delta;
  if (year < 46) year = 120;
  if (year > 120) year = 46;
  gScenario.Year = static_cast<uint8_t>(year);
  FitDateToNations(delta > 0);
}

// Changes the live record, not a copy, so turn, phase and the hidden bytes keep these values after
// the save. Both save buttons and the autosave call it before anything is written.
void PrepareScenarioSave() {
  SetForceVisibility(1);
  gScenario.CurrentTurn = 0;
  gScenario.ReservedFlag472 = 0;
  gScenario.Phase = kPhaseSide0Turn;
  gScenario.IsScenario = 1;
}

void EnterScenarioSetup(ScenarioSetupStateRec* st) {
  *st = ScenarioSetupStateRec{};
  LayoutScreen();
  // Loaded games carry the preference words too: the map stays inside the
  // tables whatever they hold.
  gMaxX = std::clamp<int32_t>(gPref[kPrefMapWidth], 20, kMapColumns);
  gMaxY = std::clamp<int32_t>(gPref[kPrefMapHeight], 20, kMapRows);
  ClearActiveMenus();
  MapSidesFixed = 0;
  EntryTurn = 1;
  BombardmentTurn = 0;
  ShowMapText = 1;
  // Read before the fixed mission, visibility, season and turn values below, so that those stand
  // whatever the settings held.
  ReadGameSettings();
  gScenario.WindDirection = static_cast<uint8_t>(RandomBelow(6));
  gScenario.Mission[0] = gScenario.Mission[1] = kMissionAdvance;
  gScenario.Visibility = 70;
  ResetEditorBattleOptions();
  PlayerControl = kControlBothComputer;
  SetComputerSide1();
  for (int side = 0; side < 2; ++side) {
    ClearSideFormations(side);
    ClearSideUnits(side);
  }
  gMineBuy2[0] = gMineBuy2[1] = 0;
  gScenario.IsScenario = 1;
  for (int i = 0; i < kLocVictoryFlags; ++i) gScenario.VictoryHexColumn[i] = gScenario.VictoryHexRow[i] = 0;
  ResetInput();
  GroundCover = 1;
  gScenario.Season = 1;
  gScenario.TurnCount = 27;
  // Cleared before ChooseBattleLocation for the same reason as in Relocate.
  ClearMapCharacter(0);
  gScenario.TimedObjectiveValue = 0;
  gScenario.SideScore[0] = gScenario.SideScore[1] = 0;
  ChooseBattleLocation();
  UpdateMapEdges();
  st->terrainShown = gScenario.Season;
  std::memset(gScenario.LocationName, 0, kLocationNameBytes);
  ClearMap();
  // Both sides start with their own nation as home nation; Buy renews the entry of its side.
  for (int side = 0; side < 2; ++side) HomeNation[side] = gScenario.Nation[side];
  CapturedPurchaseOn = 0;
  DrawTiledBackground(0);
  // With false, a date outside either nation's period goes to the earlier of their two last dates.
  FitDateToNations(false);
  ResetAllOpFireFilters();
}

// Leaving the switch by break asks for a rebuild, returning leaves the screen as it is. A new
// action that changes anything shown must therefore break. The flag and battle type ids are ranges
// and are handled before the switch.
void ApplyScenarioSetupAction(ScenarioSetupStateRec* st, int id) {
  if (id >= kFirstFlagId && id <= kLastFlagId) {
    gScenario.Nation[st->selectedPlayer & 1] = static_cast<uint8_t>(NationGridCode(id));
    // A new nation may belong to another part of the world, so the location is chosen again; a new
    // battle type below needs only the redraw.
    st->rebuild = st->relocate = true;
    return;
  }
  if (id >= kScenarioTypeFirst && id <= kScenarioTypeLast) {
    gScenario.Mission[0] = BattleTypeMissions[id - kScenarioTypeFirst][0];
    gScenario.Mission[1] = BattleTypeMissions[id - kScenarioTypeFirst][1];
    st->rebuild = true;
    return;
  }
  switch (id) {
    case kScenarioPlayer1Flag:
    case kScenarioPlayer2Flag: st->selectedPlayer = id - kScenarioPlayer1Flag; break;
    case kScenarioBuy1:
    case kScenarioBuy2: Buy(id - kScenarioBuy1); break;
    case kScenarioDeploy1:
    case kScenarioDeploy2: Deploy(id - kScenarioDeploy1, false); break;
    case kScenarioAuto1:
    case kScenarioAuto2: Deploy(id - kScenarioAuto1, true); break;
    case kScenarioDesert:
    case kScenarioSummer:
    case kScenarioWinter: NextSeason(*st, id); break;
    case kScenarioCustomMap:
      LoadMapList();
      ShowMapText = 1;
      break;
    case kScenarioRandomMap: RandomMap(*st); break;
    case kScenarioEditMap:
      if (st->terrainShown == 2) ClearWinterCharacter();
      MapEditScreen();
      break;
    case kScenarioTimedObjectives:
      // Cycles in steps of 3: 0, 3, up to 30, and then back to 0, because 33 would pass the limit.
      gScenario.TimedObjectiveValue =
          static_cast<uint8_t>(gScenario.TimedObjectiveValue + 3 > 30 ? 0 : gScenario.TimedObjectiveValue + 3);
      break;
    case kScenarioMapSize:
    case kScenarioPreferences: PreferencesScreen(1, 1); break;
    case kScenarioLoad: LoadScenario(*st); break;
    case kScenarioSave: SaveScenario(false); break;
    case kScenarioTourney:
      if (!MapSidesFixed) return;
      SaveScenario(true);
      break;
    case kScenarioSidesLock: MapSidesFixed = MapSidesFixed ? 0 : 1; break;
    case kScenarioSwapSides:
      if (MapSidesFixed) return;
      std::swap(gScenario.HomeEdge[0], gScenario.HomeEdge[1]);
      // Swapping locks the sides at once, so the next redraw shows Tourney where Swap was, and
      // another swap needs the lock opened first.
      MapSidesFixed = 1;
      break;
    case kScenarioName: NameLocation(); break;
    case kScenarioExit:
      // Returns without asking for a rebuild, since the loop ends after this pass.
      st->leave = true;
      return;
    case kScenarioNextMonth:
    case kScenarioPreviousMonth:
      StepScenarioMonth(id == kScenarioNextMonth ? 1 : -1);
      st->relocate = true;
      break;
    case kScenarioNextYear:
    case kScenarioPreviousYear:
    case kScenarioNextDecade:
    case kScenarioPreviousDecade: {
      const int step = id == kScenarioNextYear ? 1 : id == kScenarioPreviousYear ? -1 : id == kScenarioNextDecade ? 10 : -10;
      StepScenarioYear(step);
      st->relocate = true;
      break;
    }
    case kScenarioVisibilityUp:
      // Tested before the step, so the last increase is 89 to 90; the decrease below stops at 1.
      if (gScenario.Visibility <= 89) ++gScenario.Visibility;
      break;
    case kScenarioVisibilityDown:
      if (gScenario.Visibility != 1) --gScenario.Visibility;
      break;
    default: return;
  }
  st->rebuild = true;
}

// The order matters: the record is prepared and written first, and only then are the menu closed
// and the globals reset, so the file holds the scenario as it was on the screen.
void AutoSaveAndLeaveScenarioSetup() {
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  const int pane = AllocPane(dx + 170, dy + 5, dx + 470, dy + 19);
  // If no pane can be had, only the notice is skipped; the save still takes place.
  if (pane >= 0) {
    FillPane(PaneTable[pane].pane, 12);
    SetCurrentPane(pane);
    FramePane(pane, 14);
    // The colour table is shared, so the entry is borrowed for this one line of text and then put
    // back.
    const uint8_t ink = TextColours[0][9];
    TextColours[0][9] = 11;
    PrintCentred(1, 1, 260, 12, "Backing up Scenario to Auto-Save Slot no. 999");
    TextColours[0][9] = ink;
    UpdateScreen();
    BattleSpeedPause();
    InputState.lastKey = 0;
    FreePane(pane);
  }
  PrepareScenarioSave();
  std::memset(ScenarioComment, 0, sizeof ScenarioComment);
  std::snprintf(ScenarioComment, sizeof ScenarioComment, "%s", "AUTOSAVED SCENARIO");
  // A failed write shows a box but does not keep the user on the screen; the steps below run in
  // both cases.
  if (WriteSaveFile(kSaveKindScenario, kAutoSaveScenarioSlot, 0, nullptr))
    WriteScenarioComment(kAutoSaveScenarioSlot);
  else
    ShowSaveFailureBox();
  CloseMenu(&gScenarioMenu);
  ResetInput();
  ClearActiveMenus();
  SetCurrentPane(kPaneWholeScreen);
  KeepPlayerControl();
  MapSidesFixed = 0;
  // Cleared only after the write, because PrepareScenarioSave set it for the saved record.
  gScenario.IsScenario = 0;
  DrawTiledBackground(0);
  gMaxY = 200;
}

// The state starts with rebuild set, so the first pass builds the menu before PollMenus reads it.
// A negative id means that nothing was chosen, and the short sleep keeps the loop from taking a
// whole processor.
void ScenarioSetupScreen() {
  ScenarioSetupStateRec st;
  EnterScenarioSetup(&st);
  while (!st.leave) {
    ServiceMessages();
    SleepMs(5);
    if (st.rebuild) Rebuild(st);
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    if (id >= 0) ApplyScenarioSetupAction(&st, id);
    FlipScreen();
  }
  AutoSaveAndLeaveScenarioSetup();
}
