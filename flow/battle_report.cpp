/*
 * Counts a finished battle into the scenario record, shows the figures and closes with a text on
 * the outcome. TallyBattleEnd runs CountBattleScores and then BattleReport, and the order matters
 * because the report prints totals that the count has left in gScenario. Inside the count the
 * hexes come first, since they decide who keeps abandoned vehicles; losses, extra points and the
 * debug request follow. DecideResult then turns the two totals into LastResult and
 * BattleResultSide, from which the outcome text is chosen.
 */
#include "flow/battle_report.h"

#include <cstring>

#include "combat/destruction.h"
#include "combat/line_of_sight.h"
#include "combat/spotting.h"
#include "combat/suppression.h"
#include "combat/weapon_rules.h"
#include "forces/unit_upkeep.h"
#include "core/scenario_record.h"
#include "flow/tables.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "saves/outcome_texts.h"
#include "saves/tables.h"
#include "screens/review_screen.h"
#include "screens/unit_roster_screen.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/screen_resources.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "terrain/tables.h"

namespace {

// The report's buttons; Continue is also what Esc gives.
enum ReportButton : int {
  // The ids of the two player buttons are the side plus one; RunReportScreen passes id - 1 to the
  // unit roster.
  kReportPlayer1 = 1,
  kReportPlayer2 = 2,
  kReportViewMap = 3,
  kReportContinue = 9999,
};
constexpr int kCaptionedButtonFrame = 8;  // battle.shp
constexpr uint8_t kPbemCampaign = 5;
constexpr uint8_t kPbemAfterBattlePhase = 12;
constexpr uint8_t kReportOfPlayer2Phase = 9;
constexpr uint8_t kPbemReport = 231;

bool CheatsOn() { return gSettings.FLAGCheatOn != 0; }

bool InPbemCampaignReport() { return gCampNum == kPbemCampaign && gScenario.Phase == kPbemAfterBattlePhase; }

// A ground vehicle that never came onto the map counts for nothing.
bool LeftOffMap(const UnitRec& u, const LocRec& at) {
  // All the tests must hold for a unit to be left out. Aircraft, off-map types, vehicles without a
  // crew and units riding on a carrier still count, even at a column beyond the map.
  return !u.airborne && !u.offMapType && at.column >= gMaxX && u.crewed && u.carrier < 0;
}

void CountVictoryHexes() {
  for (int i = 0; i < 21; ++i) {
    const uint8_t owner = gScenario.VictoryHexOwner[i];
    // An owner above 1 is neither side: the hex scores for nobody, and the test keeps the index
    // inside the two totals.
    if (owner <= 1) gScenario.VictoryHexTotal[owner] += gScenario.VictoryHexValue[i];
  }
}

// Abandoned vehicles of the side that does not hold the field are lost.
void SettleAbandoned() {
  // At this point the totals hold only the hex values, so the field belongs to the side with more
  // of them. On a tie, such as 40 to 40, side 1 holds it.
  const int holder = gScenario.VictoryHexTotal[0] > gScenario.VictoryHexTotal[1] ? 0 : 1;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    // With the cap a damaged unit can never bring the enemy more than a destroyed one: damage 15
    // on a cost of 12 becomes 12.
    if (u.damage > u.cost) u.damage = u.cost;
    if (u.status == kStatusAbandoned && gLoc[i].ownerSide != holder) DestroyUnit(i, 1, -1);
  }
}

// Adds each unit's loss to this battle's figures and to the running totals, and credits the enemy
// with points: the full cost of a destroyed unit, or the damage of one that survived. If side 0
// loses a unit of cost 10 and has another with damage 3, side 1 gains 13.
void CountLosses() {
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    const int side = gLoc[i].ownerSide;
    // Only the two sides count; a damaged owner would index past them.
    if (!u.inPlay || LeftOffMap(u, gLoc[i]) || (side != 0 && side != 1)) continue;
    const int other = 1 - side;
    // Crew rows are passed over here because their casualties are added through the crewLink of
    // their vehicle; otherwise the men would count twice. A crew row still goes through the status
    // test below.
    if (u.unitClass != kClassCrew && u.typeRow >= 0) {
      int men = u.casualties;
      if (u.crewLink >= 0 && u.crewLink < kUnitRows) men += gUnit[u.crewLink].casualties;
      gScenario.BattleMenLost[side] += men;
      gScenario.MenLostTotal[side] = static_cast<uint16_t>(gScenario.MenLostTotal[side] + men);
    }
    if (u.status >= kStatusDestroyed) {
      gScenario.VictoryHexTotal[other] += u.cost;
      const int kind = LossKind(u.unitClass);
      ++gScenario.BattleLossesByKind[side][kind];
      ++gScenario.LossesByKind[side][kind];
    } else if (u.damage > 0) {
      gScenario.VictoryHexTotal[other] += u.damage;
    }
  }
}

