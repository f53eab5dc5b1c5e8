// Until the pick lists of the computer opponent exist, the computer buys
// the formations of its nation's order of battle in slot order, each once,
// while its points last.
#include "ai/computer_purchase.h"

#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/purchase_engine.h"
#include "forces/unit_slots.h"

void ComputerPurchase(int side, int nation) {
  if (!LoadOobFile(nation)) return;
  for (int slot = 2; slot < kObatFormationSlots; ++slot) {
    if (OobByte(ObatFormationColumns::kNation, slot, kObatFormationSlots) != nation) continue;
    const int type = OobByte(ObatFormationColumns::kType, slot, kObatFormationSlots);
    if (type > 3) continue;
    const int32_t cost = BuildFormationBuyList(slot, side);
    if (cost <= 0 || gSpent + cost > gAllowed) continue;
    BuyFormation(side, slot);
    if (RecountUnits(side) >= kUnitsPerSide) break;
  }
}
