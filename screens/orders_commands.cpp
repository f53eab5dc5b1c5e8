// The commands of the orders screen's buttons and of the keys no button
// took. Every command checks the current unit's state first and sets the
// redraw flag; refusals are messages in the message pane.
#include "combat/spotting.h"
#include "combat/destruction.h"
#include "movement/crews.h"
#include "movement/bombard_marks.h"
#include "combat/fire_command.h"
#include "combat/tables.h"
#include "combat/rate_of_fire.h"
#include "combat/smoke.h"
#include "combat/combat_pacing.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/passengers.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "forces/unit_status.h"
#include "core/unit_classes.h"
#include "saves/auto_save.h"
#include "movement/entry_cost.h"
#include "movement/tables.h"
#include "movement/retreat_and_rally.h"
#include "core/data_files.h"
#include "core/game_records.h"
#include "saves/pbem_fair_play.h"
#include "saves/recorder.h"
#include "saves/slot_lists.h"
#include "screens/tables.h"
#include "screens/mission_screen.h"
#include "screens/encyclopaedia.h"
#include "screens/fire_range.h"
#include "screens/opfire.h"
#include "screens/preferences_screen.h"
#include "screens/unit_info_screen.h"
#include "screens/unit_roster_screen.h"
#include "screens/formation_screens.h"
#include "screens/help_screen.h"
#include "screens/orders_map.h"
#include "screens/orders_map_clicks.h"
#include "screens/orders_map_state.h"
#include "screens/rally_point_screen.h"
#include "screens/target_screen.h"
#include "screens/unit_helpers.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "forces/unit_pictures.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/palette.h"
#include "core/random.h"
#include "shell/screen.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "core/turn_events.h"
#include "shell/text.h"
#include "shell/waits.h"

namespace {

constexpr const char* kOffMapRefusal = "Not available if off map! ..";
// The oobSlot value by which Remount tells a crew on foot from a vehicle.
constexpr int kCrewSlot = 249;
// UnloadPassengers' refusals: a carrier on water without a bridge, and a
// helicopter where nobody may get out.
constexpr int kUnloadOnWater = -2, kUnloadNobodyOut = -3;
constexpr int kBattleOverTurn = 99;
constexpr int kPhaseSide0Turn = 3, kPhaseSide1Turn = 4;
constexpr int kMissionDelayNone = 222;   // the fire commands' "no plotted delay"
constexpr int kReplayStream = 2;
constexpr int32_t kReplayBytes = 6000000;
constexpr int kMapAreaFrame = 5, kMessagePaneFrame = 3;

// The colour stays set after the call, which is why EndGameOrKeepForLater goes back to 10 before
// it returns.
void Ink(int colour) { TextColours[0][9] = static_cast<uint8_t>(colour); }

// Checks only that the row lies within the table, not that the unit is in play or on the player's
// side.
bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }

// Not on the map: held off it, or a place beyond its columns.
bool OffTheMap(int unit) { return gUnit[unit].offMap == 1 || gLoc[unit].column < 0 || gLoc[unit].column >= gMaxX; }

// The unit has to be on the map for the order.
bool OnMapOrRefuse(int unit, const char* refusal = kOffMapRefusal) {
  if (!OffTheMap(unit)) return true;
  OrdersRefusal(refusal);
  return false;
}

void WaitWithText(const char* text) {
  ClearMessagePane();
  PrintAt(16, 8, "%s", text);
  UpdateScreen();
  WaitForKey();
  // The key that ended the wait is dropped, so that it does not also run as a command.
  InputState.lastKey = 0;
}

// Flips the flag first, so the notice names the new state. For a flag that hides something the
// caller passes the texts the other way round, as the '|' key does with HideWrecks.
void ToggleWithNotice(uint8_t* flag, const char* on, const char* off) {
  *flag = *flag ? 0 : 1;
  ClearMessagePane();
  PrintAt(5, 5, "%s", *flag ? on : off);
  UpdateScreen();
  WaitMs(1000);
}

