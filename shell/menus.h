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
#include "shell/tables.h"
#include "shell/text.h"

constexpr int16_t kEscapeId = 9999;  // what Esc gives
// The unit lists of the purchase, unit-change and formation screens give each
// unit row a command id of its own, the row counted from kUnitRowIds.
constexpr int kUnitRowIds = 5000;
constexpr int UnitRowId(int row) { return kUnitRowIds + row; }
constexpr bool IsUnitRowId(int id) { return id >= kUnitRowIds && id < kUnitRowIds + kUnitRows; }
constexpr int UnitRowOfId(int id) { return id - kUnitRowIds; }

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
