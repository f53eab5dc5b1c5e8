#include "flow/battle_report.h"

#include "flow/tables.h"
#include "flow/unit_upkeep.h"

void TallyBattleEnd() {
  if (BattleQuit == 1) return;
  BattleReport();
}

void BattleReport() { ResetUnitsForNextBattle(); }
