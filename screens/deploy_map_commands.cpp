// The deploy map screen's buttons and keys.
#include <cstdio>
#include <cstring>

#include "ai/computer_side.h"
#include "ai/deployment_helpers.h"
#include "ai/landing_craft.h"
#include "movement/occupancy.h"
#include "combat/spotting.h"
#include "combat/strength_icons.h"
#include "screens/setup_menus.h"
#include "core/scenario_record.h"
#include "screens/objective_edit.h"
#include "flow/tables.h"
#include "flow/unit_upkeep.h"
#include "screens/change_units.h"
#include "forces/passengers.h"
#include "forces/purchase_engine.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "location/battle_location.h"
#include "location/tables.h"
#include "terrain/victory_hexes.h"
#include "movement/entry_cost.h"
#include "movement/reinforcements.h"
#include "platform/window.h"
#include "core/game_records.h"
#include "saves/save_container.h"
#include "saves/slot_lists.h"
#include "saves/tables.h"
#include "screens/tables.h"
#include "screens/mission_screen.h"
#include "screens/encyclopaedia.h"
#include "screens/unit_info_screen.h"
#include "screens/unit_roster_screen.h"
#include "screens/build_screen.h"
#include "screens/deploy_map.h"
#include "screens/fire_range.h"
#include "ai/formation_placement.h"
#include "screens/formation_screens.h"
#include "screens/help_screen.h"
#include "screens/new_hq_screen.h"
#include "screens/opfire.h"
#include "screens/orders_map_clicks.h"
#include "screens/preferences_screen.h"
#include "screens/rally_point_screen.h"
#include "screens/tables.h"
#include "screens/unit_edit_screen.h"
#include "screens/unit_helpers.h"
#include "screens/victory_flags.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/waits.h"
#include "terrain/bridges.h"
#include "terrain/generator_state.h"
#include "terrain/map_generator.h"
#include "screens/map_generator_screen.h"
#include "terrain/tables.h"