// The map area cleared before a screen that draws over it returns.
void ClearMapArea() {
  if (gScreen.offsetX == 0)
    DrawShapeFrame(PaneTable[kPaneMapView].pane, CurrentShapeSet(), kMapAreaFrame, 0, 0);
  else
    FillPane(PaneTable[kPaneWholeScreen].pane, 0);
}

void ShowUnitInfo(const OrdersScreenState& s) {
  if (!UnitInfoScreen(s.unit)) return;
  ClearMapArea();
  DrawMapView(false, s.side);
  UpdateScreen();
  SpottingPass(s.unit, 1, 0);
}

// True for guns, infantry and support weapons. It raises the chance handed to EnemyAnswersFire: 15
// instead of 10 for area fire, 33 instead of 10 for smoke.
bool IsHeavyKind(int unit) {
  const int kind = ClassKindTable[gUnit[unit].unitClass];
  return kind == kKindGun || kind == kKindInfantry || kind == kKindSupportWeapon;
}

// The enemy's artillery may answer a unit that fired, on its own hex; a
// jittered answer moves the column by up to two either way.
void EnemyAnswersFire(const OrdersScreenState& s, int chance, bool jitter) {
  int16_t column = gLoc[s.unit].column;
  if (jitter) {
    // The difference of two draws of 0..2 favours the middle: three of the nine pairs give 0 and
    // one each gives +2 and -2, so the unit's own column is the likeliest.
    const int right = RandomBelow(3);
    const int left = RandomBelow(3);
    column = static_cast<int16_t>(column + right - left);
  }
  AssignBombardToHex(column, gLoc[s.unit].row, chance, s.side);
}

// Fires the unit at its target word as the fire button does; true when a
// round left.
bool FireCurrentUnit(const OrdersScreenState& s, bool areaAttack) {
  UnitRec& u = gUnit[s.unit];
  // The delay is 0 only for the shot itself and goes back to "no plotted delay" afterwards,
  // whether or not a round left.
  u.missionDelay = 0;
  // Order word 1004 is the area target that AreaFire leaves behind, so the plain fire button
  // repeats an area attack. The mode is shared state and has to be switched off again after the
  // shot.
  AreaFireMode = areaAttack || u.orderWord == 1004 ? 1 : 0;
  FireAtTarget(s.unit, -1);
  const bool fired = RoundFired != 0;
  if (fired) SpottingPass(s.unit, 2, 0);
  AreaFireMode = 0;
  u.missionDelay = kMissionDelayNone;
  MarkReachableHexes(s.unit);
  return fired;
}

void Fire(const OrdersScreenState& s) {
  // The map test comes last because it is the one that shows a message; the other two refuse
  // silently.
  if (!CanFireNow || gUnit[s.unit].status >= kStatusRetreating || !OnMapOrRefuse(s.unit)) return;
  // Only a round that really left draws an answer, with a chance of 15 for order words from 1001
  // up and 10 for lower ones.
  if (FireCurrentUnit(s, false)) EnemyAnswersFire(s, gUnit[s.unit].orderWord >= 1001 ? 15 : 10, true);
}

void AreaFire(const OrdersScreenState& s) {
  if (!OnMapOrRefuse(s.unit) || gUnit[s.unit].status >= kStatusRetreating) return;
  UnitRec& u = gUnit[s.unit];
  MarkFacingHexes(s.unit);
  CentreOnUnit(s.unit);
  // Shared with the mission screen, and set just for this call so that its other uses are not
  // affected.
  AreaFireHexPick = 1;
  const int d = MissionScreen(s.unit, false);
  AreaFireHexPick = 0;
  // The result is used as a distance here: 1..98 is a usable hex, 0 is the unit's own.
  // SmokeByDirectFire refuses only 99 and up, so it accepts 0.
  if (d >= 1 && d <= 98) {
    u.orderWord = 1004;
    if (FireCurrentUnit(s, true)) EnemyAnswersFire(s, IsHeavyKind(s.unit) ? 15 : 10, true);
    return;
  }
  // Cancelled, or the unit's own hex: no area target is kept.
  u.orderWord = -1;
  u.missionDelay = 6;
  // Column gMaxX + 1 and row gMaxY + 1 lie beyond the map, so no real hex can be mistaken for the
  // target.
  u.missionColumn = static_cast<uint8_t>(gMaxX + 1);
  u.missionRow = static_cast<uint8_t>(gMaxY + 1);
}

