// The menu and button toolkit every screen is built from: menus (lists of
// items on a pane), text items, picture buttons and invisible click areas with
// numeric ids, the polling that turns the mouse and the keyboard into an item
// id, and the screen-update helpers the screen loops call.
//
// A screen opens its menus, adds items, makes the menus active and then loops:
// service the window messages, sleep 5 ms, id = PollMenus(true), ShowInfoLine,
// act on the id (9999 is Esc). There are no event handlers: the screen that
// polls owns the loop.
#pragma once

#include <cstdint>

#include "core/presenter.h"
#include "forces/tables.h"
#include "platform/gfx.h"
#include "shell/text.h"

using MenuHook = void (*)();
using PaneUpdateHook = void (*)(int pane);

// Item states: flags 1 (under the mouse) and 2 (pressed or selected) combine;
// exactly 4 is an inert item that is never highlighted.
enum : int32_t {
  kItemNormal = 0,
  kItemHighlighted = 1,
  kItemPressed = 2,
  kItemInert = 4,
};

constexpr int kMenuItemLimit = 999;  // per menu, its title included
constexpr int kMenuSlotCount = 20;
constexpr int kItemTextSize = 80;   // at most 79 characters kept
constexpr int16_t kEscapeId = 9999;  // what Esc gives
// The unit lists of the purchase, unit-change and formation screens give each
// unit row a command id of its own, the row counted from kUnitRowIds.
constexpr int kUnitRowIds = 5000;
constexpr int UnitRowId(int row) { return kUnitRowIds + row; }
constexpr bool IsUnitRowId(int id) { return id >= kUnitRowIds && id < kUnitRowIds + kUnitRows; }
constexpr int UnitRowOfId(int id) { return id - kUnitRowIds; }

struct MenuItemRec {
  char text[kItemTextSize] = {};     // empty for pictures without caption and for areas
  const void* shapes = nullptr;      // a checked shape table for picture buttons
  int16_t frames[5] = {};            // the frame drawn in states 0..4
  int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // relative to the menu's pane, x1 and y1 exclusive
  uint16_t hotKey = 0;               // 0 none
  int16_t id = 0;                    // 0 or below is never returned
  int32_t state = kItemNormal;
  uint8_t latch = 0;                 // kept for the screens; the toolkit does not act on it
  uint8_t fixedWidth = 0;            // every character measured and drawn as wide as "W"
  uint8_t centred = 0;               // the text centred in the rectangle
  uint8_t framed = 0;                // drawn as a 3D button, 6 pixels wider and taller
  MenuItemRec* next = nullptr;
  const void* font = nullptr;        // the font current when the item was added
  int16_t captionX = 0, captionY = 0;  // a picture caption's start when not centred
  MenuHook drawHook = nullptr;       // run before every redraw of the item
};

// Owned by the screen that uses it, as a rule a global or a local of the
// screen function. A record starts closed (slot -1), so a fresh one never
// names another menu's slot.
struct MenuRec {
  int16_t pane = 0;  // PaneTable slot, the current pane when opened
  MenuRec* next = nullptr;
  MenuRec* prev = nullptr;
  int16_t itemCount = 0;  // the title included
  int16_t addX = 0, addY = 0;  // where the next text item goes
  MenuItemRec* firstItem = nullptr;
  int16_t slot = -1;  // index into MenuSlots, -1 while closed

  MenuRec() = default;
  // A record that goes away leaves the active list and gives its items and
  // slot back, so that nothing points at it afterwards.
  ~MenuRec();
  MenuRec(const MenuRec&) = delete;
  MenuRec& operator=(const MenuRec&) = delete;
};

// Every item of a menu is freed through its slot.
struct MenuSlotRec {
  uint8_t inUse = 0;
  MenuItemRec* firstItem = nullptr;
  MenuItemRec* lastItem = nullptr;
  const MenuRec* owner = nullptr;  // only the owner may free the slot's items
};
extern MenuSlotRec MenuSlots[kMenuSlotCount];

extern MenuRec ScreenMenu;     // the menu most screens share
extern MenuRec* ActiveMenus;   // the newest first

// Set directly by the screens: while on is 1 every new title, text item,
// picture item and button takes these values instead of its own defaults.
struct ButtonStyleRec {
  uint8_t on = 0;
  uint8_t fixedWidth = 0;
  uint8_t centred = 0;
  uint8_t framed = 0;
  int16_t captionX = 0, captionY = 0;
  MenuHook drawHook = nullptr;
};
extern ButtonStyleRec ButtonStyle;

