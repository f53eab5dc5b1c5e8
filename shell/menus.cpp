/*
 * Builds menus as lists of items, draws them, and turns clicks, hover and hot keys into item ids.
 * OpenMenu takes one of the fixed slots in MenuSlots for a MenuRec, and the add calls take items
 * from that slot and link them in. PollMenus looks only at menus on the ActiveMenus list, so a
 * screen opens a menu, fills it, makes it active and then polls. MenuToolkit carries what passes
 * between the calls: the hooks, the hovered id, a click still to be reported and the end of the
 * last text.
 */
#include "shell/menus.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/window.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/screen_trace.h"
#include "shell/sound.h"
#include "shell/input_state.h"

// The menus' tables (shell/tables.h) beside the defaults of the toolkit's hooks.
MenuSlotRec MenuSlots[kMenuSlotCount];
MenuRec ScreenMenu;
// The head of a list linked through the records' own next and prev, newest first, so a record must
// leave it before its memory goes.
MenuRec* ActiveMenus = nullptr;
ButtonStyleRec ButtonStyle;
MenuToolkitRec MenuToolkit{.pressHook = InterfaceClick, .afterHook = ResetTextColours};
int32_t MinItemWidth = 0;

namespace {

// The program's texts stay below 600 characters; longer ones are cut.
constexpr size_t kFormatSize = 600;

void Format(char (&out)[kFormatSize], const char* format, va_list args) {
  out[0] = 0;
  if (format) std::vsnprintf(out, sizeof out, format, args);
}

void CopyText(char (&to)[kItemTextSize], const char* text) {
  // Zero-filling and copying at most one character less than the size keep the text terminated;
  // longer text is cut and null gives an empty one.
  std::memset(to, 0, sizeof to);
  if (text) std::strncpy(to, text, sizeof to - 1);
}

int16_t Short(int v) { return static_cast<int16_t>(v); }

const PaneSlotRec* PaneSlotOf(const MenuRec* menu) {
  if (!menu || menu->pane < 0 || menu->pane >= kPaneCount) return nullptr;
  return &PaneTable[menu->pane];
}

// The pane the item's texts and frames are drawn on.
const PaneRec* PaneHandleOf(const MenuRec* menu) {
  const PaneSlotRec* p = PaneSlotOf(menu);
  if (!p) return nullptr;
  return p->pane ? p->pane : &p->rec;
}

bool OwnsSlot(const MenuRec* menu) {
  // The slot has to point back at this very record. A MenuRec copied byte for byte carries the
  // same slot number but another address, so it can neither add items to the original's slot nor
  // release it.
  return menu && menu->slot >= 0 && menu->slot < kMenuSlotCount && MenuSlots[menu->slot].inUse &&
         MenuSlots[menu->slot].owner == menu;
}

bool CanAdd(const MenuRec* menu) { return OwnsSlot(menu) && menu->itemCount < kMenuItemLimit; }

// The slot free and its items blank, as at start. Only the items taken are
// blanked: the others were never written.
void EmptySlot(MenuSlotRec& s) {
  for (int i = 0; i < s.itemsTaken; ++i) s.items[i] = MenuItemRec{};
  s.inUse = 0;
  s.firstItem = s.lastItem = nullptr;
  s.owner = nullptr;
  s.itemsTaken = 0;
}

// A blank item from the menu's slot; nullptr when the slot holds a menu's
// worth already.
MenuItemRec* TakeItem(const MenuRec* menu) {
  MenuSlotRec& s = MenuSlots[menu->slot];
  if (s.itemsTaken >= kMenuItemLimit) return nullptr;
  // Items lie in the slot's fixed array, so links to earlier ones stay valid while more are taken.
  // The caller must own the slot.
  return &s.items[s.itemsTaken++];
}

// Gives back the slot the menu owns, with its items. A slot number the menu
// does not own (a stale or copied one) is left alone.
void ReleaseSlot(MenuRec* menu) {
  if (OwnsSlot(menu)) {
    EmptySlot(MenuSlots[menu->slot]);
  }
  menu->slot = -1;
  menu->firstItem = nullptr;
}

int TakeMenuSlot(const MenuRec* menu) {
  for (int i = 0; i < kMenuSlotCount; ++i) {
    if (MenuSlots[i].inUse) continue;
    EmptySlot(MenuSlots[i]);
    MenuSlots[i].inUse = 1;
    MenuSlots[i].owner = menu;
    return i;
  }
  // With every slot taken, OpenMenu leaves the menu without one and the add calls then do nothing.
  return -1;
}

// List order matters for input too: hover and hot keys take the first match in a menu, so of two
// overlapping items the one added earlier is found.
void Append(MenuRec* menu, MenuItemRec* item) {
  MenuSlotRec& s = MenuSlots[menu->slot];
  if (s.lastItem)
    s.lastItem->next = item;
  else
    s.firstItem = menu->firstItem = item;
  s.lastItem = item;
}

void Unlink(MenuRec* menu) {
  if (menu->prev)
    menu->prev->next = menu->next;
  else if (ActiveMenus == menu)
    ActiveMenus = menu->next;
  if (menu->next) menu->next->prev = menu->prev;
  menu->next = menu->prev = nullptr;
}

// The style's values while it is on, else the kind's own defaults.
void ApplyStyle(MenuItemRec* item, uint8_t fixedWidth, uint8_t centred, uint8_t framed) {
  // Has to run before SetItemText, which measures the text by fixedWidth and framed. A style in
  // force also supplies the caption offsets and the draw hook, which are cleared otherwise.
  if (ButtonStyle.on == 1) {
    item->fixedWidth = ButtonStyle.fixedWidth;
    item->centred = ButtonStyle.centred;
    item->framed = ButtonStyle.framed;
    item->captionX = ButtonStyle.captionX;
    item->captionY = ButtonStyle.captionY;
    item->drawHook = ButtonStyle.drawHook;
  } else {
    item->fixedWidth = fixedWidth;
    item->centred = centred;
    item->framed = framed;
    item->captionX = item->captionY = 0;
    item->drawHook = nullptr;
  }
}

// An item's text is measured glyph by glyph in its own font; a fixed-width
// item counts every character of its text as a "W".
int ItemTextWidth(const MenuItemRec* item) {
  const size_t length = std::strlen(item->text);
  if (item->fixedWidth) return GlyphWidth(item->font, 'W') * static_cast<int>(length);
  int width = 0;
  for (size_t i = 0; i < length; ++i) width += GlyphWidth(item->font, static_cast<signed char>(item->text[i]));
  return width;
}

void SetItemText(MenuItemRec* item, int x, int y, int id, const char* text) {
  item->x0 = Short(x);
  item->y0 = Short(y);
  item->id = Short(id);
  CopyText(item->text, text);
  int width = ItemTextWidth(item);
  // The frame takes 3 pixels on each side, and the minimum width applies to the total: a 40 pixel
  // text becomes 46 framed, or 120 when MinItemWidth is 120, so x 10 gives x1 130.
  if (item->framed) width += 6;
  if (width < MinItemWidth) width = MinItemWidth;
  item->x1 = Short(x + width);
  item->y1 = Short(y + FontHeight(item->font) + (item->framed ? 6 : 0));
}

// The add-cursor follows the last drawn text; a framed item keeps 3 pixels
// of its frame clear below (after a line break) or beside it.
void MoveAddCursor(MenuRec* menu, const MenuItemRec* item) {
  // Reads what DrawItemText stored, so the item must be drawn first; an item without text leaves
  // the values of the text drawn before it.
  menu->addX = MenuToolkit.textEndX;
  menu->addY = MenuToolkit.textEndY;
  if (!item->framed) return;
  if (MenuToolkit.textEndX == TextState.leftMargin)
    menu->addY = Short(menu->addY + 3);
  else
    menu->addX = Short(menu->addX + 3);
}

MenuItemRec* AddTextItem(MenuRec* menu, int x, int y, int id, const char* text) {
  if (!CanAdd(menu)) return nullptr;
  MenuItemRec* item = TakeItem(menu);
  if (!item) return nullptr;
  ++menu->itemCount;
  // A negative id marks a plain line of text: the inert state keeps hover off it, and the id
  // itself fails the id > 0 tests for clicks and hot keys.
  if (id < 0) {
    item->state = kItemInert;
    item->latch = 1;
  }
  item->font = TextState.font;
  ApplyStyle(item, 1, 0, 1);
  SetItemText(item, menu->addX + x, menu->addY + y, id, text);
  Append(menu, item);
  DrawItem(menu, item);
  MoveAddCursor(menu, item);
  return item;
}

MenuItemRec* AddPicture(MenuRec* menu, int id, int x, int y, const void* shapes, int firstFrame, int hotKey,
                        const char* caption) {
  if (!CanAdd(menu) || !shapes) return nullptr;
  MenuItemRec* item = TakeItem(menu);
  if (!item) return nullptr;
  ++menu->itemCount;
  // Width comes in the upper 16 bits and height in the lower: 0x00400020 is a picture 64 wide and
  // 32 high.
  const uint32_t size = ShapeFrameSize(shapes, firstFrame);
  item->x0 = Short(x);
  item->y0 = Short(y);
  item->x1 = Short(x + static_cast<int>(size >> 16));
  item->y1 = Short(y + static_cast<int>(size & 0xFFFF));
  item->shapes = shapes;
  // Five frames in a row serve the five looks of LookOf: with firstFrame 10, an inert item shows
  // frame 14.
  for (int i = 0; i < 5; ++i) item->frames[i] = Short(firstFrame + i);
  item->font = TextState.font;
  item->hotKey = static_cast<uint16_t>(hotKey);
  item->id = Short(id);
  ApplyStyle(item, 0, 1, 1);
  CopyText(item->text, caption);
  Append(menu, item);
  DrawItem(menu, item);
  return item;
}

// Which of the five looks a state shows: exactly 4 is inert, otherwise the
// two flags.
int LookOf(int32_t state) { return state == kItemInert ? 4 : (state & 3); }

void DrawItemText(const PaneRec* pane, const MenuItemRec* item, const uint8_t* table, int x, int y) {
  // Centring replaces the x and y passed in, so a picture's captionX and captionY count only when
  // centred is off.
  if (item->centred) {
    x = (item->x0 + item->x1 - ItemTextWidth(item)) / 2;
    y = (item->y0 + item->y1 - FontHeight(item->font)) / 2;
  }
  DrawString(pane, x, y, table, item->text);
  // DrawItem puts TextState's cursor back afterwards, so the end of the text is kept here for
  // MoveAddCursor.
  MenuToolkit.textEndX = TextState.cursorX;
  MenuToolkit.textEndY = TextState.cursorY;
}

// The right and bottom edges are outside, so items that adjoin do not both hold the shared border.
// x and y are relative to the pane.
bool Holds(const MenuItemRec* item, int x, int y) {
  return item->x0 <= x && x < item->x1 && item->y0 <= y && y < item->y1;
}

int Lower(int c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
int Upper(int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

}  // namespace

// Zeroed first, padding too, as a record the program started with.
void ForgetMenuRecord(MenuRec& menu) {
  std::memset(static_cast<void*>(&menu), 0, sizeof menu);
  // Zero would name the first slot. A slot the record held is not released here.
  menu.slot = -1;
}

MenuRec::~MenuRec() {
  // A destroyed record left in ActiveMenus would still be followed by the next poll, and a slot
  // not released would stay in use.
  if (IsMenuActive(this)) Unlink(this);
  ReleaseSlot(this);
}

// --- Menus ---------------------------------------------------------------------

void OpenMenu(MenuRec* menu, int x, int y, int id, const char* title) {
  if (!menu) return;
  InputState.pressPending = 0;
  // Opening a record again first gives back its former slot and items, which would otherwise stay
  // taken under a number the record no longer holds.
  ReleaseSlot(menu);
  const int slot = TakeMenuSlot(menu);
  if (slot < 0) return;
  menu->slot = Short(slot);
  // The menu belongs to the pane selected at this moment, so the pane has to be chosen before
  // opening.
  menu->pane = TextState.pane;
  // The title counts as the first item towards kMenuItemLimit.
  menu->itemCount = 1;
  menu->firstItem = nullptr;
  if (MenuItemRec* item = TakeItem(menu)) {
    item->state = kItemInert;
    item->latch = 1;
    item->font = TextState.font;
    ApplyStyle(item, 0, 0, 1);
    SetItemText(item, x, y, id, title);
    Append(menu, item);
    DrawItem(menu, item);
    MoveAddCursor(menu, item);
  }
  // AddNextItem counts on from the title's id without its sign: after a title with id -10 come
  // items 11, 12 and so on.
  MenuToolkit.nextItemId = Short(std::abs(id));
  MenuToolkit.hoveredId = -1;
  // Keys and clicks from before the menu opened are dropped, so they cannot choose from it.
  InputState.lastKey = 0;
  ResetInput();
}

bool IsMenuActive(const MenuRec* menu) {
  if (!menu) return false;
  for (const MenuRec* m = ActiveMenus; m; m = m->next)
    if (m == menu) return true;
  return false;
}

void AddActiveMenu(MenuRec* menu) {
  // Listing a record twice would close the list into a loop, and the walks over it would not end.
  if (!menu || IsMenuActive(menu)) return;
  menu->prev = nullptr;
  menu->next = ActiveMenus;
  if (ActiveMenus) ActiveMenus->prev = menu;
  ActiveMenus = menu;
}

// The menus only leave the list; they keep their slots and items and can be made active again.
void ClearActiveMenus() {
  for (MenuRec* m = ActiveMenus; m;) {
    MenuRec* next = m->next;
    m->next = m->prev = nullptr;
    m = next;
  }
  ActiveMenus = nullptr;
}

void BeginMenu(MenuRec* menu) {
  ClearActiveMenus();
  AddActiveMenu(menu);
}

void CloseMenu(MenuRec* menu) {
  // A menu that is not active is left as it is, slot included; opening the record again or
  // destroying it gives the slot back.
  if (!IsMenuActive(menu)) return;
  ReleaseSlot(menu);
  Unlink(menu);
}

// --- Items ---------------------------------------------------------------------

void AddNextItem(MenuRec* menu, const char* format, ...) {
  if (!CanAdd(menu)) return;
  char text[kFormatSize];
  va_list args;
  va_start(args, format);
  Format(text, format, args);
  va_end(args);
  const int id = MenuToolkit.nextItemId + 1;
  MenuToolkit.nextItemId = Short(id);
  AddTextItem(menu, 0, 0, id, text);
}

void AddItem(int id, MenuRec* menu, const char* format, ...) {
  if (!CanAdd(menu)) return;
  char text[kFormatSize];
  va_list args;
  va_start(args, format);
  Format(text, format, args);
  va_end(args);
  // Later AddNextItem calls count on from here: after AddItem with 20 comes 21.
  MenuToolkit.nextItemId = Short(id);
  AddTextItem(menu, 0, 0, id, text);
}

int16_t AddItemAt(int id, int x, int y, MenuRec* menu, const char* format, ...) {
  if (!CanAdd(menu)) return 0;
  char text[kFormatSize];
  va_list args;
  va_start(args, format);
  Format(text, format, args);
  va_end(args);
  // AddTextItem adds x and y to the add-cursor, so clearing it makes them pane coordinates.
  // Drawing the text then sets the cursor for the items that follow.
  menu->addX = menu->addY = 0;
  MenuToolkit.nextItemId = Short(id);
  return AddTextItem(menu, x, y, id, text) ? Short(id) : 0;
}

// Nothing is drawn and the add-cursor stays: the item is a bare rectangle that takes hover and
// clicks over what the screen already shows.
bool AddAreaItem(MenuRec* menu, int id, int x0, int y0, int x1, int y1) {
  if (!CanAdd(menu)) return false;
  MenuItemRec* item = TakeItem(menu);
  if (!item) return false;
  ++menu->itemCount;
  item->x0 = Short(x0);
  item->y0 = Short(y0);
  item->x1 = Short(x1);
  item->y1 = Short(y1);
  item->id = Short(id);
  item->font = TextState.font;
  item->centred = 1;
  Append(menu, item);
  return true;
}

bool AddPictureItem(MenuRec* menu, int id, int x, int y, const void* shapes, int firstFrame, int hotKey) {
  return AddPicture(menu, id, x, y, shapes, firstFrame, hotKey, "") != nullptr;
}

bool AddPictureButton(MenuRec* menu, int id, int x, int y, const void* shapes, int firstFrame, const char* format,
                      ...) {
  if (!CanAdd(menu) || !shapes) return false;
  char text[kFormatSize];
  va_list args;
  va_start(args, format);
  Format(text, format, args);
  va_end(args);
  return AddPicture(menu, id, x, y, shapes, firstFrame, 0, text) != nullptr;
}

bool AddPictureButtonKey(MenuRec* menu, int id, int x, int y, const void* shapes, int firstFrame, int hotKey,
                         const char* format, ...) {
  if (!CanAdd(menu) || !shapes) return false;
  char text[kFormatSize];
  va_list args;
  va_start(args, format);
  Format(text, format, args);
  va_end(args);
  return AddPicture(menu, id, x, y, shapes, firstFrame, hotKey, text) != nullptr;
}

MenuItemRec* FindItem(const MenuRec* menu, int id) {
  // A record that no longer owns its slot (one the reset forgot) has no items.
  if (!OwnsSlot(menu)) return nullptr;
  for (MenuItemRec* item = menu->firstItem; item; item = item->next)
    if (item->id == id) return item;
  return nullptr;
}

bool SetItemState(MenuRec* menu, int id, int32_t state) {
  MenuItemRec* item = FindItem(menu, id);
  if (!item) return false;
  // The whole state is replaced, highlight included, and nothing is redrawn; RedrawItem makes the
  // change visible.
  item->state = state;
  return true;
}

bool SetItemLatched(MenuRec* menu, int id, uint8_t value) {
  MenuItemRec* item = FindItem(menu, id);
  if (!item) return false;
  item->latch = value;
  return true;
}

bool SetItemDrawHook(MenuRec* menu, int id, MenuHook hook) {
  MenuItemRec* item = FindItem(menu, id);
  if (!item) return false;
  item->drawHook = hook;
  DrawItem(menu, item);
  return true;
}

void RedrawItem(MenuRec* menu, int id, int) {
  if (MenuItemRec* item = FindItem(menu, id)) DrawItem(menu, item);
}

const uint8_t* ItemColourTable(int32_t state) {
  // Looks 0..4 in the colours 11, 14, 13, 118 and 15 (tables 2, 3, 5, 6, 4).
  static constexpr int kTable[5] = {1, 2, 4, 5, 3};
  return TextColours[kTable[LookOf(state)]];
}

void DrawShapeFrame(const PaneRec* pane, const void* shapes, int frame, int x, int y) {
  // A shape set with too few frames after firstFrame draws nothing for the looks it lacks.
  if (!shapes || frame < 0 || frame >= ShapeFrameCount(shapes)) return;
  DrawShape(pane, shapes, frame, x, y);
}

void DrawItemFrame(const MenuRec* menu, const MenuItemRec* item) {
  const PaneRec* pane = PaneHandleOf(menu);
  if (!pane || !item || !item->text[0]) return;
  const bool pressed = (item->state & kItemPressed) != 0;
  const int thick = pressed ? 1 : 2;
  const int x0 = item->x0, y0 = item->y0, x1 = item->x1, y1 = item->y1;
  const int face = pressed ? 4 : 6, top = pressed ? 6 : 8, bottom = pressed ? 1 : 3, left = pressed ? 7 : 9,
            right = pressed ? 2 : 4;
  // The face is filled line by line before the edges, which are drawn over its border; the other
  // way round it would cover them.
  for (int i = 0; i < y1 - y0; ++i) DrawLine(pane, x0, y0 + i, x1 - 1, y0 + i, 0, face);
  for (int i = 0; i < thick; ++i) {
    DrawLine(pane, x0, y0 + i, x1 - 1, y0 + i, 0, top);
    DrawLine(pane, x0, y1 - 2 + i, x1 - 1, y1 - 2 + i, 0, bottom);
    DrawLine(pane, x0 + i, y0 + i + 1, x0 + i, y1 - i - 1, 0, left);
    DrawLine(pane, x1 - i, y0 + i, x1 - i, y1 - i - 1, 0, right);
  }
}

void DrawItem(const MenuRec* menu, MenuItemRec* item) {
  const PaneRec* pane = PaneHandleOf(menu);
  if (!pane || !item) return;
  // Pictures are drawn on a pane of their own so that the frame's origin
  // lands on the item's corner.
  const PaneRec picture{BackBuffer, item->x0 + pane->x0, item->y0 + pane->y0, item->x1 + pane->x0 - 1,
                        item->y1 + pane->y0 - 1};

  // PollMenus redraws items between a screen's own text output, so the TextState fields changed
  // here are saved and put back at the end.
  const void* font = TextState.font;
  const uint8_t fixed = TextState.fixedWidth;
  const int16_t cursorX = TextState.cursorX, cursorY = TextState.cursorY;
  const int16_t background = TextState.background;
  TextState.font = item->font;
  TextState.background = -1;
  TextState.fixedWidth = item->fixedWidth;
  const uint8_t* table = ItemColourTable(item->state);

  if (gDrawWatcher) gDrawWatcher->itemBegin(menu, item);
  const MenuHook hook = item->drawHook;
  // The item's hook runs before its picture and text, and afterHook follows once they are drawn,
  // only for an item that has a hook of its own.
  if (hook) hook();
  const bool hasText = item->text[0] != 0;
  if (item->shapes) {
    DrawShapeFrame(&picture, item->shapes, item->frames[LookOf(item->state)], 0, 0);
    if (hasText) DrawItemText(pane, item, table, item->x0 + item->captionX, item->y0 + item->captionY);
  } else if (hasText) {
    int inset = 0;
    if (item->framed) {
      DrawItemFrame(menu, item);
      inset = 3;
    }
    DrawItemText(pane, item, table, item->x0 + inset, item->y0 + inset);
  }
  if (hook && MenuToolkit.afterHook) MenuToolkit.afterHook();
  if (gDrawWatcher) gDrawWatcher->itemEnd(menu, item);

  TextState.font = font;
  TextState.fixedWidth = fixed;
  TextState.cursorX = cursorX;
  TextState.cursorY = cursorY;
  TextState.background = background;
}

// --- Polling ------------------------------------------------------------------------

int HotKeyItem(int key) {
  // Escape is answered before any menu is looked at, so it works with no menu active.
  if (key == kKeyEsc) return kEscapeId;
  if (key <= 0) return -1;  // items without a hot key hold 0
  // Both cases are tried, so a hot key stored as 'A' or 'a' answers to either. What counts below
  // is a positive id, not the item's state.
  const int lower = Lower(key), upper = Upper(key);
  for (const MenuRec* m = ActiveMenus; m; m = m->next)
    for (const MenuItemRec* item = m->firstItem; item; item = item->next)
      if (item->id > 0 && (item->hotKey == lower || item->hotKey == upper))
        return item->id;
  return -1;
}

bool KeyLeftForMenus() { return InputState.lastKey != 0 && HotKeyItem(InputState.lastKey) >= 0; }

void SetScreenName(const char* name) { std::snprintf(ScreenName, sizeof ScreenName, "%s", name ? name : ""); }

// Each call first turns a captured press into pendingClickId and refreshes the highlight; only
// with consume set does it go on to return an id. A press seen by a call without consume therefore
// waits for the next consuming one. A click comes before arrow presses, and those before a key.
int PollMenus(bool consume) {
  MenuToolkitRec& t = MenuToolkit;
  // The screen that takes input is the one a script may wait for.
  if (consume) NoteGameEvent(GameEvent::Screen, ScreenName);

  // A captured press goes to the last menu in the list that has an item there.
  if (InputState.pressPending) {
    for (const MenuRec* m = ActiveMenus; m; m = m->next) {
      const PaneSlotRec* p = PaneSlotOf(m);
      if (!p) continue;
      const int px = InputState.pressX - p->x0, py = InputState.pressY - p->y0;
      for (const MenuItemRec* item = m->firstItem; item; item = item->next)
        if (item->id > 0 && Holds(item, px, py)) {
          t.pendingClickId = item->id;
          break;
        }
    }
    InputState.pressPending = 0;
  }

  // Hover: the first item under the mouse that is not inert.
  int16_t hovered = -1;
  MenuRec* hoverMenu = nullptr;
  MenuItemRec* hoverItem = nullptr;
  for (MenuRec* m = ActiveMenus; m && !hoverItem; m = m->next) {
    const PaneSlotRec* p = PaneSlotOf(m);
    if (!p) continue;
    const int mx = InputState.mouseX - p->x0, my = InputState.mouseY - p->y0;
    for (MenuItemRec* item = m->firstItem; item; item = item->next)
      if (item->state != kItemInert && Holds(item, mx, my)) {
        hovered = item->id;
        hoverMenu = m;
        hoverItem = item;
        break;
      }
  }
  const int16_t previous = t.hoveredId;
  // Nothing is redrawn while the hovered id stays the same, however often the menus are polled.
  if (hovered != previous) {
    if (hoverItem) {
      hoverItem->state |= kItemHighlighted;
      DrawItem(hoverMenu, hoverItem);
    }
    // Just the old item's id was kept, so the item is looked up again; if its menu has been closed
    // meanwhile, it is not found and nothing is drawn.
    if (previous != -1)
      for (MenuRec* m = ActiveMenus; m; m = m->next)
        for (MenuItemRec* item = m->firstItem; item; item = item->next)
          if (item->id == previous && item->state != kItemInert) {
            item->state &= ~kItemHighlighted;
            DrawItem(m, item);
          }
  }
  t.hoveredId = hovered;
  if (!consume) return -1;

  int result = -1;
  if (t.pendingClickId > 0) {
    result = t.pendingClickId;
    t.pendingClickId = -1;
  } else if (InputState.leftArrows > 0 || InputState.upArrows > 0 || InputState.rightArrows > 0 ||
             InputState.downArrows > 0) {
    // Keys typed while an arrow press is still counted belong to the arrows.
    InputState.lastKey = 0;
  } else if (InputState.lastKey > 0) {
    // A key that matches no item stays in lastKey, now in lower case, for the caller to read.
    InputState.lastKey = static_cast<uint16_t>(Lower(InputState.lastKey));
    result = HotKeyItem(InputState.lastKey);
    if (result != -1) InputState.lastKey = 0;
  }
  if (result == -1) return -1;

  for (MenuRec* m = ActiveMenus; m; m = m->next)
    for (MenuItemRec* item = m->firstItem; item; item = item->next)
      if (item->id == result) {
        // The first item with the id is drawn pressed and then released before the id is returned.
        // A result that belongs to no item, as Escape can be, skips this and is returned after the
        // loop.
        item->state |= kItemPressed;
        if (t.pressHook) t.pressHook();
        DrawItem(m, item);
        item->state &= ~kItemPressed;
        DrawItem(m, item);
        return result;
      }
  return result;
}

// Only the click flags go; lastKey, the arrow counts and pressPending stay and have to be cleared
// separately.
void ResetInput() { InputState.leftClick = InputState.rightClick = InputState.middleClick = 0; }

void UpdatePane(int pane) {
  TraceScreen("update %d", pane);
  ServiceMessages();
  // The hook comes before the flip. With screen updates off it is skipped, while messages are
  // still serviced and the screen is still flipped.
  if (ScreenUpdatesOn && MenuToolkit.updateHook) MenuToolkit.updateHook(pane);
  FlipScreen();
}

void UpdateScreen() { UpdatePane(TextState.pane); }

void UpdateWholeScreen() { UpdatePane(kPaneWholeScreen); }

void SetUpdateHook(PaneUpdateHook hook) { MenuToolkit.updateHook = hook; }

void SetTextHook(TextHook hook) { TextState.hook = hook; }

void SetPressHook(MenuHook hook) { MenuToolkit.pressHook = hook; }

void SetAfterHook(MenuHook hook) { MenuToolkit.afterHook = hook; }

void WaitForKey() {
  // Input from before the call is dropped, so only a new key, left click or right click ends the
  // wait. The key stays in lastKey afterwards, while the clicks are cleared.
  InputState.lastKey = 0;
  InputState.leftClick = InputState.rightClick = 0;
  while (!InputState.lastKey && !InputState.leftClick && !InputState.rightClick) {
    ServiceMessages();
    SleepMs(10);
    FlipScreen();
  }
  ResetInput();
  InterfaceClick();
}

void ResetMenusCache() {
  // What the campaign editor leaves behind it (items at least 120 wide) or a
  // screen's button style and menus: a fresh game starts from the toolkit's own.
  // The slots keep their items in storage of their own, so emptying them
  // frees nothing; the records that named them are closed by their folders'
  // resets, and a record left out finds no items.
  std::memset(static_cast<void*>(MenuSlots), 0, sizeof MenuSlots);
  ForgetMenuRecord(ScreenMenu);
  // The list is dropped without walking it. Old links left in the records are not followed, as
  // IsMenuActive starts from the head and AddActiveMenu writes both anew.
  ActiveMenus = nullptr;
  std::memset(static_cast<void*>(&ButtonStyle), 0, sizeof ButtonStyle);
  // Field by field over zeroed bytes: a copied record's padding is not its own.
  std::memset(static_cast<void*>(&MenuToolkit), 0, sizeof MenuToolkit);
  // PollMenus takes -1 as no item hovered, so a zeroed hoveredId would stand for an item with id
  // 0.
  MenuToolkit.hoveredId = MenuToolkit.pendingClickId = -1;
  MenuToolkit.pressHook = InterfaceClick;
  MenuToolkit.afterHook = ResetTextColours;
  MinItemWidth = 0;
}