void SmokeByDirectFire(const OrdersScreenState& s) {
  if (!OnMapOrRefuse(s.unit)) return;
  UnitRec& u = gUnit[s.unit];
  // A unit with no shots left is turned away before the player has to pick a hex.
  if (RateOfFire(s.unit, 0, 0) == 0 || u.status >= kStatusRetreating) return;
  if (MissionScreen(s.unit, false) >= 99) return;
  u.orderWord = 1003;
  u.missionDelay = 0;
  FireAtTarget(s.unit, -1);
  const bool fired = RoundFired != 0;
  if (fired) SpottingPass(s.unit, 2, 0);
  u.missionDelay = kMissionDelayNone;
  // No jitter for smoke: the answer is aimed at exactly the hex the unit fired from.
  if (fired) EnemyAnswersFire(s, IsHeavyKind(s.unit) ? 33 : 10, false);
}

void FireSelectedWeapon(const OrdersScreenState& s) {
  UnitRec& u = gUnit[s.unit];
  if (!CanFireNow || u.status >= kStatusRetreating) return;
  // A word of 0..kUnitRows - 1 is the row of the target unit. The -1 left by a cancelled area fire
  // is refused here.
  if (u.orderWord < 0 || u.orderWord >= kUnitRows) {
    OrdersRefusal("Unit has no direct fire target selected! ..");
    return;
  }
  if (!OnMapOrRefuse(s.unit)) return;
  ShowWeaponChoicePanel(s.unit);
  WaitForKey();
  // Key '3' gives slot 3. A key outside 1..4 fires nothing and only brings the reachable hexes
  // back.
  const int k = InputState.lastKey - '0';
  InputState.lastKey = 0;
  if (k >= 1 && k <= 4) {
    SelectedSlot = static_cast<int16_t>(k);
    u.missionDelay = 0;
    FireAtTarget(s.unit, -1);
    // Put back to 0 at once, as the slot is shared state and the other fire commands do not set
    // it.
    SelectedSlot = 0;
    if (RoundFired) SpottingPass(s.unit, 2, 0);
    u.missionDelay = kMissionDelayNone;
  }
  MarkReachableHexes(s.unit);
}

void SmokeDischargers(const OrdersScreenState& s) {
  if (!OnMapOrRefuse(s.unit)) return;
  const UnitRec& u = gUnit[s.unit];
  // The two water states are tested before the status, so a swimming tank that is also fleeing
  // gets the message about swimming.
  if (u.landingState == 4)
    OrdersRefusal("Not available to swimming DD tank! ..");
  else if (u.landingState == 5)
    OrdersRefusal("Not available to snorkelling tank! ..");
  else if (u.status > kStatusPinned)
    OrdersRefusal("Not available if fleeing! ..");
  else
    FireSmokeDischargers(s.unit);
}

void BailOut(OrdersScreenState& s) {
  if (!OnMapOrRefuse(s.unit, "Not available if off map!")) return;
  if (gUnit[s.unit].status >= kStatusRetreating) {
    OrdersRefusal("Not available if fleeing!");
    return;
  }
  // Passengers are dealt with before the question about the crew. Only the two refusal codes stop
  // the order; any other result goes on to the question.
  const int r = UnloadPassengers(s.unit, true, 0, 0, 0);
  if (r == kUnloadOnWater || r == kUnloadNobodyOut) {
    if (r == kUnloadOnWater)
      ShowUnitMessage(s.unit, "<<< %.15s CAN'T UNLOAD HERE>>>", gUnit[s.unit].name);
    else
      ShowUnitMessage(s.unit, "<<<YOU CANNOT UNLOAD HERE>>>");
    WaitMs(1000);
    return;
  }
  if (!OrdersAskYesNo("Really bail out the crew (Y/N) ? ..")) return;
  const int crew = BailOutCrew(s.unit, 1, 0);
  if (crew < 0) {
    // No crew left the vehicle: the side's first unit keeps the screen on a
    // unit rather than on none.
    PickFirstOrdersUnit(s);
    return;
  }
  // The screen follows the crew, which is now a unit of its own; Remount can lead back from it.
  s.unit = static_cast<int16_t>(crew);
  SpottingPass(crew, 1, 0);
}

