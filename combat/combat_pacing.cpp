/*
 * Turns the battle speed preference into waiting times; the pause calls hand a pause name or
 * factor to the presenter, and the functions ending in Ms compute the lengths.
 */
#include "combat/combat_pacing.h"

#include <algorithm>

#include "core/presenter.h"
#include "core/game_records.h"
#include "saves/tables.h"
#include "core/settings.h"

namespace {

constexpr int kBaseDelays[5] = {250, 500, 750, 1000, 1250};
constexpr int kUnknownSpeedDelay = 500;
constexpr int kShortestPause = 20;

}  // namespace

uint32_t BattleSpeedPauseMs() {
  const int speed = gPref[kPrefDelay];
  const int base = speed >= 0 && speed <= 4 ? kBaseDelays[speed] : kUnknownSpeedDelay;
  // DelayAdjust is read whole from the settings file: add in 64 bits so a
  // huge value cannot wrap round.
  const int64_t ms = int64_t{base} + gSettings.DelayAdjust;
  // Speed 0 with an adjustment of -300 gives -50, which is raised to 20.
  return static_cast<uint32_t>(std::clamp<int64_t>(ms, kShortestPause, INT32_MAX));
}

uint32_t ShotAnnouncePauseMs() {
  const int speed = std::max<int>(gPref[kPrefDelay], 0);
  return static_cast<uint32_t>((speed + 1) * 1000 / 6);
}

int32_t SpeedScaledWaitMs(int n) {
  // The product wraps at 16 bits: 20000 at speed 2 makes 40000, taken as -25536.
  const int16_t product = static_cast<int16_t>(n * gPref[kPrefDelay]);
  return product + 1;
}

void BattleSpeedPause() { Present().Pause(PauseName::kPauseBattleSpeed); }

void ShotAnnouncePause() { Present().Pause(PauseName::kPauseShotAnnounce); }

void SpeedScaledWait(int n) { Present().SpeedScaledPause(n); }
