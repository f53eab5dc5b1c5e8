// The screen presenter and the quiet presenter. The screen presenter's hooks
// are the screen code the rules always called; the quiet one installs the
// same hooks with ScreenUpdatesOn 0, so that everything the screen code does
// while nobody sees it (the view's origin, the minimap's owed marks, the
// shots kept for a barrage's replay, the recorder's text and fill events,
// the sounds) still happens, and only drops the pauses, which would wait for
// nobody.
#include <algorithm>
#include <cstdio>

#include "ai/tables.h"
#include "combat/combat_pacing.h"
#include "core/presenter.h"
#include "flow/battle_menus.h"
#include "flow/force_notices.h"
#include "forces/tables.h"
#include "movement/move_unit.h"
#include "saves/campaign_state.h"
#include "forces/unit_status.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "saves/recorder.h"
#include "shell/animation.h"
#include "shell/info_line.h"
#include "shell/map_drawing.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/minimap.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/sound.h"
#include "shell/input_state.h"
#include "shell/screen_resources.h"
#include "shell/tables.h"
#include "shell/text.h"
#include "shell/unit_panels.h"
#include "shell/waits.h"

namespace {

struct SpotRec {
  PresenterPane pane;
  int16_t x, y;
};

constexpr PresenterPane kMsg = PresenterPane::kMessage;
constexpr PresenterPane kInfo = PresenterPane::kInfoLine;
constexpr PresenterPane kWhole = PresenterPane::kWholeScreen;

// Where each spot's text goes, in MessageSpot's order.
constexpr SpotRec kSpots[] = {
    {kMsg, 18, 4},    // kMsgEvent
    {kMsg, 8, 4},     // kMsgEventShort
    {kMsg, 12, 4},    // kMsgHit
    {kMsg, 16, 4},    // kMsgSplinters
    {kMsg, 14, 4},    // kMsgDestroyedTerrain
    {kMsg, 18, 5},    // kMsgTakesCover
    {kMsg, 18, 14},   // kMsgSecond
    {kMsg, 12, 14},   // kMsgSecondIndent
    {kMsg, 16, 16},   // kMsgElectronic
    {kMsg, 10, 12},   // kMsgReversing
    {kMsg, 16, 12},   // kMsgUnitStatus
    {kMsg, 300, 24},  // kMsgCasualties
    {kMsg, 300, 22},  // kMsgDestroyed
    {kMsg, 18, 24},   // kMsgThird
    {kMsg, 3, 3},     // kMsgArrival
    {kMsg, 2, 2},     // kMsgBombing
    {kMsg, 10, 0},    // kMsgScoreHeading
    {kMsg, 10, 12},   // kMsgScoreLine2
    {kMsg, 10, 24},   // kMsgScoreLine3
    {kMsg, 16, 14},   // kMsgReportLeft
    {kMsg, 16, 24},   // kMsgReportEffect
    {kMsg, 8, 4},     // kMsgAssault
    {kInfo, 8, 1},    // kInfoFiring
    {kInfo, 320, 1},  // kInfoChance
    {kInfo, 12, 14},  // kInfoSecond
    // terrain
    {kWhole, 10, 66},  // kAskRiverWidth (on the pane in use)
    // movement
    {kMsg, 16, 16},   // kMsgAirTarget
    {kMsg, 12, 20},   // kMsgBarrageAssigned
    {kMsg, 14, 4},    // kMsgCounterBattery
    // ai
    {kMsg, 3, 3},     // kMsgAuxiliaryNotice
    {kMsg, 8, 8},     // kMsgBargeLoad
    {kInfo, 8, 4},    // kInfoLandingCraft
};
static_assert(sizeof kSpots / sizeof kSpots[0] == static_cast<size_t>(MessageSpot::kSpotCount));

// The rows of a spot's lines are this far apart.
constexpr int kLineStep = 10;

// The length of each fixed pause in ms, in PauseName's order; 0 for the
// pauses whose length a formula or the rule gives.
constexpr uint16_t kPauseMs[] = {
    0,     // kPauseBattleSpeed (the battle speed's formula)
    0,     // kPauseShotAnnounce (the battle speed's formula)
    3000,  // kPauseFailedAssault
    500,   // kPausePanic
    1000,  // kPauseBlastCircle
    1000,  // kPauseStandoff
    500,   // kPauseFirstSam
    1000,  // kPauseSam
    1000,  // kPauseAtgmLaunch
    500,   // kPauseMissileAway
    500,   // kPauseFirstShot
    1000,  // kPauseNextShot
    1000,  // kPauseDemolition
    1000,  // kPauseRadarDown
    250,   // kPauseRadarHit
    1000,  // kPauseRadarSound
    500,   // kPauseHitBy
    1000,  // kPauseDamaged
    1000,  // kPauseMelee
    500,   // kPauseBurning
    500,   // kPauseImmobilised
    500,   // kPauseSplinters
    1500,  // kPauseWeakPoint
    333,   // kPauseNoEffect
    1000,  // kPauseSurrender
    0,     // kPauseMissileFlight (computed)
    0,     // kPauseUnitStep (computed)
    0,     // kPauseAirFrame (computed)
    500,   // kPauseAirStrikeRun
    1000,  // kPauseAirStrikeHit
    100,   // kPauseAirTransportStep
    500,   // kPauseAirTransportLand
    240,   // kPauseAirTransportTurn
    250,   // kPauseAirTransportDrop
    200,   // kPauseAirTransportBlink
    1000,  // kPauseBombRun
    1000,  // kPauseCounterBattery
    2000,  // kPauseCounterReply
    3000,  // kPauseCounterResult
    1000,  // kPauseIndirectFire
    500,   // kPauseIndirectStep
    2000,  // kPauseObstacle
    250,   // kPauseBarrageShort
    500,   // kPauseBarrageLong
    1000,  // kPauseBarrageEnd
    1000,  // kPauseReinforcements
    2000,  // kPauseScoreHeading
    5000,  // kPauseScoreResult
    1000,  // kPauseDeployment
    1000,  // kPausePurchase
    2000,  // kPausePurchaseNotice
    90,    // kPauseSurvivors
    333,   // kPauseMapEditShort
    1000,  // kPauseMapEdit
    2000,  // kPauseMapEditLong
    // movement
    1000,  // kPauseDropIncomplete
    2000,  // kPauseWireFlattened
    2000,  // kPauseBoggedDown
    3000,  // kPauseWireLosses
};
static_assert(sizeof kPauseMs / sizeof kPauseMs[0] == static_cast<size_t>(PauseName::kPauseCount));

const SpotRec& Spot(MessageSpot at) { return kSpots[static_cast<int>(at)]; }
int PaneOf(PresenterPane p) { return static_cast<int>(p); }
void Ink(uint8_t ink) { TextColours[0][9] = ink; }

// --- texts ---------------------------------------------------------------------------

void PrintLine(int pane, int x, int y, uint8_t ink, const char* text, bool show) {
  SetCurrentPane(pane);
  TextState.background = -1;
  Ink(ink);
  PrintAt(x, y, "%s", text);
  if (show) UpdateScreen();
  Ink(10);
}

void Message(MessageSpot at, uint8_t ink, const char* text) {
  const SpotRec& s = Spot(at);
  ClearMessagePane();
  Ink(ink);
  PrintAt(s.x, s.y, "%s", text);
  UpdateScreen();
  Ink(10);
}

void Line(MessageSpot at, int line, uint8_t ink, const char* text, bool show) {
  const SpotRec& s = Spot(at);
  PrintLine(PaneOf(s.pane), s.x, s.y + line * kLineStep, ink, text, show);
}

void ShowLines(PresenterPane p) { UpdatePane(PaneOf(p)); }

void InfoLine(MessageSpot at, uint8_t ink, const char* text, bool clear) {
  if (clear) FillPaneRecorded(kPaneInfoLine, 14);
  const SpotRec& s = Spot(at);
  PrintLine(kPaneInfoLine, s.x, s.y, ink, text, true);
}

void Show() { UpdateScreen(); }

void StartReport(MessageSpot at, uint8_t ink) {
  const SpotRec& s = Spot(at);
  ClearMessagePane();
  TextState.background = -1;
  Ink(ink);
  TextState.leftMargin = s.x;
  SetTextCursor(s.x, s.y);
}

void More(const char* text) { PrintAtCursor("%s", text); }

void EndReport() {
  UpdateScreen();
  Ink(10);
}

void InfoLinePlace() {
  const RectRec& info = ScreenLayout[kLayoutInfoLine];
  SetInfoLinePane(info.x0, info.y0, info.x1, info.y1);
}

void ClearPane(PresenterPane p, uint8_t colour) {
  // The message pane cleared for texts to come is also made the current pane.
  if (p == PresenterPane::kMessage && colour == 0)
    ClearMessagePane();
  else
    FillPaneRecorded(PaneOf(p), colour);
}

// The pane is cleared without being made current, and the ink stays 3 for
// whatever the status panel does not draw.
void UnitMessage(int unit, const char* text) {
  const SpotRec& s = Spot(MessageSpot::kMsgUnitStatus);
  FillPaneRecorded(kPaneMessage, 0);
  Ink(3);
  PrintAt(s.x, s.y, "%s", text);
  UpdateScreen();
  Present().Pause(PauseName::kPauseBattleSpeed);
  FillPaneRecorded(kPaneMessage, 0);
  if (unit >= 0 && unit < kUnitRows && gUnit[unit].inPlay) DrawUnitStatusPanel(unit, 1);
}

// --- pauses --------------------------------------------------------------------------

void Pause(PauseName p) {
  switch (p) {
    case PauseName::kPauseBattleSpeed:
      WaitMs(BattleSpeedPauseMs());
      return;
    case PauseName::kPauseShotAnnounce:
      WaitMs(ShotAnnouncePauseMs());
      return;
    default:
      WaitMs(kPauseMs[static_cast<int>(p)]);
  }
}

void PauseFor(PauseName, uint32_t ms) { WaitMs(ms); }
// A negative product leaves nothing to wait for.
void SpeedScaledPause(int n) { WaitForInput(static_cast<uint32_t>(std::max<int32_t>(SpeedScaledWaitMs(n), 0))); }
void NoPause(PauseName) {}
void NoPauseFor(PauseName, uint32_t) {}
void NoSpeedScaledPause(int) {}

// --- the map view --------------------------------------------------------------------

void CentreOn(int col, int row, bool update, int side) { CentreView(col, row, update, side); }

void FollowCursor(FollowKind k) {
  if (k == FollowKind::kCursorWell)
    KeepCursorWellInView();
  else
    KeepCursorInView();
}

void FollowHex(int col, int row) { KeepHexInView(col, row); }

void ViewMoved(bool update) {
  DrawMapView(update, ViewSide);
  DrawMinimap(ViewSide, true);
}

void RedrawView(bool update) { DrawMapView(update, ViewSide); }
void Minimap(bool update) { DrawMinimap(ViewSide, update); }

// The circle is drawn over the view the way the target choice marks hexes.
void HexCircle(int col, int row, int radius, uint8_t colour) {
  CircleDrawOn = 1;
  DrawHexCircle(static_cast<int16_t>(col), static_cast<int16_t>(row), radius, colour);
  CircleDrawOn = 0;
}

void TargetLine(int fromUnit, int toUnit) {
  if (fromUnit < 0 || fromUnit >= kUnitRows || toUnit < 0 || toUnit >= kUnitRows) return;
  DrawHexLine(gLoc[fromUnit].column, gLoc[fromUnit].row, gLoc[toUnit].column, gLoc[toUnit].row);
  SetCurrentPane(kPaneMapView);
  UpdateScreen();
}

void Shot(const ShotRec& s) { ShowShot(s.fromCol, s.fromRow, s.toCol, s.toRow, s.exact, s.effect, s.weaponRow); }

void CombatSound(int effect) {
  PlaySoundEffect(effect);
  RecordEvent(kEventSound, effect);
}

// The explosions a fast barrage kept are started together at its end.
void BarrageReplay(bool smoke) {
  ClearAnimations();
  const int n = StartReplayedExplosions();
  if (n > 0)
    CombatSound(ExplosionEffectSound(ExplosionReplay[n - 1].effect));
  else if (smoke)
    CombatSound(2);
  PlayAnimations();
  KeepCursorInView();
  Present().Pause(PauseName::kPauseBarrageEnd);
}

// --- sound ---------------------------------------------------------------------------

void Sound(int effect) { PlaySoundEffect(effect); }
void UnitSound(int unit) { PlayUnitSound(unit); }

// --- panels and layout ---------------------------------------------------------------

// The panel shows the mission and the turn every tenth unit of a pass, as
// the turn's own redraws of it between the passes do; unseen, only the
// window's messages are serviced, as its update would.
void TurnPanel(int unit, int side, int mission) {
  if (unit % 10 != 0) return;
  if (!ScreenUpdatesOn) {
    ServiceMessages();
    return;
  }
  DrawMissionPanel(side, mission);
  FlipScreen();
}
void MissionPanel(int side, int mission) { DrawMissionPanel(side, mission); }
void UnitStatus(int unit, bool update) { DrawUnitStatusPanel(unit, update ? 1 : 0); }
void BattleLayout() { LayoutScreen(); }
void AirRun(const void*) {}
void Busy(bool on) { SelectCursor(MouseShapes, on ? 1 : 0); }

// --- notices, questions and keys -----------------------------------------------------

void Notice(NoticeKind k, int a, int b, int c, int d) {
  if (k == NoticeKind::kLeaderChange)
    LeaderChangeNotice(a, b, c, d);
  else
    ExperienceGainNotice(a);
}

// The question on the pane texts go to now.
int AskKeyHere(MessageSpot at, const char* question) {
  const SpotRec& s = Spot(at);
  PrintAt(s.x, s.y, "%s", question);
  UpdateScreen();
  WaitForKey();
  const int key = InputState.lastKey;
  InputState.lastKey = 0;
  return key;
}

int AskKey(PresenterPane p, MessageSpot at, const char* question) {
  SetCurrentPane(PaneOf(p));
  return AskKeyHere(at, question);
}

int AskNumberHook(PresenterPane p, const char* prompt) { return AskNumber(PaneOf(p), prompt); }

void AskText(PresenterPane p, const char* prompt, char* buffer, int max) {
  FillPane(PaneTable[PaneOf(p)].pane, 12);
  SetCurrentPane(PaneOf(p));
  PrintAt(2, 2, "%s", prompt);
  EditText(PaneOf(p), buffer, true, max, 2 + TextWidth(prompt), 2, "");
  FillPane(PaneTable[PaneOf(p)].pane, 0);
}

void InTurnKeys() { HandleInTurnKey(); }

// --- terrain -------------------------------------------------------------------------

void WaitCursor(bool on) { SelectCursor(MouseShapes, on ? 2 : 0); }

// --- location ------------------------------------------------------------------------

void BattleSummary(int side) { ShowBattleSummary(side); }

// --- movement ------------------------------------------------------------------------

void AirRunStart(bool clearWhole) {
  if (gScreen.width == 640 && !clearWhole)
    DrawButtonFrame(kPaneWholeScreen, 0, false);
  else
    FillPaneRecorded(kPaneWholeScreen, 0);
}

void Banner(MessageSpot at, uint8_t fill, uint8_t background, const char* text) {
  const SpotRec& s = Spot(at);
  FillPaneRecorded(PaneOf(s.pane), fill);
  TextState.background = background;
  PrintAt(s.x, s.y, "%s", text);
  TextState.background = -1;
  UpdatePane(PaneOf(s.pane));
}

void TextBackground(int16_t colour) { TextState.background = colour; }

void PlainLine(MessageSpot at, const char* text, bool show) {
  const SpotRec& s = Spot(at);
  SetCurrentPane(PaneOf(s.pane));
  PrintAt(s.x, s.y, "%s", text);
  if (show) UpdateScreen();
}

// --- ai ------------------------------------------------------------------------------

void TextPane(PresenterPane p) { SetCurrentPane(PaneOf(p)); }

void PaneFill(PresenterPane p, uint8_t colour) {
  SetCurrentPane(PaneOf(p));
  FillPane(PaneTable[PaneOf(p)].pane, colour);
}

void BlankScreen(uint8_t colour) { ClearScreen(colour); }

void ComputerTurnScreen() {
  LayoutScreen();
  for (int pane : {kPaneMessage, kPaneRightPanel, kPaneInfoLine, kPaneMapView}) FillPaneRecorded(pane, 0);
  UpdatePane(kPaneMapView);
}

void BattleButtons() {
  ClearActiveMenus();
  ClearHelpTexts();
  UseShapeFile("batbut.shp");
}

constexpr PresenterRec kScreenPresenter{
    .name = "screen",
    .shows = true,
    .updatesTurned = ScreenUpdatesTurned,
    .Message = Message,
    .Line = Line,
    .ShowLines = ShowLines,
    .InfoLine = InfoLine,
    .Show = Show,
    .StartReport = StartReport,
    .More = More,
    .EndReport = EndReport,
    .InfoLinePlace = InfoLinePlace,
    .ClearPane = ClearPane,
    .TextInk = Ink,
    .UnitMessage = UnitMessage,
    .Pause = Pause,
    .PauseFor = PauseFor,
    .SpeedScaledPause = SpeedScaledPause,
    .CentreOn = CentreOn,
    .FollowCursor = FollowCursor,
    .FollowHex = FollowHex,
    .ViewMoved = ViewMoved,
    .RedrawView = RedrawView,
    .Minimap = Minimap,
    .HexCircle = HexCircle,
    .TargetLine = TargetLine,
    .Shot = Shot,
    .BarrageReplay = BarrageReplay,
    .Sound = Sound,
    .UnitSound = UnitSound,
    .TurnPanel = TurnPanel,
    .MissionPanel = MissionPanel,
    .UnitStatus = UnitStatus,
    .BattleLayout = BattleLayout,
    .AirRun = AirRun,
    .Busy = Busy,
    .Notice = Notice,
    .AskKey = AskKey,
    .AskNumber = AskNumberHook,
    .AskText = AskText,
    .InTurnKeys = InTurnKeys,
    // terrain
    .WaitCursor = WaitCursor,
    .AskKeyHere = AskKeyHere,
    // location
    .BattleSummary = BattleSummary,
    // movement and ai
    .AirRunStart = AirRunStart,
    .Banner = Banner,
    .TextBackground = TextBackground,
    .PlainLine = PlainLine,
    .TextPane = TextPane,
    .PaneFill = PaneFill,
    .BlankScreen = BlankScreen,
    .ComputerTurnScreen = ComputerTurnScreen,
    .BattleButtons = BattleButtons,
};

// The same hooks with ScreenUpdatesOn 0: they draw into the back buffer that
// nobody is shown, keep what the screen would need later, record, and never
// wait.
constexpr PresenterRec MakeQuiet() {
  PresenterRec q = kScreenPresenter;
  q.name = "quiet";
  q.shows = false;
  q.Pause = NoPause;
  q.PauseFor = NoPauseFor;
  q.SpeedScaledPause = NoSpeedScaledPause;
  return q;
}
constexpr PresenterRec kQuietPresenter = MakeQuiet();

}  // namespace

// Handed to the core before main: every program of the game links this file
// whole (see CMakeLists.txt), so the rules always find a presenter.
const bool kPresentersRegistered = (RegisterPresenters(&kScreenPresenter, &kQuietPresenter), true);