void Remount(OrdersScreenState& s) {
  // A crew is passed as the second argument and a vehicle as the first, with -1 for the partner
  // that is not known. A result outside the table leaves the current unit as it is.
  const int r = gUnit[s.unit].oobSlot == kCrewSlot ? RemountCrew(-1, s.unit, 0) : RemountCrew(s.unit, -1, 0);
  if (ValidUnit(r)) s.unit = static_cast<int16_t>(r);
}

void Replay(const OrdersScreenState& s) {
  ClearMessagePane();
  const bool no = [] {
    PrintAt(16, 8, "Replay last player's Turn? (Y/N)");
    UpdateScreen();
    WaitForKey();
    const int key = InputState.lastKey;
    InputState.lastKey = 0;
    // Only N declines; every other key starts the replay.
    return key == 'n' || key == 'N';
  }();
  const int other = 1 - s.side;
  // There must be something to show: the opponent's channel has to be open and hold written data.
  if (no || !RecorderEnabled || !gRecChannel[other].open || gRecChannel[other].writePos <= 0) return;
  if (!OpenRecorderStream(kReplayBytes, kReplayStream, false)) return;
  ClearHexMarks();
  // Both sides' recordings are paused, so that the replayed events are not recorded a second time.
  PauseRecording(0);
  PauseRecording(1);
  SetRecorderPositions(other, -1, 0);
  SetRecorderPositions(kReplayStream, -1, 0);
  // The present state goes into stream 2, the opponent's turn is shown, and
  // stream 2 rebuilds the present.
  ResumeRecording(kReplayStream);
  // The snapshot has to be complete before the forces are cleared, or there would be nothing to
  // rebuild the present position from.
  RecordSnapshot();
  ClearForcesForPlayback();
  PauseRecording(kReplayStream);
  PlayRecordedEvents(other, kReplayBytes);
  PlayRecordedEvents(kReplayStream, kReplayBytes);
  FreeRecorderStream(kReplayStream);
  // Only the side now giving orders records again; the opponent's channel stays paused.
  ResumeRecording(s.side);
}

void EndOrders(OrdersScreenState& s) {
  s.exit = true;
  OrdersTurnFinished = 1;
}

void EndTurn(OrdersScreenState& s) {
  ClearMessagePane();
  DrawShapeFrame(PaneTable[kPaneMessage].pane, CurrentShapeSet(), kMessagePaneFrame, 0, 0);
  if (!OrdersAskYesNo("Do you want to end your turn now? Y/N")) return;
  // The old phase is kept for a failed save. The new one is set before saving because the file has
  // to carry it: when side 0 ends its turn, the phase becomes 4, side 1's turn.
  const uint8_t phase = gScenario.Phase;
  if (PasswordGame()) gScenario.Phase = s.side == 0 ? kPhaseSide1Turn : kPhaseSide0Turn;
  // In a game with passwords the saved turn is what the opponent receives:
  // a turn that could not be written is not handed over.
  if (!AutoSaveGame() && PasswordGame()) {
    gScenario.Phase = phase;
    WaitWithText("The turn could NOT be saved and is not ended.  Press a key to continue...");
    return;
  }
  TurnHandedOver = 1;
  EndOrders(s);
}

