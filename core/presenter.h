// The presenter: everything a battle's rules show, make heard, wait for or
// ask, gathered into one record of hooks. Rules call only Present(); which
// record answers decides whether anybody sees the battle. The screen
// presenter draws, waits and plays exactly as the screen code always did; the
// quiet presenter draws nothing and waits for nothing, but makes every state
// change and every turn-recorder event the screen path makes, so a battle
// played quietly is the same battle, draw for draw, as one played unseen on
// the screen.
//
// Places and pauses are named: the rules say what a text or a pause is for
// (MessageSpot, PauseName) and the screen presenter's tables say where it
// goes and how long it lasts.
#pragma once

#include <cstdint>

// The fixed panes a presenter writes to (the screen's pane numbers).
enum class PresenterPane : uint8_t {
  kMapView = 0,
  kRightPanel = 1,
  kDataOverlay = 2,
  kMessage = 3,
  kInfoLine = 4,
  kWholeScreen = 5,
  kPictureBox = 6,
  kMinimap = 7,
};

// Where a text goes. Spots on the message pane unless the name says the
// information line; the screen presenter's table gives the pane and the
// position. A spot used for several lines takes a line number (see Line).
enum class MessageSpot : uint8_t {
  kMsgEvent,             // what happened to a unit: pulls back, surrenders, explosion at, firing
  kMsgEventShort,        // assault results, rally refusals
  kMsgHit,               // hit by, immobilised, flattens wire
  kMsgSplinters,         // shell splinters, weak point
  kMsgDestroyedTerrain,  // destroyed by terrain damage
  kMsgTakesCover,        // takes cover
  kMsgSecond,            // the second line: immobilised, mine casualties, smoke, launches
  kMsgSecondIndent,      // damaged, detects minefield
  kMsgElectronic,        // radar, jamming, evasion, lock-on
  kMsgReversing,         // reversing
  kMsgUnitStatus,        // unit messages, bombardment lines
  kMsgCasualties,        // casualty counts
  kMsgDestroyed,         // destroyed
  kMsgThird,             // the third line of a report
  kMsgArrival,           // reinforcements arrive
  kMsgBombing,           // bombing
  kMsgScoreHeading,      // turn scoring, artillery overload: the heading
  kMsgScoreLine2,        // and its second line
  kMsgScoreLine3,        // and its third line
  kMsgReportLeft,        // a report's left column (the line number gives the row)
  kMsgReportEffect,      // the effect of a hit beside its report (the line number gives the row)
  kMsgAssault,           // an assault's running report: charge, weapons, outcome
  kInfoFiring,           // information line: the firing line of a shot
  kInfoChance,           // information line: its hit chance
  kInfoSecond,           // information line: a second line (radar knocked out)
  // terrain
  kAskRiverWidth,        // the generator's question of a wide river's width
  // movement: air runs, barrages, obstacles, retreats, turn scoring
  kMsgAirTarget,         // an air attack's target and its end, a unit retreating
  kMsgBarrageAssigned,   // a barrage assigned to a hex
  kMsgCounterBattery,    // counter-battery fire: heading, firing battery, hits (the line number gives the row)
  // ai
  kMsgAuxiliaryNotice,   // a deployment notice
  kMsgBargeLoad,         // a unit loads onto a barge
  kInfoLandingCraft,     // information line: the landing craft question
  kSpotCount
};

