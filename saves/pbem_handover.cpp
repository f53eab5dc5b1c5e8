#include "saves/pbem_handover.h"

#include <initializer_list>

#include "saves/pbem_fair_play.h"
#include "saves/save_container.h"
#include "saves/tables.h"

bool SaveHandoverGame(int side, bool force) {
  if (!force && gEmail[14] == 0) return true;
  // Only a PBEM slot is ever written as a PBEM game.
  if (!PbemSlotInRange(CurrentPbemSlot)) return false;
  SaveBlockList list = DefaultBlockList;
  for (int id : {48, 49, 50, 55, 58, 60, 61}) AddSaveBlockId(id, &list);
  CountPbemEvent(CurrentPbemSlot, side, 0, 0);
  return WriteSaveFile(kSaveKindPbem, CurrentPbemSlot, 0, &list);
}
