// The frame every air run is flown in: the aircraft is readied, enters at
// the map border its approach direction points to, flies one hex a step with
// the view following it and spotting passes that draw anti-aircraft fire,
// goes down when its damage reaches its durability (the first armour
// value), crashes when its altitude runs out, and ends off the map. Each run
// drives its own loop over these steps with its own values. PREF_DELAY is
// put back at every end and crash, and ActiveSide (the acting side) is put
// back after every view update.
#pragma once

#include <array>
#include <cstdint>

#include "core/presenter.h"

// The hex direction of each compass code 0..7 (0 north, clockwise) that a
// human player picks as an approach or exit zone.
inline constexpr std::array<int16_t, 8> AirApproachCompass = {4, 5, 0, 1, 1, 2, 3, 4};

constexpr int kPictureGoingDown = 1480;
constexpr int kCrashExplosion = 1526;

// The state of one run that the frame's steps share.
struct AirRun {
  int unit = -1;
  int16_t savedDelay = 0;      // PREF_DELAY before the run
  int16_t savedActingSide = 0;
  int16_t aimColumn = 0, aimRow = 0;
  int16_t direction = 0, reverse = 3;  // flight direction and its reverse
  int stepCounter = 0, spotCounter = 0, steps = 0;
  bool wentDown = false;  // the going-down step has run
  bool ended = false;     // the run's end flag (set by a crash too)
};

// The aircraft's durability: the damage that sends it down.
int AircraftDurability(int unit);
// Damage has reached the durability.
bool AircraftDown(int unit);

// Start of a run: saves PREF_DELAY and sets the run's value, refreshes the
// pictures, readies the unit (order 1004, status 0, on the map). The caller
// sets ViewSide afterwards by its run's rule.
void StartAirRun(AirRun& run, int unit, int messageDelay);
// The start of the runs seen from the aircraft's own side (gunship,
// observation, glider and drop runs): message delay 3 and OwnSideView.
void StartOwnSideRun(AirRun& run, int unit);
// The side that sees a run whose rule is "the aircraft's own side, or the
// other side when its side is the computer's (PlayerControl)".
int OwnSideView(int unit);
// The view of the attack and bomb runs: the side that is not the aircraft's,
// the other side of the acting side when that is the computer's, side 0 in
// turn 0.
int EnemySideView(int unit);

// Entry from the map edge towards the aim: the entry hex lies where a walk
// from the aim in the approach direction reaches the border band (at most
// stepLimit steps, 0 none); the aircraft is put there facing the aim; the
// screen, minimap and view are brought to it and the opening text is printed
// at x, y of the message pane in colour 14. The background is redrawn from
// the button shapes on a 640-pixel screen, cleared otherwise and always with
// clearWhole.
void EnterFromMapEdge(AirRun& run, int16_t aimColumn, int16_t aimRow, int stepLimit, MessageSpot at,
                      const char* opening, bool clearWhole);
// True while the aircraft flies inside the map's border band and the run
// has not ended.
bool AirRunFlying(const AirRun& run);
// The move of a flight step (one hex on, the view kept on it, the altitude
// set); true at the 8-step mark, where the view has followed the aircraft.
bool FlightMove(AirRun& run, int altitude);
// The spotting of a flight step: after the wait, a spotting pass once the
// counter passes the interval, while the aircraft is not destroyed (and,
// with needIntact, while it is not down).
void FlightSpot(AirRun& run, int interval, uint32_t waitMs, bool needIntact);
// The run's movement and flight values: MovementUsed and HexesMoved (what
// every hit chance and spotting rule reads of a fast mover) and the height
// on the aircraft's row and its map row.
void SetRunFlight(int unit, int moved, int altitude);
// A spotting pass of the aircraft while AirAttackFlag is up: radar observers
// see it at any range.
void AttackSpottingPass(int unit);
// The engine sound of the aircraft (dive 1 plays 5 for a slow one).
void EngineSound(int unit, bool dive = false);
// Going down, the first time: falling picture, "GOING DOWN ***", the aim
// off the map (kept with keepAim: a glider glides on to its zone).
// waitBefore and soundBefore (-1 none) come before the text.
void GoDown(AirRun& run, uint32_t waitBefore, int soundBefore, bool keepAim);
// The crash at the aircraft's hex; the run ends.
void CrashAircraft(AirRun& run, uint32_t waitAfterEffect, uint32_t waitBeforeSound);
// End of a run: off the map, destroyed when it went down, order and mission
// cleared, PREF_DELAY back.
void EndAirRun(AirRun& run);
// A damaged bomber or drop aircraft gives up its mission: "aborts ", its
// mission and order cleared and its aim off the map.
void AbortRun(AirRun& run);
// The flight direction becomes the exit direction, with the headings.
void TurnToExit(AirRun& run);
// Shows a run's text alone on the message pane in colour 14.
void AirRunMessage(MessageSpot at, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The aircraft's hex.
int16_t AirColumn(const AirRun& run);
int16_t AirRow(const AirRun& run);
