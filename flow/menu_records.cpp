// The menu records of this folder's screens, beside their reset: a record's
// end gives its slot back through the menus, which sit above the tables.
#include "flow/tables.h"
#include "shell/menus.h"

MenuRec gBattleMenu;
MenuRec gSetupMenu;
MenuRec gCampaignEditorMenu;
MenuRec gCampaignMenu;
MenuRec gNationPickMenu;
MenuRec gObjectiveMenu;
MenuRec gPbemSetupMenu;
MenuRec gScenarioMenu;
MenuRec gStartMenu;

void ResetFlowMenuRecords() {
  ForgetMenuRecord(gBattleMenu);
  ForgetMenuRecord(gSetupMenu);
  ForgetMenuRecord(gCampaignEditorMenu);
  ForgetMenuRecord(gCampaignMenu);
  ForgetMenuRecord(gNationPickMenu);
  ForgetMenuRecord(gObjectiveMenu);
  ForgetMenuRecord(gPbemSetupMenu);
  ForgetMenuRecord(gScenarioMenu);
  ForgetMenuRecord(gStartMenu);
}