// The debug setting's end requests set the scores outright. Only this
// machine's setting counts: a request that arrived in a received file
// without it does nothing.
void ApplyDebugEndRequest() {
  // One row for each request from 1 to 5. Put through ScoreResult they give, in order, player 1's
  // results 2, 1, -2, -1 and 0.
  static constexpr uint32_t kScores[5][2] = {{2000, 0}, {2000, 500}, {0, 2000}, {500, 2000}, {1000, 1000}};
  if (!CheatsOn() || DebugEndRequest == 0) return;
  if (DebugEndRequest <= 5) {
    gScenario.VictoryHexTotal[0] = kScores[DebugEndRequest - 1][0];
    gScenario.VictoryHexTotal[1] = kScores[DebugEndRequest - 1][1];
  }
  // A request above 5 changes no score but is used up as well, so it cannot act on the next
  // battle.
  DebugEndRequest = 0;
}

void DecideResult() {
  // In this phase of the campaign no result is worked out: LastResult keeps its values and only
  // the marker is set.
  if (InPbemCampaignReport()) {
    BattleResultSide = kPbemReport;
    return;
  }
  const BattleResultRec r = ScoreResult(gScenario.VictoryHexTotal[0], gScenario.VictoryHexTotal[1]);
  gScenario.LastResult[0] = r.result[0];
  gScenario.LastResult[1] = r.result[1];
  BattleResultSide = r.side;
}

void PrintLossLine(int y, const char* label, int kind) {
  PrintAt(70, y, "%s", label);
  const ScenarioRec& s = gScenario;
  PrintAt(220, y, "%5d : %5d     %5d : %5d", static_cast<int>(s.BattleLossesByKind[0][kind]),
          static_cast<int>(s.LossesByKind[0][kind]), static_cast<int>(s.BattleLossesByKind[1][kind]),
          static_cast<int>(s.LossesByKind[1][kind]));
}

void DrawScores() {
  ScenarioRec& s = gScenario;
  if (s.TimedObjectiveValue == 0) s.SideScore[0] = s.SideScore[1] = 0;
  // Signed 64-bit values let the subtraction go below zero instead of wrapping. The totals already
  // contain the extra points, so the standard score is what remains: a total of 500 with 30
  // overload and 20 timed points prints 450.
  const int64_t a = s.VictoryHexTotal[0], b = s.VictoryHexTotal[1];
  PrintAt(70, 220, "Standard score:               %5d             %5d",
          static_cast<int>(a - s.ArtilleryOverload[1] - s.SideScore[0]),
          static_cast<int>(b - s.ArtilleryOverload[0] - s.SideScore[1]));
  PrintAt(70, 240, "Artillery Overload points:    %5d             %5d", static_cast<int>(s.ArtilleryOverload[1]),
          static_cast<int>(s.ArtilleryOverload[0]));
  PrintAt(70, 250, "Timed Objective points:       %5d             %5d", static_cast<int>(s.SideScore[0]),
          static_cast<int>(s.SideScore[1]));
  PrintAt(70, 270, "TOTAL SCORE                   %5d             %5d", static_cast<int>(a), static_cast<int>(b));
}