// One button with two meanings: with passwords the turn is put aside to be finished later,
// otherwise the battle ends. Both leave through EndOrders, but with TurnHandedOver at 0, unlike
// EndTurn.
void EndGameOrKeepForLater(OrdersScreenState& s) {
  const bool password = PasswordGame();
  ClearMessagePane();
  Ink(11);
  const bool yes = OrdersAskYesNo(password ? "SAVE this turn now and finish it later? Y/N "
                                           : "Do you really want to end the game  Y/N ");
  Ink(10);
  if (!yes) return;
  if (password) {
    ClearMessagePane();
    Ink(14);
    PrintAt(16, 8, "REMEMBER! - this is NOT YET a finished PBEM turn so DO NOT send it to your PBEM Opponent");
    PrintAt(16, 17, "UNTIL you have come back and COMPLETED it with the end turn button (BLUE > triangle)");
    UpdateScreen();
    WaitMs(2000);
    Ink(11);
    PrintAt(16, 27, "(press any key to continue..)");
    UpdateScreen();
    WaitForKey();
    InputState.lastKey = 0;
    Ink(10);
    // The phase stays with the player's own side, 3 for side 0, where EndTurn would pass it to the
    // opponent.
    gScenario.Phase = s.side == 0 ? kPhaseSide0Turn : kPhaseSide1Turn;
    PbemTurnUnfinished = 1;
  } else {
    gScenario.CurrentTurn = kBattleOverTurn;
    GameEndedByPlayer = 1;
  }
  TurnHandedOver = 0;
  EndOrders(s);
}

void DebugEnd(OrdersScreenState& s, int id) {
  // Numbers the requests from 1: the first debug id gives 1, the next 2.
  DebugEndRequest = static_cast<uint8_t>(id - (kOrdersDebugEndFirst - 1));
  gScenario.CurrentTurn = kBattleOverTurn;
  EndOrders(s);
}

void GoToFormationScreen(OrdersScreenState& s) {
  const int before = s.unit;
  const int f = FormationScreen(gUnit[before].formation);
  LayoutScreen();
  CurrentFormation = static_cast<int16_t>(f);
  // The unit last selected decides where the orders screen goes on, with the earlier unit as the
  // fallback. A carried unit is replaced by its outermost carrier.
  s.unit = static_cast<int16_t>(OutermostCarrier(ValidUnit(LastSelectedUnit) ? LastSelectedUnit : before));
  // The undo state is saved for the unit now current, before it can be moved.
  SaveMoveForUndo(s.unit);
  MarkReachableHexes(s.unit);
  CentreOnUnit(s.unit);
}

void Missions(OrdersScreenState& s) {
  // This command also runs without a current unit, so the side's first unit stands in. The row is
  // tested first, because gUnit must not be indexed with an invalid one.
  if (!ValidUnit(s.unit) || LastSelectedUnit < 0 || gUnit[s.unit].side != s.side) s.unit = static_cast<int16_t>(FirstUnitOfSide(s.side));
  if (!ValidUnit(s.unit)) return;
  if (!CanCallArtillery(s.unit)) {
    ClearMessagePane();
    PrintAt(16, 16, "%.15s can't assign artillery", gUnit[s.unit].name);
    UpdateScreen();
    BattleSpeedPause();
    return;
  }
  // The support markers are on the map only while the mission screen is open.
  ShowSupportTargetMarkers();
  MissionScreen(s.unit, true);
  ClearSupportTargetMarkers();
  CentreView(gLoc[s.unit].column, gLoc[s.unit].row, true, s.side);
}

void Load(OrdersScreenState& s) {
  if (!OnMapOrRefuse(s.unit)) return;
  ClearHexMarks();
  const int r = LoadUnitScreen(s.unit);
  // A different, valid row means the screen should go on with that unit, so its reachable hexes
  // and undo state are set up anew.
  if (r != s.unit && r >= 0 && r < UnitRowLimit()) {
    s.unit = static_cast<int16_t>(r);
    MarkReachableHexes(r);
    SaveMoveForUndo(r);
  }
  RefreshIdTags();
}

void Zoom(const OrdersScreenState& s, int step) {
  const int level = MapViewState.zoomLevel + step;
  // Outside 0..5 nothing happens at all, not even centring.
  if (level < 0 || level > 5) return;
  SetZoom(level);
  CentreView(CursorHex.col, CursorHex.row, true, s.side);
  DrawMinimap(s.side, true);
}

