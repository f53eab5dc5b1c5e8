// The ammunition choice arrives with direct fire.
#include "combat/ammo_choice.h"

#include "combat/fire_classes.h"

int ChooseAmmoKind(int firer, int slot, int, uint8_t* penetrates, int) {
  if (penetrates) *penetrates = 0;
  if (!IsUnitRow(firer) || slot < 0 || slot > 3) return kNoAmmoKind;
  for (int kind = 0; kind < 4; ++kind)
    if (gUnit[firer].rounds[slot][kind] > 0) return kind;
  return kNoAmmoKind;
}