// Builds the whole page and its menu from nothing, because the roster and the review screen take
// the page over and the report must be drawn again after them.
void DrawReport(MenuRec& menu) {
  ClearActiveMenus();
  DrawTiledBackground(0);
  DrawBackdropShape("biglcd2.shp");
  UseShapeFile("battle.shp");
  SetCurrentPane(kPaneWholeScreen);
  ButtonStyle = ButtonStyleRec{};
  TextState.background = -1;
  TextColours[0][9] = 10;
  SetFont(GameFonts[kFontLarge]);
  OpenMenu(&menu, 0, 0, -1, "");
  PrintAt(230, 60, "BATTLE REPORT");
  SetFont(GameFonts[kFontSmall]);
  // The table's texts are padded with blanks to stand in columns, which
  // holds only when every character is as wide as the next: the headings,
  // the loss lines and the score lines are drawn fixed-width.
  TextState.fixedWidth = 1;
  PrintAt(199, 85, "   %-15.15s   %-15.15s", SideNationName(0), SideNationName(1));
  PrintAt(199, 95, "  Player 1 Losses   Player 2 Losses");
  PrintAt(199, 105, "  battle : total    battle : total");
  const ScenarioRec& s = gScenario;
  PrintAt(70, 120, "Men");
  PrintAt(220, 120, "%5d : %5d     %5d : %5d", static_cast<int>(s.BattleMenLost[0]), s.MenLostTotal[0],
          static_cast<int>(s.BattleMenLost[1]), s.MenLostTotal[1]);
  PrintLossLine(130, "Artillery", kKindGun);
  PrintLossLine(140, "Soft Vehicles", kKindSoftTransport);
  PrintLossLine(150, "APCs", kKindCarrier);
  PrintLossLine(160, "AFVs", kKindArmoured);
  // The kinds 9 and 8 are the numbers LossKind gives to the flying classes.
  PrintLossLine(170, "Air Transports/Helos", 9);
  PrintLossLine(180, "Aircraft", 8);
  DrawScores();
  TextState.fixedWidth = 0;
  const void* shapes = CurrentShapeSet();
  AddPictureButton(&menu, kReportContinue, 48, 400, shapes, kCaptionedButtonFrame, "Continue");
  AddHelpText(kReportContinue, "Exit this screen.");
  if (gCampNum != kPbemCampaign) {
    AddPictureButton(&menu, kReportPlayer1, 183, 400, shapes, kCaptionedButtonFrame, "Player 1");
    AddPictureButton(&menu, kReportPlayer2, 318, 400, shapes, kCaptionedButtonFrame, "Player 2");
    AddPictureButton(&menu, kReportViewMap, 453, 400, shapes, kCaptionedButtonFrame, "View Map");
    AddHelpText(kReportPlayer1, "View player one's units.");
    AddHelpText(kReportPlayer2, "View player two's units.");
    AddHelpText(kReportViewMap, "Review the end of battle positions of both players");
  }
  BeginMenu(&menu);
  FlipScreen();
}

void RunReportScreen() {
  MenuRec menu;
  ClearHelpTexts();
  SetScreenName("BATTLE REPORT");
  bool redraw = true;
  for (;;) {
    if (redraw) {
      DrawReport(menu);
      redraw = false;
    }
    ServiceMessages();
    // The short sleep keeps the polling loop from using a whole processor while the players read.
    SleepMs(5);
    const int id = PollMenus(true);
    ShowInfoLine(12, false);
    if (id == kReportContinue) break;
    if ((id == kReportPlayer1 || id == kReportPlayer2) && gCampNum != kPbemCampaign) {
      UnitRosterScreen(id - 1, 0);
      redraw = true;
    } else if (id == kReportViewMap && gCampNum != kPbemCampaign) {
      ReviewScreen();
      redraw = true;
    }
    if (id >= 0 || MenuToolkit.hoveredId >= 0) FlipScreen();
  }
  ClearHelpTexts();
  CloseMenu(&menu);
}

void ShowOutcomeText() {
  const int p = gScenario.Phase == kReportOfPlayer2Phase ? 1 : 0;
  if (gCampNum == kGameBattle || gCampNum == kGameGeneratedCampaign) {
    // Player 1's result is the default. With PlayerControl 2 or 3 outside a campaign the phase
    // decides whose result is told, and with 0 it is player 2's.
    int result = gScenario.LastResult[0];
    if ((PlayerControl == 2 || PlayerControl == 3) && gCamp == 0)
      result = gScenario.LastResult[p];
    else if (PlayerControl == 0)
      result = gScenario.LastResult[1];
    ScenarioTextScreen(result + kOutcomeDraw);
    return;
  }
  const int mine = gScenario.LastResult[0];
  // The campaign texts know three outcomes: results -2 to 0 give 1, so a draw reads like a defeat,
  // while 1 gives 2 and 2 gives 3.
  const int r = mine < 1 ? 1 : (mine == 1 ? 2 : 3);
  CampaignBattleTextScreen(gCampNum, gScenario.MapRegionCode + 1, r, "Go on", false);
}

}  // namespace

