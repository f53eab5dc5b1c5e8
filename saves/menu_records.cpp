// The menu records of this folder's screens, beside their reset: a record's
// end gives its slot back through the menus, which sit above the tables.
#include "saves/tables.h"
#include "shell/menus.h"

MenuRec LoadListMenu;

void ResetSavesMenuRecords() {
  ForgetMenuRecord(LoadListMenu);
}
