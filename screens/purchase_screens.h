// The purchase screens of a human side: the "SELECT FORMATION" screen with
// its buy pages and side commands, the unit list of one formation where the
// type of each class can be swapped before buying, and the list of the
// side's units on the right of both, where a click deletes a formation.
#pragma once

#include <cstdint>

extern const int16_t KindToBuyPage[8];

// 1, or 0 when the player left with EXIT.
int PurchaseScreen(int side);
void FormationUnitList(int side, int formationSlot);
// Lists the side's units from `first`; a negative selected row means delete
// mode. Returns the last unit row listed.
int UnitListPanel(int drawBackdrop, int first, int buttons, int navigation, int selected);
// The backdrop it draws is UnitListBackdrop (screens/tables.h).
// Deletes the formation of the unit, refunding its units; false (after a
// message) when it may not or cannot be deleted.
bool DeleteLastFormation(int row);

// The unit-list position that the screens keep: the first row shown, the
// last listed and a stack of earlier first rows.
struct UnitListPosition {
  int first = -1;
  int last = -1;
  int stack[20] = {};
  int depth = 0;
};
// Previous (6000), Next (6001), First Unit (6002) and the fix after a
// deletion (5000 + row); true when the id was one of them.
bool UnitListCommand(int id, int side, UnitListPosition* pos);
// The captioned button faces of the purchase screens in "batbut.shp" (the
// layout of that file is ours): the command button, a wide one for the side
// commands and the formation pages, a narrow one for the unit list's paging.
enum PurchaseButtonFace { kCommandButton = 20, kWideButton = 25, kNarrowButton = 30 };
// The current shape set when it holds those faces, else the standard
// buttons (whose frame 20 then stands in for all three).
const void* PurchaseButtonShapes();
int PurchaseButtonFrame(PurchaseButtonFace face = kCommandButton);
// One pass of a purchase screen loop: messages, a 5 ms sleep, the menus and
// the info line; the id chosen, -1 none.
int PollPurchaseScreen(int* shownHover);