namespace {

constexpr int kDeploymentHelpTopic = 3;  // the deployment help page
constexpr int kMaxTurns = 90;
constexpr int kMaxVisibility = 90;
// Region codes also index RegionNames, so that table needs an entry for each of 0 to 250.
constexpr int kHighestRegion = 250;
constexpr int kFixedAuxiliary = 2;
constexpr int kAskEscape = -9999;  // what AskNumber gives for Esc

bool HasUnit(const DeployScreenState& s) { return s.unit >= 0 && s.unit < kUnitRows; }
bool DeploysSide(const DeployScreenState& s) { return s.side == 0 || s.side == 1; }
void ForgetLastTarget(DeployScreenState& s) { s.lastColumn = s.lastRow = kNoLastTarget; }

// A fixed auxiliary of a user campaign keeps its preset place, facing and
// load until play starts (outside the editor).
bool FixedBeforePlay(int unit) {
  return gUnit[unit].campaignStatus == kFixedAuxiliary && gScenario.CurrentTurn == 0 && !ScenarioEditorActive;
}

void Message(int x, int y, const char* text) {
  ClearMessagePane();
  PrintAt(x, y, "%s", text);
  UpdatePane(kPaneMessage);
}

void Zoom(const DeployScreenState& s, int step) {
  const int level = MapViewState.zoomLevel + step;
  // Levels run from 0 to 5; a step past either end changes nothing, not even the view's centre.
  if (level < 0 || level > 5) return;
  SetZoom(level);
  CentreView(CursorHex.col, CursorHex.row, true, s.side);
}

void AskGameLength() {
  const int n = AskNumber(kPaneMessage, "Enter Game Length ");
  if (n == kAskEscape) return;
  // Clamped before the narrowing: 0 becomes 1 and 300 becomes 90, where a bare cast to eight bits
  // would turn 300 into 44.
  gScenario.TurnCount = static_cast<uint8_t>(n < 1 ? 1 : n > kMaxTurns ? kMaxTurns : n);
}

// Takes a function without arguments, which is why the two screens below have small wrappers that
// supply theirs.
void WithPaletteCyclingOff(void (*screen)()) {
  StopPaletteCycling();
  screen();
  StartPaletteCycling();
}

void ShowDeploymentHelp() { HelpScreen(kDeploymentHelpTopic); }
void ChooseSides() { PlayerControlScreen(-1); }

// --- Deployment panel -----------------------------------------------------------

void DeployWholeFormation(DeployScreenState& s) {
  if (!HasUnit(s)) return;
  // Outside the editor the cursor's column must lie in the side's zone; this tests the target hex
  // only, not where each unit of the formation ends up.
  if (!ScenarioEditorActive && !InDeploymentZone(s.homeEdge, CursorHex.col, s.line)) return;
  CurrentFormation = static_cast<int16_t>(gUnit[s.unit].formation);
  DeployFormationAtHex(CurrentFormation);
  ForgetLastTarget(s);
}

void OpenFormationScreen(DeployScreenState& s) {
  if (!HasUnit(s)) return;
  const int shown = FormationScreen(gUnit[s.unit].formation);
  LayoutScreen();
  CurrentFormation = static_cast<int16_t>(shown);
  // The unit last selected on the formation screen becomes current, or the old one if none was.
  // Its outermost carrier is taken because passengers are not placed on their own.
  const int u = OutermostCarrier(LastSelectedUnit >= 0 ? LastSelectedUnit : s.unit);
  s.unit = static_cast<int16_t>(u);
  SaveMoveForUndo(u);
  MarkReachableHexes(u);
  CentreOnUnit(u);
  ForgetLastTarget(s);
}

void LoadCurrentUnit(DeployScreenState& s) {
  if (!HasUnit(s)) return;
  if (FixedBeforePlay(s.unit)) {
    AuxiliaryNotice(1);
    return;
  }
  // Whatever unit the screen returns, the one at the top of its carrier chain becomes current, so
  // a unit just loaded hands over to its vehicle.
  SetDeployUnit(s, TopCarrier(LoadUnitScreen(s.unit)));
  RefreshIdTags();
}

void NewHeadquarters(DeployScreenState& s) {
  if (!HasUnit(s)) return;
  // Stricter than FixedBeforePlay: any campaign status above 0 bars the change, in the editor and
  // at every turn.
  if (gUnit[s.unit].campaignStatus > 0) {
    AuxiliaryNotice(2);
    return;
  }
  AssignNewHqScreen(s.unit);
  // The formation links are rebuilt after the assignment so that they follow the new headquarters.
  RelinkFormationHqs();
  ForgetLastTarget(s);
}

// A new unit type keeps the unit's experience and morale.
void ChangeUnitType(const DeployScreenState& s) {
  if (!HasUnit(s)) return;
  UnitRec& u = gUnit[s.unit];
  // Copied before the menu, which re-creates the unit in its own row, and written back afterwards
  // through the same reference.
  const uint8_t experience = u.experience, morale = u.morale;
  ChangeUnitMenu(s.unit);
  SetUnitIcon(gLoc[s.unit].ownerSide, s.unit);
  SetStrengthIcon(s.unit);
  u.experience = experience;
  u.morale = morale;
}

void OpenRoster(DeployScreenState& s) {
  const int u = OutermostCarrier(UnitRosterScreen(s.side, 1));
  // No choice, or a unit whose status is beyond routed, leaves the current unit as it was.
  if (u < 0 || u >= kUnitRows || gUnit[u].status > kStatusRouted) return;
  s.unit = static_cast<int16_t>(u);
  SaveMoveForUndo(u);
  const bool placed = gLoc[u].column >= 0 && gLoc[u].column < gMaxX;
  if (placed) MarkReachableHexes(u);
  CentreOnUnit(u);
  // The rest is for a unit whose column is off the map: it has no reachable hexes to mark, so its
  // information screen opens, and a spotting pass follows only if that screen returns true.
  if (placed) return;
  DrawMapView(true, ActiveSide);
  if (UnitInfoScreen(u)) SpottingPass(u, 1, 0);
}

void SetFireRange(const DeployScreenState& s) {
  if (!HasUnit(s)) return;
  FireRangeScreen(s.unit);
  // Without the formation-wide choice only the unit itself has been changed. With it, the new
  // range is copied to each unit in play of this side and formation.
  if (FormationWideFlag != 1) return;
  const UnitRec& current = gUnit[s.unit];
  // Row 0 is a unit like any other.
  for (int r = 0; r < UnitRowLimit(); ++r) {
    UnitRec& u = gUnit[r];
    if (u.inPlay && u.side == s.side && u.formation == current.formation) u.fireRange = current.fireRange;
  }
}

// The save tells whether it wrote: a failed hand-over save is not reported
// as saved.
void SaveDeployment(const DeployScreenState& s) {
  if (ScenarioEditorActive) return;
  // A game without passwords goes to the ordinary save list; the code below writes the hand-over
  // file for the other player.
  if (!PasswordGame()) {
    SaveGameList(0);
    return;
  }
  ClearMessagePane();
  PrintAt(3, 3, "Saving PBEM Game to slot %d ...\n", CurrentPbemSlot);
  UpdatePane(kPaneMessage);
  if (SaveHandoverGame(s.side, true))
    PrintAtCursor("PBEM Game saved to slot %d\n", CurrentPbemSlot);
  else
    PrintAtCursor("PBEM Game NOT saved: %s\n", SaveFileError().c_str());
  UpdatePane(kPaneMessage);
  // Holds the result on screen for two seconds, because the redraw that follows the command clears
  // the message pane or draws over it.
  WaitMs(2000);
}

void LoadOrUnloadAll(DeployScreenState& s) {
  FillPane(PaneTable[kPaneInfoLine].pane, 0);
  SetCurrentPane(kPaneInfoLine);
  PrintAt(2, 2, "[L]oad all or [U]nload all? L/U      Press Esc to cancel");
  UpdatePane(kPaneInfoLine);
  WaitForKey();
  const int key = InputState.lastKey;
  // Cleared so that the answer does not stay pending for the next poll, where l is also the key of
  // the single load button.
  InputState.lastKey = 0;
  if (key == 'u' || key == 'U') {
    PrintAt(2, 2, "Unloading all transports, please wait...");
    UpdatePane(kPaneInfoLine);
    UnloadSideTransports(s.side);
  } else if (key == 'l' || key == 'L') {
    MountUpSide(s.side, false, false);
    // Climbs from the current unit to its outermost carrier, since mounting up may have made it a
    // passenger. Ten links at most, so a circular chain cannot hang the screen.
    for (int link = 0; link < 10 && HasUnit(s) && gUnit[s.unit].carrier >= 0; ++link) s.unit = gUnit[s.unit].carrier;
    // Landing craft are offered only on a beach map and for mission code 0, after everyone has
    // mounted.
    if (gBeach == 1 && gScenario.Mission[s.side == 1 ? 1 : 0] == 0) LandingCraftOffer(s.side);
  }
  FillPane(PaneTable[kPaneInfoLine].pane, 0);
}

void SetRallyHex(DeployScreenState& s) {
  int unit = s.unit;
  RallyPointScreen(unit);
  s.unit = static_cast<int16_t>(unit);
}

// --- Map view panel -------------------------------------------------------------

// The eight overrides of a generated map, the third (the arid switch)
// excepted: the map-view commands keep them apart from what a new location
// or the generator screen leaves.
void KeepOverrides(DeployScreenState& s) {
  LastGenOverridesRec& k = s.keptOverrides;
  k.LocFallowFields = LocFallowFields;
  k.LocNoPaddies = LocNoPaddies;
  k.GenSavannah = GenSavannah;
  k.LocFrozenRiver = LocFrozenRiver;
  k.LocSeasonCode = LocSeasonCode;
  k.LocRoadsideCode = LocRoadsideCode;
  k.LocUrbanisation = LocUrbanisation;
}

// The mirror of KeepOverrides: a field added to one must be added to the other, or a redraw would
// use a stale value.
void RestoreOverrides(const DeployScreenState& s) {
  const LastGenOverridesRec& k = s.keptOverrides;
  LocFallowFields = k.LocFallowFields;
  LocNoPaddies = k.LocNoPaddies;
  GenSavannah = k.GenSavannah;
  LocFrozenRiver = k.LocFrozenRiver;
  LocSeasonCode = k.LocSeasonCode;
  LocRoadsideCode = k.LocRoadsideCode;
  LocUrbanisation = k.LocUrbanisation;
}

void KeepName(DeployScreenState& s) {
  std::snprintf(s.keptName, sizeof s.keptName, "%s", gScenario.LocationName);
}

void NewDefaultMap(DeployScreenState& s) {
  // Zeroed before the location is chosen, so urbanisation from the previous map does not carry
  // over into the new one.
  LocUrbanisation = 0;
  ChooseBattleLocation();
  // Kept before generating, so that a later redraw of the same location starts from the values
  // this map was given.
  KeepOverrides(s);
  KeepName(s);
  GenerateMapForRegion(1);
  ShowVictoryFlags(false, false);
}

void RedrawMapHere(DeployScreenState& s) {
  ClearMessagePane();
  PrintAt(3, 3, "Rebuild location ID %d -> %s\n", gScenario.MapRegionCode, s.keptName);
  UpdatePane(kPaneMessage);
  // The live overrides may have been changed since, so the kept ones are put back to rebuild from
  // the same settings.
  RestoreOverrides(s);
  // An empty kept name leaves the override alone.
  if (s.keptName[0]) std::snprintf(LocationNameOverride, sizeof LocationNameOverride, "%s", s.keptName);
  RiverWidthPreset = -1;
  if (gWideRiver == 1) {
    WaitMs(1000);
    const int n = AskNumber(kPaneMessage, " How wide should the river be? (0-9 (x2)) ");
    // The answer is held to 0..9: 12 becomes 9, and Esc, being -9999, becomes 0. Without a wide
    // river the preset stays -1.
    RiverWidthPreset = static_cast<int16_t>(n < 0 ? 0 : n > 9 ? 9 : n);
  }
  GenerateMapForRegion(1);
  ShowVictoryFlags(false, false);
}

// Only a region code of the tables is taken; anything else changes nothing.
void ChangeMapRegion(DeployScreenState& s) {
  char prompt[48];
  std::snprintf(prompt, sizeof prompt, "Enter map region (0..%d) : ", kHighestRegion);
  const int n = AskNumber(kPaneMessage, prompt);
  // Esc is -9999 and so falls under the negative test; nothing has been written to the scenario
  // yet at this point.
  if (n < 0 || n > kHighestRegion) {
    ClearMessagePane();
    return;
  }
  gScenario.MapRegionCode = static_cast<uint16_t>(n);
  LocUrbanisation = 0;
  ClearMessagePane();
  PrintAt(3, 3, "using QX Varn map location ID %d -> %s \n", n, RegionNames[n]);
  UpdatePane(kPaneMessage);
  LocFallowFields = s.keptOverrides.LocFallowFields;
  LocNoPaddies = s.keptOverrides.LocNoPaddies;
  // Both records are reset because the settings belonged to the old region. The restore below then
  // copies the kept record into the live overrides, so it has to come after this loop.
  for (LastGenOverridesRec* r : {&LastGenOverrides, &s.keptOverrides}) {
    r->GenSavannah = 0;
    r->LocFrozenRiver = 0;
    r->LocSeasonCode = 0;
    r->LocRoadsideCode = -1;
    r->LocUrbanisation = 0;
  }
  RestoreOverrides(s);
  // Both names are emptied before generating, so the former location's name cannot be carried into
  // the new region.
  s.keptName[0] = 0;
  LocationNameOverride[0] = 0;
  GenerateMapForRegion(1);
  // These three are read back after generating, so that a later redraw here repeats what the
  // generator used for this region.
  s.keptOverrides.LocFallowFields = LastGenOverrides.LocFallowFields;
  s.keptOverrides.LocNoPaddies = LastGenOverrides.LocNoPaddies;
  s.keptOverrides.GenArid = LastGenOverrides.GenArid;
  // Written after generating, so the region's name is the one that stands; KeepName then stores it
  // for later redraws.
  std::snprintf(gScenario.LocationName, sizeof gScenario.LocationName, "%s", RegionNames[n]);
  KeepName(s);
  ShowVictoryFlags(false, false);
  WaitMs(2000);
  ClearMessagePane();
}

void AskVisibility() {
  const int n = AskNumber(kPaneMessage, "Set Visibility [0..90] : ");
  // Zero is a valid visibility, unlike a game length; 120 becomes 90, and Esc, being negative,
  // keeps the old value.
  if (n >= 0) gScenario.Visibility = static_cast<uint8_t>(n > kMaxVisibility ? kMaxVisibility : n);
}

void OpenGenerator(DeployScreenState& s) {
  // The generator screen starts from the kept settings, and what it leaves is kept in turn, so a
  // later redraw follows the user's last choices.
  RestoreOverrides(s);
  MapGeneratorScreen();
  KeepOverrides(s);
  KeepName(s);
}

void LoadCustomMap() {
  LoadMapList();
  // The victory hexes are placed after loading because they have to fit the new map.
  PlaceVictoryHexes();
  ShowVictoryFlags(false, false);
}

void NewVictoryHexes() {
  PlaceVictoryHexes();
  ShowVictoryFlags(false, false);
}

// --- Keys -------------------------------------------------------------------------

void AskCampaignLine() {
  char prompt[96];
  std::snprintf(prompt, sizeof prompt, "Deployment line for player 1 (%s) in linked campaign > ", SideNationName(0));
  const int n = AskNumber(kPaneMessage, prompt);
  // Stored as typed. DeploymentLine ignores a value outside 1..gMaxX-2, so entering 0 goes back to
  // the computed line.
  if (n != kAskEscape) gScenario.UserCampaignSideValue[0] = static_cast<int16_t>(n);
}

void ToggleObjectiveFlags() {
  int16_t& shown = gPref[kPrefObjectiveFlags];
  // Any nonzero setting counts as shown and goes to 0.
  shown = static_cast<int16_t>(shown == 0 ? 1 : 0);
  Message(5, 5, shown ? "Victory hex display ENABLED" : "DISABLED Victory hex display");
  WaitMs(1000);
}

void ToggleMapText() {
  ShowMapText = ShowMapText == 1 ? 0 : 1;
  Message(5, 5, ShowMapText ? "Map text ENABLED" : "Map text OFF");
  WaitMs(1000);
}

}  // namespace