// A pause the player reads a result in, named for the moment it gives.
// Pauses the rule computes use PauseFor with one of the names marked so.
enum class PauseName : uint8_t {
  kPauseBattleSpeed,     // after a result: the battle speed's pause
  kPauseShotAnnounce,    // after the firing line of a shot
  kPauseFailedAssault,   // the casualty of a failed assault
  kPausePanic,           // the panic retreat after a failed assault
  kPauseBlastCircle,     // a blast or reach circle shown over the view
  kPauseStandoff,        // a standoff air attack announced
  kPauseFirstSam,        // the first surface-to-air launch of a fire
  kPauseSam,             // a later surface-to-air launch
  kPauseAtgmLaunch,      // an anti-tank missile launched
  kPauseMissileAway,     // the first missile's flight has begun
  kPauseFirstShot,       // before the first shot of a fire lands
  kPauseNextShot,        // before a later shot of a fire lands
  kPauseDemolition,      // a sniper's round at a demolition charge
  kPauseRadarDown,       // the target's radar shut down
  kPauseRadarHit,        // the target's radar knocked out
  kPauseRadarSound,      // the sound of the radar knocked out
  kPauseHitBy,           // "hit by" shown
  kPauseDamaged,         // "damaged" shown
  kPauseMelee,           // melee casualties
  kPauseBurning,         // a wreck set burning
  kPauseImmobilised,     // "immobilised" shown
  kPauseSplinters,       // shell splinters
  kPauseWeakPoint,       // a shot hits a weak point
  kPauseNoEffect,        // a hit without effect
  kPauseSurrender,       // a unit surrenders
  kPauseMissileFlight,   // computed: the flight of a missile
  kPauseUnitStep,        // computed: one step of a unit's move
  kPauseAirFrame,        // computed: a frame of an air run
  kPauseAirStrikeRun,    // an air strike's run begins
  kPauseAirStrikeHit,    // an air strike's bombs land
  kPauseAirTransportStep,   // an air transport's short step
  kPauseAirTransportLand,   // an air transport sets down or lifts off
  kPauseAirTransportTurn,   // an air transport turns
  kPauseAirTransportDrop,   // a drop leaves an air transport
  kPauseAirTransportBlink,  // an air transport's marker blinks
  kPauseBombRun,         // a bomb run's bombs land
  kPauseCounterBattery,  // counter-battery fire located
  kPauseCounterReply,    // counter-battery reply fired
  kPauseCounterResult,   // counter-battery result read
  kPauseIndirectFire,    // an indirect fire mission lands
  kPauseIndirectStep,    // between the rounds of an indirect fire mission
  kPauseObstacle,        // an obstacle met
  kPauseBarrageShort,    // a fast barrage's replay: a short beat
  kPauseBarrageLong,     // a fast barrage's replay: a long beat
  kPauseBarrageEnd,      // a fast barrage's replay ends
  kPauseReinforcements,  // reinforcements arrive
  kPauseScoreHeading,    // turn scoring: the heading
  kPauseScoreResult,     // turn scoring: a result
  kPauseDeployment,      // a deployment notice
  kPausePurchase,        // a purchase refused
  kPausePurchaseNotice,  // a purchase notice a key cuts short
  kPauseSurvivors,       // a survivor counted
  kPauseMapEditShort,    // the map editor: a short beat
  kPauseMapEdit,         // the map editor: a result
  kPauseMapEditLong,     // the map editor: a long notice
  // movement
  kPauseDropIncomplete,  // a drop aircraft leaves with passengers still aboard
  kPauseWireFlattened,   // a vehicle flattens wire
  kPauseBoggedDown,      // a vehicle bogs down
  kPauseWireLosses,      // casualties crossing wire, or the unit lost there
  kPauseCount
};

// The notices that open over the battle for a while or until a key.
enum class NoticeKind : uint8_t {
  kLeaderChange,   // a = leader row, b = formation, c = unit row, d = kind
  kExperienceGain  // a = unit row
};

// How the view follows the cursor after a rule moved it.
enum class FollowKind : uint8_t {
  kCursor,      // keep the cursor in view
  kCursorWell,  // keep it well inside the view
};

// A shot, missile or explosion: from and to hexes, exact hit, its effect and
// the weapon's row.
struct ShotRec {
  int fromCol = 0, fromRow = 0, toCol = 0, toRow = 0;
  int exact = 0, effect = 0, weaponRow = 0;
};

struct PresenterRec {
  const char* name;
  // True when the presenter shows things: ScreenUpdatesOn follows it.
  bool shows;
  // What turning ScreenUpdatesOn runs: the held presents and owed drawings.
  void (*updatesTurned)(bool on);