// Relies on the order of the status values: below kStatusAbandoned a unit is still in action. The
// crew link is checked against the table before use, and a link outside it counts as no crew.
bool ForceCommanderLost(int side) {
  const int u = FirstUnitOfSide(side);
  if (u < 0 || u >= kUnitRows) return true;
  const UnitRec& commander = gUnit[u];
  if (commander.status < kStatusAbandoned) return false;
  const int crew = commander.crewLink;
  return !(commander.crewed && crew >= 0 && crew < kUnitRows && gUnit[crew].status < kStatusAbandoned);
}

int LossKind(int unitClass) {
  if (unitClass < 0 || unitClass > 255) return 0;
  switch (unitClass) {
    case kClassFighterBomber:
    case kClassLevelBomber:
    case kClassSeadAircraft:
    case kClassGunshipAircraft:
    case kClassCoinFighter:
    case kClassCoinBomber:
      return 8;
    default:
      break;
  }
  // Asked only after the strike aircraft have been picked out above, since flying classes that
  // reach this line become 9. The range check at the top protects both table lookups.
  if (ClassLocomotionTable[unitClass] == kLocomotionAircraft) return 9;
  return ClassKindTable[unitClass];
}

// Player 1 wins outright with more than 7.99 times the other score, player 2 only with more than 8
// times: 800 to 100 gives 2 and -2, but 100 to 800 gives -1 and 1. Exactly double, such as 200 to
// 100, is still a draw, as is 0 to 0. The 64-bit copies keep the products from overflowing.
BattleResultRec ScoreResult(uint32_t a, uint32_t b) {
  const uint64_t wa = a, wb = b;
  if (static_cast<double>(b) * 7.99 < static_cast<double>(a)) return {{2, -2}, 0};
  if (2 * wb < wa) return {{1, -1}, 0};
  if (8 * wa < wb) return {{-2, 2}, 1};
  if (2 * wa < wb) return {{-1, 1}, 1};
  return {{0, 0}, 2};
}

void TallyBattleEnd() {
  if (BattleQuit == 1) return;
  ClearActiveMenus();
  CountBattleScores();
  BattleReport();
  ClearActiveMenus();
}

// Only the figures of this battle are reset. The running totals of men and losses are added to, so
// counting the same battle twice would enter its losses twice.
void CountBattleScores() {
  ScenarioRec& s = gScenario;
  s.BattleMenLost[0] = s.BattleMenLost[1] = 0;
  std::memset(s.BattleLossesByKind, 0, sizeof s.BattleLossesByKind);
  s.VictoryHexTotal[0] = s.VictoryHexTotal[1] = 0;
  CountVictoryHexes();
  SettleAbandoned();
  CountLosses();
  // Overload points are stored under the side that caused them and go to its opponent, hence the
  // crossed index; timed points go to their own side.
  s.VictoryHexTotal[0] += s.ArtilleryOverload[1] + s.SideScore[0];
  s.VictoryHexTotal[1] += s.ArtilleryOverload[0] + s.SideScore[1];
  // Must stay last, because it replaces the finished totals.
  ApplyDebugEndRequest();
}

void BattleReport() {
  if (GameEndedByPlayer == 1 && !CheatsOn()) return;
  ClearActiveMenus();
  ResetUnitsForNextBattle();
  int dx, dy;
  DefineCentredPanes(&dx, &dy);
  StopPaletteCycling();
  ResetInput();
  // Has to come before ShowOutcomeText, which picks its text by LastResult.
  DecideResult();
  RunReportScreen();
  ShowOutcomeText();
  DrawTiledBackground(0);
  ClearActiveMenus();
}
