// The shell's hooks beside their defaults: the tables are built below every
// folder, and a default is a function of this one.
#include "shell/animation.h"
#include "shell/cutscene.h"
#include "shell/tables.h"
#include "shell/waits.h"

AnimTimingRec AnimTiming = kAnimRealTiming;
bool (*ShotWeaponLookup)(int weaponRow, ShotWeaponRec* out) = WeaponCacheShotLookup;
void (*MapViewWait)(uint32_t ms) = WaitMs;

void ResetShellHooks() {
  AnimTiming = kAnimRealTiming;
  ShotWeaponLookup = WeaponCacheShotLookup;
  MapViewWait = WaitMs;
  SetCutsceneClock(nullptr);
}