  // --- texts --------------------------------------------------------------------
  // Clears the message pane, prints one line, shows it; the ink back to 10.
  void (*Message)(MessageSpot at, uint8_t ink, const char* text);
  // One more line on the spot's pane without clearing it (line counts rows
  // below the spot), shown at once unless show is false.
  void (*Line)(MessageSpot at, int line, uint8_t ink, const char* text, bool show);
  // Shows what lines printed with show false left on the pane.
  void (*ShowLines)(PresenterPane p);
  // The information line: cleared first when clear is true.
  void (*InfoLine)(MessageSpot at, uint8_t ink, const char* text, bool clear);
  // Brings what was printed or drawn last to the screen (the pane texts went to).
  void (*Show)();
  // A running report: the message pane cleared, texts in the ink from the
  // spot on, a line break going back to the spot's column.
  void (*StartReport)(MessageSpot at, uint8_t ink);
  // More text where the last text ended, in the ink in use.
  void (*More)(const char* text);
  // The report shown; the ink back to 10.
  void (*EndReport)();
  // The information line put on its place in the battle layout.
  void (*InfoLinePlace)();
  // Fills a fixed pane; the message pane filled with 0 is also where the
  // texts that follow go.
  void (*ClearPane)(PresenterPane p, uint8_t colour);
  // The ink later texts are drawn in (it is state: every presenter sets it).
  void (*TextInk)(uint8_t ink);
  // A unit's status message: shown, a battle-speed pause, cleared, the unit's panel.
  void (*UnitMessage)(int unit, const char* text);

  // --- pauses -------------------------------------------------------------------
  void (*Pause)(PauseName p);
  // A pause whose length the rule computes.
  void (*PauseFor)(PauseName p, uint32_t ms);
  // The pause a key or a click cuts short.
  void (*SpeedScaledPause)(int n);

  // --- the map view ---------------------------------------------------------------
  // The view centred on a hex, redrawn with update (the view's origin moves
  // in every presenter: later screens and the recorder read it).
  void (*CentreOn)(int col, int row, bool update, int side);
  // The view moved so that the cursor stays in it, redrawn when it moved.
  void (*FollowCursor)(FollowKind k);
  // The view moved so that the hex stays in it.
  void (*FollowHex)(int col, int row);
  // Redraws view and minimap after the rule moved the view.
  void (*ViewMoved)(bool update);
  // Redraws the map view for ViewSide.
  void (*RedrawView)(bool update);
  // Redraws the minimap for ViewSide, shown at once with update.
  void (*Minimap)(bool update);
  // A blast or reach circle over the view.
  void (*HexCircle)(int col, int row, int radius, uint8_t colour);
  // The line from a firer to its target.
  void (*TargetLine)(int fromUnit, int toUnit);
  // A shot (every presenter records it and keeps it for a barrage's replay).
  void (*Shot)(const ShotRec& s);
  // Replays the explosions a fast barrage kept (a smoke barrage that kept
  // none still sounds).
  void (*BarrageReplay)(bool smoke);

  // --- sound ------------------------------------------------------------------------
  // Sounds play in every presenter (the player hears fast artillery).
  void (*Sound)(int effect);
  void (*UnitSound)(int unit);

  // --- panels and layout ------------------------------------------------------------
  void (*TurnPanel)(int unit, int side, int mission);
  void (*MissionPanel)(int side, int mission);
  void (*UnitStatus)(int unit, bool update);
  // The battle screen's panes laid out again.
  void (*BattleLayout)();
  // One frame of an air run (the rule's frame record).
  void (*AirRun)(const void* frame);
  // The busy cursor.
  void (*Busy)(bool on);

  // --- notices, questions and keys ------------------------------------------------
  void (*Notice)(NoticeKind k, int a, int b, int c, int d);
  // A question answered by one key; returns the key.
  int (*AskKey)(PresenterPane p, MessageSpot at, const char* question);
  // A number typed.
  int (*AskNumber)(PresenterPane p, const char* prompt);
  // A text typed into buffer (at most max characters), on the pane filled
  // with 12 while it is typed and with 0 after.
  void (*AskText)(PresenterPane p, const char* prompt, char* buffer, int max);
  // Keys pressed while the computer plays.
  void (*InTurnKeys)();

  // --- terrain ---------------------------------------------------------------------
  // The cursor of a long search (the wait cursor) on or off.
  void (*WaitCursor)(bool on);
  // A question answered by one key, printed at the spot's place on the pane
  // texts go to now (the screen that runs the rule chose it); returns the key.
  int (*AskKeyHere)(MessageSpot at, const char* question);

  // --- location --------------------------------------------------------------------
  // The box that sums up the coming battle for the side.
  void (*BattleSummary)(int side);