void SetFireRange(const OrdersScreenState& s) {
  FireRangeScreen(s.unit);
  // Without the formation switch, the 'a' key, the range stays with this unit. With it, the same
  // value goes to each unit in play of the same side and formation.
  if (!FormationWideFlag) return;
  const UnitRec& u = gUnit[s.unit];
  for (int r = 0; r < UnitRowLimit(); ++r)
    if (gUnit[r].inPlay && gUnit[r].side == s.side && gUnit[r].formation == u.formation)
      gUnit[r].fireRange = u.fireRange;
}

void GoToRosterUnit(OrdersScreenState& s) {
  const int u = OutermostCarrier(UnitRosterScreen(s.side, 1));
  // A choice outside the table or a status beyond routed keeps the present unit.
  if (!ValidUnit(u) || gUnit[u].status > kStatusRouted) return;
  s.unit = static_cast<int16_t>(u);
  SaveMoveForUndo(u);
  // A unit held beyond the last column has no hex to centre on, so its information screen is shown
  // instead.
  if (gLoc[u].column < gMaxX) {
    MarkReachableHexes(u);
    CentreOnUnit(u);
  } else {
    ShowUnitInfo(s);
  }
}

void StepToUnit(OrdersScreenState& s, int next) {
  // A step that finds no unit leaves the selection unchanged.
  if (ValidUnit(next)) SelectOrdersUnit(s, next);
}

// The commands that act without a current unit; every other one needs it.
bool NeedsNoUnit(int id) {
  // Commands listed here run even when s.unit is no valid row, so they must check it themselves
  // before indexing with it. A new command that can do without a unit has to be added, or it is
  // dropped while none is selected.
  switch (id) {
    case kOrdersHelp:
    case kOrdersNextUnit:
    case kOrdersMissions:
    case kOrdersClearDark:
    case kOrdersZoomIn:
    case kOrdersZoomOut:
    case kOrdersSave:
    case kOrdersEndTurn:
    case kOrdersPreferences:
    case kOrdersEndGame:
    case kOrdersEncyclopaedia:
    case kOrdersReplay:
    case kOrdersUnitRoster: return true;
    default: return id >= kOrdersDebugEndFirst && id <= kOrdersDebugEndLast;
  }
}

}  // namespace

