#include "combat/combat_pacing.h"

#include <algorithm>

#include "saves/tables.h"
#include "shell/settings.h"
#include "shell/waits.h"

void BattleSpeedPause() {
  const int ms = 250 + 250 * std::clamp<int>(gPref[kPrefDelay], 0, 4) + gSettings.DelayAdjust;
  WaitMs(static_cast<uint32_t>(std::max(ms, 20)));
}

void ShotAnnouncePause() { BattleSpeedPause(); }