  // --- movement -------------------------------------------------------------------
  // The whole screen cleared for an air run; on a 640-wide screen the panel's
  // button frame stays unless clearWhole.
  void (*AirRunStart)(bool clearWhole);
  // An air attack's banner: the message pane filled with fill, the text on
  // the background colour where texts go now, shown.
  void (*Banner)(MessageSpot at, uint8_t fill, uint8_t background, const char* text);
  // The background later texts are drawn on, -1 none (it is state, as the ink).
  void (*TextBackground)(int16_t colour);
  // One line at the spot in the ink in use, which it leaves as it is (a
  // unit's message leaves its own ink for the next); the spot's pane becomes
  // the pane texts go to. Shown at once with show.
  void (*PlainLine)(MessageSpot at, const char* text, bool show);

  // --- ai -------------------------------------------------------------------------
  // The pane later texts go to.
  void (*TextPane)(PresenterPane p);
  // Fills a pane without a recorder event (a notice or a question over
  // it); it becomes the pane texts go to.
  void (*PaneFill)(PresenterPane p, uint8_t colour);
  // The whole back buffer filled, nothing recorded.
  void (*BlankScreen)(uint8_t colour);
  // A computer turn's screen: the battle layout, the message, panel, info
  // line and map panes cleared, the map pane shown.
  void (*ComputerTurnScreen)();
  // The battle's menus and help texts dropped and its buttons' shapes
  // loaded, for a computer turn.
  void (*BattleButtons)();
};

// 1 while a presenter that shows things is installed; 0 while play runs
// unseen: no update hook, no waits, and nothing is drawn or shown that only a
// screen would show. It reads as the byte it is; only UsePresenter writes it,
// and turning it off holds the window's presents, turning it back on brings
// the screen up to date at once (see ScreenUpdatesTurned, shell/screen.h).
class ScreenUpdatesSwitch {
 public:
  constexpr explicit ScreenUpdatesSwitch(uint8_t on) : on_(on) {}
  ScreenUpdatesSwitch(const ScreenUpdatesSwitch&) = delete;
  ScreenUpdatesSwitch& operator=(const ScreenUpdatesSwitch&) = delete;
  operator uint8_t() const { return on_; }

 private:
  friend void UsePresenter(const PresenterRec* presenter);
  uint8_t on_;
};
extern ScreenUpdatesSwitch ScreenUpdatesOn;

// The presenter in use; the screen presenter until another is installed.
const PresenterRec& Present();
// Installs the presenter (null: the screen presenter) and sets ScreenUpdatesOn.
void UsePresenter(const PresenterRec* presenter);
// The two presenters the program puts together. They are made at the top of
// the game's folders (they call the screen) and hand themselves in as the
// program starts, so the rules below never name what draws them.
const PresenterRec* ScreenPresenter();
const PresenterRec* QuietPresenter();
// Called once, before main, by the program's presenters.
void RegisterPresenters(const PresenterRec* screen, const PresenterRec* quiet);

// The rules' formatted texts (at most 199 characters), through Present().
void PresentMessage(MessageSpot at, uint8_t ink, const char* format, ...) __attribute__((format(printf, 3, 4)));
// One line shown at the spot (line 0), the pane not cleared.
void PresentLine(MessageSpot at, uint8_t ink, const char* format, ...) __attribute__((format(printf, 3, 4)));
// The information line, cleared first with clear.
void PresentInfo(MessageSpot at, uint8_t ink, bool clear, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
// More of a running report.
void PresentMore(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The message pane cleared and one plain line (PlainLine) shown, formatted.
void PresentPlain(MessageSpot at, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The given presenter inside the scope, the one before after it.
class PresenterScope {
 public:
  explicit PresenterScope(const PresenterRec* presenter) : before_(&Present()) { UsePresenter(presenter); }
  ~PresenterScope() { UsePresenter(before_); }
  PresenterScope(const PresenterScope&) = delete;
  PresenterScope& operator=(const PresenterScope&) = delete;

 private:
  const PresenterRec* before_;
};

// Play that nobody sees, for the scope's length.
class QuietPlay : public PresenterScope {
 public:
  QuietPlay() : PresenterScope(QuietPresenter()) {}
};