struct MenuToolkitRec {
  int16_t hoveredId = -1;       // the item under the mouse at the last poll
  int16_t pendingClickId = -1;  // hit by a captured press, not yet returned
  int16_t nextItemId = 0;       // for AddNextItem
  int16_t textEndX = 0, textEndY = 0;  // where the last drawn item's text ended
  MenuHook pressHook = nullptr;  // run when an item is triggered (the interface click)
  MenuHook afterHook = nullptr;  // run after an item's draw hook (the colour reset)
  PaneUpdateHook updateHook = nullptr;  // the turn recorder's screen-update hook
};
extern MenuToolkitRec MenuToolkit;

extern int32_t MinItemWidth;     // the least width of a new text item

// --- Menus --------------------------------------------------------------------
// Opens the menu in the current pane with a title line; the title text is
// taken literally. The menu is not made active.
void OpenMenu(MenuRec* menu, int x, int y, int id, const char* title);
void AddActiveMenu(MenuRec* menu);
void BeginMenu(MenuRec* menu);
void ClearActiveMenus();
// Only for an active menu: frees its items, closes it and unlinks it.
void CloseMenu(MenuRec* menu);
bool IsMenuActive(const MenuRec* menu);

// --- Items (nothing happens for a null, full or closed menu) ------------------
void AddNextItem(MenuRec* menu, const char* format, ...) __attribute__((format(printf, 2, 3)));
// A negative id makes an inert line.
void AddItem(int id, MenuRec* menu, const char* format, ...) __attribute__((format(printf, 3, 4)));
// x, y are pane positions; returns id, or 0 when nothing was added.
int16_t AddItemAt(int id, int x, int y, MenuRec* menu, const char* format, ...)
    __attribute__((format(printf, 5, 6)));
bool AddAreaItem(MenuRec* menu, int id, int x0, int y0, int x1, int y1);
bool AddPictureItem(MenuRec* menu, int id, int x, int y, const void* shapes, int firstFrame, int hotKey);
bool AddPictureButton(MenuRec* menu, int id, int x, int y, const void* shapes, int firstFrame, const char* format,
                      ...) __attribute__((format(printf, 7, 8)));
bool AddPictureButtonKey(MenuRec* menu, int id, int x, int y, const void* shapes, int firstFrame, int hotKey,
                         const char* format, ...) __attribute__((format(printf, 8, 9)));

MenuItemRec* FindItem(const MenuRec* menu, int id);
bool SetItemState(MenuRec* menu, int id, int32_t state);  // no redraw
bool SetItemLatched(MenuRec* menu, int id, uint8_t value);  // no redraw
bool SetItemDrawHook(MenuRec* menu, int id, MenuHook hook);  // redraws
void RedrawItem(MenuRec* menu, int id, int flag);            // the flag has no effect
void DrawItem(const MenuRec* menu, MenuItemRec* item);
void DrawItemFrame(const MenuRec* menu, const MenuItemRec* item);
// Draws the frame when the table exists and holds it.
void DrawShapeFrame(const PaneRec* pane, const void* shapes, int frame, int x, int y);
// The TextColours table an item in this state is drawn with.
const uint8_t* ItemColourTable(int32_t state);

// --- Polling and screen update ----------------------------------------------------
// The screen's name (its caption, e.g. "TURN MENU"), set after the screen's
// ClearHelpTexts (which empties it); PollMenus(true) tells it to the window
// layer, where an input script can wait for it.
void SetScreenName(const char* name);
// The id of the item pressed or hot-keyed, 9999 for Esc, or -1. Without
// consume only the hover highlight and the press capture are kept current.
int PollMenus(bool consume);
int HotKeyItem(int key);
// A key typed after PollMenus ran (updating the screen services the window
// messages, so the info line can take one in) that an item's hot key owns:
// it is left for the next poll rather than read as a plain key.
bool KeyLeftForMenus();
void ResetInput();
void UpdateScreen();
void UpdatePane(int pane);
// UpdatePane(5).
void UpdateWholeScreen();
void SetUpdateHook(PaneUpdateHook hook);
void SetTextHook(TextHook hook);
void SetPressHook(MenuHook hook);
void SetAfterHook(MenuHook hook);
// Waits for a key, a left or a right click; the key stays in InputState.
void WaitForKey();