void RunOrdersCommand(OrdersScreenState& s, int id) {
  if (id == kEscapeId) return;
  // Set up front, so that commands refused or cancelled also get their messages cleared away by a
  // redraw. Only an unknown id takes it back; Escape returns before it.
  s.redraw = true;
  if (!ValidUnit(s.unit) && !NeedsNoUnit(id)) return;
  switch (id) {
    case kOrdersHelp:
      StopPaletteCycling();
      HelpScreen(2);
      break;
    case kOrdersNextFormation: StepToUnit(s, NextFormationHeadUnit(s.unit)); break;
    case kOrdersNextUnit:
      ClearHexMarks();
      StepToUnit(s, NextUnitInOrder(s.unit, s.side, false));
      break;
    case kOrdersPreviousUnit:
      ClearHexMarks();
      StepToUnit(s, PreviousUnitInOrder(s.unit));
      break;
    case kOrdersFormationScreen: GoToFormationScreen(s); break;
    case kOrdersMissions: Missions(s); break;
    case kOrdersRally: AttemptRally(s.unit, 1); break;
    case kOrdersLoad: Load(s); break;
    case kOrdersUndo:
      if (PasswordGame())
        WaitWithText("Undo may not be used in email games.  Press a key to continue...");
      else
        UndoLastMove();
      break;
    case kOrdersTarget:
      if (!OnMapOrRefuse(s.unit)) break;
      // Spotting is brought up to date before the targets are offered.
      SpottingPass(s.unit, 3, 1);
      TargetScreen(s.unit, gUnit[s.unit].orderWord);
      break;
    case kOrdersFire: Fire(s); break;
    case kOrdersClearDark:
      ClearDarkHexes = ClearDarkHexes ? 0 : 1;
      ClearHexMarks();
      break;
    case kOrdersZoomIn: Zoom(s, +1); break;
    case kOrdersZoomOut: Zoom(s, -1); break;
    case kOrdersAreaFire: AreaFire(s); break;
    case kOrdersSmoke: SmokeByDirectFire(s); break;
    case kOrdersSave:
      if (PasswordGame())
        WaitWithText("Email Games are auto-saved.  Press any key to continue game...");
      else
        SaveGameList(0);
      break;
    case kOrdersFireRange: SetFireRange(s); break;
    case kOrdersEndTurn: EndTurn(s); break;
    case kOrdersPreferences: PreferencesScreen(0, 0); break;
    case kOrdersUnitView: MarkHexesOutOfSight(s.unit); break;
    case kOrdersEndGame: EndGameOrKeepForLater(s); break;
    case kOrdersRallyHex: {
      int unit = s.unit;
      RallyPointScreen(unit);
      // The screen works on a local copy, which is taken over only if it is still a valid row.
      s.unit = static_cast<int16_t>(ValidUnit(unit) ? unit : s.unit);
      break;
    }
    case kOrdersEncyclopaedia: EncyclopaediaScreen(); break;
    case kOrdersDebugDestroy:
      DestroyUnit(s.unit, 1, -1);
      // The destroyed unit cannot stay current, so the screen moves on to the next in order.
      s.unit = static_cast<int16_t>(NextUnitInOrder(s.unit, s.side, false));
      break;
    case kOrdersBailOut: BailOut(s); break;
    case kOrdersRemount: Remount(s); break;
    case kOrdersReplay: Replay(s); break;
    case kOrdersUnitRoster: GoToRosterUnit(s); break;
    default:
      if (id >= kOrdersDebugEndFirst && id <= kOrdersDebugEndLast)
        DebugEnd(s, id);
      else
        s.redraw = false;
      break;
  }
}

void RunOrdersKey(OrdersScreenState& s, int key) {
  if (key == kKeyEnter) {
    // Counts as a left click at the pointer in this loop turn.
    InputState.leftClick = 1;
    return;
  }
  // The keys listed work on display switches or the PBEM status and need no unit; the rest are
  // ignored while none is selected.
  if (!ValidUnit(s.unit) && key != '.' && key != '5' && key != '\\' && key != 'm' && key != '|' && key != '1')
    return;
  s.redraw = true;
  switch (key) {
    case kKeySpace: ShowUnitInfo(s); break;
    case '.': gPref[kPrefHexSides] = gPref[kPrefHexSides] ? 0 : 1; break;
    case '0': OpFireFilterScreen(s.unit); break;
    case '1': ShowPbemSecurityStatus(true); break;
    case '5': ShowUnitLabels = ShowUnitLabels ? 0 : 1; break;
    case '8':
      ReverseVehicle(s.unit, s.side, 1);
      MarkReachableHexes(s.unit);
      break;
    case '\\': {
      // The notice helper flips a byte, so the preference is reduced to 0 or 1 in a local one and
      // written back after the flip.
      uint8_t on = gPref[kPrefObjectiveFlags] ? 1 : 0;
      ToggleWithNotice(&on, "Victory hex display ENABLED", "DISABLED Victory hex display");
      gPref[kPrefObjectiveFlags] = on;
      break;
    }
    case '`':
    case 'd': SmokeDischargers(s); break;
    case 'a': FormationWideFlag = FormationWideFlag ? 0 : 1; break;
    case 'c': TakeCover(s.unit, 0); break;
    case 'm': ToggleWithNotice(&ShowMapText, "Map text ENABLED", "Map text OFF"); break;
    case 'w': FireSelectedWeapon(s); break;
    case '|': ToggleWithNotice(&HideWrecks, "DISABLED wrecks display", "ENABLED wrecks display"); break;
    // A key with no meaning here changes nothing, so the redraw is called off.
    default: s.redraw = false; break;
  }
}
