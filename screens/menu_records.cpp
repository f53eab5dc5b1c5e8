// The menu records of this folder's screens, beside their reset: a record's
// end gives its slot back through the menus, which sit above the tables.
#include "screens/tables.h"
#include "shell/menus.h"

MenuRec BuildMenu;
MenuRec HqMenu;
MenuRec CompanyMenu;
MenuRec TextMenu;
MenuRec LoadMenu;
MenuRec gEditMenu;
MenuRec gGeneratorMenu;
MenuRec OrdersMenu;
MenuRec PreferencesMenu;
MenuRec EditMenu;
MenuRec gObjectiveMenu;
MenuRec gNationPickMenu;
MenuRec gBattleMenu;

void ResetScreensMenuRecords() {
  ForgetMenuRecord(BuildMenu);
  ForgetMenuRecord(HqMenu);
  ForgetMenuRecord(CompanyMenu);
  ForgetMenuRecord(TextMenu);
  ForgetMenuRecord(LoadMenu);
  ForgetMenuRecord(gEditMenu);
  ForgetMenuRecord(gGeneratorMenu);
  ForgetMenuRecord(OrdersMenu);
  ForgetMenuRecord(PreferencesMenu);
  ForgetMenuRecord(EditMenu);
  ForgetMenuRecord(gObjectiveMenu);
  ForgetMenuRecord(gNationPickMenu);
  ForgetMenuRecord(gBattleMenu);
}