void RunDeployCommand(DeployScreenState& s, int id) {
  // Set in advance, so each known command gets a rebuild even when it did nothing; only an unknown
  // id takes it back.
  s.redraw = true;
  // Taken before the command runs; a case that changes s.unit must not rely on it afterwards.
  const bool unit = HasUnit(s);
  switch (id) {
    case kDeployMapFormation: DeployWholeFormation(s); break;
    case kDeployMapNextFormation:
      SetDeployUnit(s, NextFormationHeadUnit(s.unit));
      ClearHexMarks();
      break;
    case kDeployMapFormationScreen: OpenFormationScreen(s); break;
    case kDeployMapNextUnit:
      SetDeployUnit(s, NextUnitInOrder(s.unit, s.side, false));
      ClearHexMarks();
      break;
    case kDeployMapPreviousUnit:
      SetDeployUnit(s, PreviousUnitInOrder(s.unit));
      ClearHexMarks();
      break;
    case kDeployMapFindUnit:
      if (!unit) SetDeployUnit(s, FirstUnitOfSide(s.side));
      CentreOnUnit(s.unit);
      // The unit is set again so that a passenger gives way to its carrier and the current
      // formation follows.
      SetDeployUnit(s, s.unit);
      ClearHexMarks();
      break;
    case kDeployMapMission:
      if (unit) MissionScreen(s.unit, true);
      break;
    case kDeployMapLoadUnit: LoadCurrentUnit(s); break;
    case kDeployMapNewHq: NewHeadquarters(s); break;
    case kDeployMapObjectives:
      ObjectiveEditScreen();
      LayoutScreen();
      break;
    case kDeployMapChangeType: ChangeUnitType(s); break;
    case kDeployMapEditUnit:
      if (unit) UnitEditScreen(s.unit);
      break;
    case kDeployMapReinforcement:
      if (unit) SetReinforcementEntry(s.unit);
      break;
    case kDeployMapAuxiliary:
      if (unit) ToggleAuxiliaryStatus(s.unit);
      break;
    case kDeployMapGameLength: AskGameLength(); break;
    case kDeployMapPlayerControl: WithPaletteCyclingOff(ChooseSides); break;
    case kDeployMapFlags: ShowVictoryFlags(false, true); break;
    case kDeployMapEntrench: EntrenchSide(ActiveSide); break;
    case kDeployMapBuild:
      BuildScreen();
      ForgetLastTarget(s);
      break;
    case kDeployMapFacingView:
      if (unit && DeploysSide(s)) MarkFacingHexes(s.unit);
      break;
    case kDeployMapZoomIn: Zoom(s, 1); break;
    case kDeployMapZoomOut: Zoom(s, -1); break;
    case kDeployMapClearDark: ClearHexMarks(); break;
    case kDeployMapRoster: OpenRoster(s); break;
    case kDeployMapEncyclopaedia:
      EncyclopaediaScreen();
      LayoutScreen();
      break;
    // Flips between 0 and 1; the panel shows the new state at the redraw.
    case kDeployMapHexSides: gPref[kPrefHexSides] = static_cast<int16_t>(1 - gPref[kPrefHexSides]); break;
    case kDeployMapLoadAll: LoadOrUnloadAll(s); break;
    case kDeployMapQuit: s.quit = true; break;
    case kDeployMapHelp:
    case kDeployMapMapHelp: WithPaletteCyclingOff(ShowDeploymentHelp); break;
    case kDeployMapFireRange: SetFireRange(s); break;
    case kDeployMapSave: SaveDeployment(s); break;
    case kDeployMapPreferences: PreferencesScreen(1, 0); break;
    case kDeployMapUnitView:
      if (unit) MarkHexesOutOfSight(s.unit);
      break;
    case kDeployMapRallyHex: SetRallyHex(s); break;
    case kDeployMapDefaultMap: NewDefaultMap(s); break;
    case kDeployMapRedrawHere: RedrawMapHere(s); break;
    case kDeployMapMapRegion: ChangeMapRegion(s); break;
    case kDeployMapVictoryHexes: NewVictoryHexes(); break;
    case kDeployMapVisibility: AskVisibility(); break;
    case kDeployMapSaveMap:
      SaveMapList();
      FillPane(PaneTable[kPaneInfoLine].pane, 0);
      KeepCursorWellInView();
      break;
    case kDeployMapGenerator: OpenGenerator(s); break;
    case kDeployMapLoadMap: LoadCustomMap(); break;
    default: s.redraw = false; break;
  }
  // Runs after every command, so while there is a current unit its formation overrides whatever
  // the command left in CurrentFormation.
  if (HasUnit(s)) CurrentFormation = static_cast<int16_t>(gUnit[s.unit].formation);
}

void RunDeployKey(DeployScreenState& s, int key) {
  // Unit keys need both a current unit and a deploying side, so they do nothing in the map view.
  const bool unit = HasUnit(s) && DeploysSide(s);
  switch (key) {
    case ' ':
      if (unit) UnitInfoScreen(s.unit);
      break;
    case '!':
      if (ScenarioEditorActive) AskCampaignLine();
      break;
    case '0':
      if (unit) OpFireFilterScreen(s.unit);
      break;
    case '5': ShowUnitLabels = ShowUnitLabels ? 0 : 1; break;
    case '=':
      // The side deployed is the owner of the current unit, not s.side; without a current unit the
      // key does nothing.
      if (unit && gLoc[s.unit].ownerSide >= 0) AutoDeploySide(gLoc[s.unit].ownerSide);
      break;
    case '\\': ToggleObjectiveFlags(); break;
    case '`':
      if (ScenarioEditorActive) RemoveBridges();
      break;
    case 'm': ToggleMapText(); break;
    // An unknown key leaves without asking for a redraw. Letters arrive here in lower case, so a
    // case for a capital would never match.
    default: return;
  }
  s.redraw = true;
}
