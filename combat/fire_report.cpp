/*
 * Presents casualty and destruction lines for units that are not hidden, and plays combat sounds
 * while recording them. The row check comes first because it guards the gLoc lookup.
 */
#include "combat/fire_report.h"

#include "combat/combat_pacing.h"
#include "core/presenter.h"
#include "core/unit_classes.h"
#include "core/turn_events.h"
#include "core/map_objects.h"

void ShowCasualties(int unit, int lost) {
  if (unit < 0 || unit >= kUnitRows || gLoc[unit].hidden) return;
  // Only exactly 1 takes the singular form, so a count of 0 reads "0 men".
  if (lost == 1)
    PresentLine(MessageSpot::kMsgCasualties, 14, " %d CASUALTY  (%d)    ", lost, gUnit[unit].damage);
  else
    PresentLine(MessageSpot::kMsgCasualties, 14, " %d men are CASUALTIES  (%d)   ", lost, gUnit[unit].damage);
  BattleSpeedPause();
}

void ShowDestroyed(int unit) {
  if (unit < 0 || unit >= kUnitRows || gLoc[unit].hidden) return;
  PresentLine(MessageSpot::kMsgDestroyed, 14, "%.15s DESTROYED ", gUnit[unit].name);
  BattleSpeedPause();
}

void PlayCombatSound(int sound) {
  Present().Sound(sound);
  RecordEvent(kEventSound, sound);
}
