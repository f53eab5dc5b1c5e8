// The menu records of this folder's screens, beside their reset: a record's
// end gives its slot back through the menus, which sit above the tables.
#include "flow/tables.h"
#include "shell/menus.h"

MenuRec gSetupMenu;
MenuRec gCampaignEditorMenu;
MenuRec gCampaignMenu;
MenuRec gPbemSetupMenu;
MenuRec gScenarioMenu;
MenuRec gStartMenu;

void ResetFlowMenuRecords() {
  ForgetMenuRecord(gSetupMenu);
  ForgetMenuRecord(gCampaignEditorMenu);
  ForgetMenuRecord(gCampaignMenu);
  ForgetMenuRecord(gPbemSetupMenu);
  ForgetMenuRecord(gScenarioMenu);
  ForgetMenuRecord(gStartMenu);
}
