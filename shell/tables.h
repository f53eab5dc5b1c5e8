// The shell's tables in play: the places of everything on the map, the map
// view's switches and position, the input and the screen's name, and the
// random generator. Each comment gives the value the table holds when the
// program starts; ResetShellTables puts every one of them back to it.
#pragma once

#include <cstddef>
#include <cstdint>

// --- Map-object places ---

#pragma pack(push, 1)
// Stored raw in saved games, so the row layout is a file format.
struct LocRec {
  int16_t column;  // -1 when not on the map
  int16_t row;
  int16_t altitude;    // unit rows: a helicopter's flying height, else 0
  int16_t picture1;    // shape file * 100 + frame, -1 none
  int16_t picture2;    // a unit's turret, a marker's second layer
  int16_t direction1;  // how picture 1 is drawn: 0..5, 5 the base frame unmirrored
  int16_t direction2;  // the same for picture 2, -1 unused; fires and field works keep a strength here
  uint8_t hidden;      // 1: not drawn for the other side
  int16_t ownerSide;   // 0 or 1; 2 for the neutral victory flags
  uint8_t stackIndex;  // unit rows: position among the units on the hex, from 0 in row order
  uint8_t stackCount;  // unit rows: units on the hex
};
#pragma pack(pop)
static_assert(sizeof(LocRec) == 19);
static_assert(offsetof(LocRec, column) == 0);
static_assert(offsetof(LocRec, row) == 2);
static_assert(offsetof(LocRec, altitude) == 4);
static_assert(offsetof(LocRec, picture1) == 6);
static_assert(offsetof(LocRec, picture2) == 8);
static_assert(offsetof(LocRec, direction1) == 10);
static_assert(offsetof(LocRec, direction2) == 12);
static_assert(offsetof(LocRec, hidden) == 14);
static_assert(offsetof(LocRec, ownerSide) == 15);
static_assert(offsetof(LocRec, stackIndex) == 17);
static_assert(offsetof(LocRec, stackCount) == 18);

constexpr int kLocRows = 32000;
// All zero at start; the start-up loading then takes every row off the map
// (column and row -1).
extern LocRec gLoc[kLocRows];
static_assert(sizeof(gLoc) == 608000);

// --- The map view ---

// Switches that screens toggle and the drawing reads.
extern uint8_t ShowUnitLabels;  // 1 at start: unit labels drawn on the map
extern uint8_t ShowMapText;     // 1 at start: the map's place labels drawn
extern uint8_t MinimapOn;       // 0 at start
extern uint8_t HideWrecks;      // 0 at start; 1: destroyed units and their wrecks are not drawn
extern uint8_t SmokeShown;      // 0 at start; 1: the smoke layer is drawn
// The formation the orders map screen has selected: its units' labels stand
// out. -1 (none) at start.
extern int16_t SelectedFormation;

// The side whose turn or view is current (0 or 1), the side whose sight the
// map view shows, and the switch that makes every unit count as seen; all 0
// at start.
extern int16_t ActiveSide;
extern uint8_t ViewSide;
extern uint8_t ShowAllUnits;

// What the information line makes of the map under the pointer, set by the
// map screens; all 0 at start (TargetingUnit -1: no unit).
extern uint8_t HexInfoOn;            // describe the hex and the unit under the pointer
extern int16_t TargetingUnit;        // the unit whose weapons decide the cursor
extern uint8_t DirectFireMode;       // the cursor follows the direct-fire reach test
extern uint8_t UnitTargetOn;         // enemy units may be targeted
extern uint8_t HexTargetOn;          // hexes may be targeted
extern uint8_t HexTargetNeedsSight;  // a hex target must be in sight

// At start as the member initialisers say.
struct MapViewStateRec {
  int32_t gridMode = 1;  // hex rows, odd rows shifted half a hex right; nothing else occurs
  int32_t mapPane = 0;   // the PaneTable slot the view is drawn into
  int16_t originCol = 0, originRow = 0;  // the hex in the view's top-left cell
  int16_t width = 0, height = 0;         // the view's size in cells
  int16_t zoomLevel = 4;                 // 0..5
  int32_t zoomScale = 65536;             // 16.16 fixed point, 65536 full size
  int16_t scrollStep = 2;                // hexes per scroll
};
extern MapViewStateRec MapViewState;

// The map cursor. The picture is a tile code (tile set x 250 + frame); while
// hidden is set the cursor is not drawn. On hex 1, 1 with picture 1 at start.
struct CursorHexRec {
  int16_t col = 1, row = 1;
  uint8_t hidden = 0;
  int16_t picture = 1;
};
extern CursorHexRec CursorHex;
// While 1 (the end of a side's turn, air runs) the map view draws no cursor
// highlight, whatever CursorHex.hidden says. 0 at start.
extern uint8_t CursorMarkOff;
// The unit row picked by the last map click, -1 (none) at start.
extern int16_t PickedUnit;
// The last map click's hex and height in the hex (per cent), shared by both
// click handlers; all -1 at start. A screen can make the clicks forget it by
// setting it back to -1.
struct LastMapClickRec {
  int16_t col = -1, row = -1, percent = -1;
};
extern LastMapClickRec LastMapClick;

// The hex at the minimap pane's top-left pixel, 0, 0 at start. CentreView
// brings it to the view origin, Scroll moves it with the view, DrawMinimap
// keeps it on the map.
struct MinimapOriginRec {
  int16_t col = 0, row = 0;
};
extern MinimapOriginRec MinimapOrigin;

// The top left of the information line's 160 by 80 type photo box (240, 40
// at start) and where the type's data sheet is shown (210, 120 at start).
extern int16_t InfoPhotoX;
extern int16_t InfoPhotoY;
extern int16_t InfoSheetX;
extern int16_t InfoSheetY;

// The sound effect of the shot or explosion about to be shown, 0 (none) at
// start: set and cleared by the fire, movement and destruction code, stored by
// the turn recorder with every shot, played or filled in by ShowExplosion.
extern uint8_t ShotSound;

// The explosions of shots shown while ScreenUpdatesOn is 0 (a fast barrage
// resolving unseen), kept to be played together once it is over: the hex
// struck, the explosion code and the two effect bytes of ShowExplosion (how
// many effects, and their spread in cells). ShowShot adds an entry while
// there is room; the barrage clears the list before its first round. Empty
// (count 0) at start.
struct ExplosionReplayRec {
  int16_t column, row;
  int16_t effect;
  uint8_t count, spread;
};
constexpr int kExplosionReplayEntries = 50;
extern ExplosionReplayRec ExplosionReplay[kExplosionReplayEntries];
extern int16_t ExplosionReplayCount;

// --- Hooks of the map view and the animations ---

// The clock and the pause between ticks. The high-resolution counter times
// the ticks when it answers, the millisecond clock otherwise. idle runs
// whenever a pass finds no tick due, with the milliseconds left until the
// next one; by default it services the window layer and sleeps a
// millisecond when there is time for it. Tests put in their own;
// ResetShellHooks puts the real clock back.
struct AnimTimingRec {
  bool (*counter)(int64_t* count);
  bool (*frequency)(int64_t* perSecond);
  uint32_t (*milliseconds)();
  void (*idle)(uint32_t msLeft);
};
extern AnimTimingRec AnimTiming;
extern const AnimTimingRec kAnimRealTiming;  // the real clock, AnimTiming at start

// What the shot effects read of a weapon (a WeaponTable row): its class, its
// warhead size and its HE kill. A shot of a row that holds no weapon is shown
// as one without a weapon (class 0, warhead 5, HE kill 1).
struct ShotWeaponRec {
  int16_t weaponClass = 0;
  int16_t warhead = 5;
  int16_t heKill = 1;
};
// Fills out for a weapon row and says whether the row holds a weapon: the
// weapon cache's row (forces/tables.h) unless a test puts in its own;
// ResetShellHooks puts WeaponCacheShotLookup (shell/animation.h) back.
extern bool (*ShotWeaponLookup)(int weaponRow, ShotWeaponRec* out);

// How the view waits after each scroll; WaitMs unless a test puts in its own
// (ResetShellHooks puts it back).
extern void (*MapViewWait)(uint32_t ms);
// The three hooks above back to their defaults (shell/shell_hooks.cpp).
void ResetShellHooks();

// Played before the view is drawn while animations are pending, so that a
// redraw never paints over a running shot. Null while nothing animates, as at
// start.
extern void (*PlayPendingAnimations)();

// --- The information line and the help texts (shell/info_line.h) ---

constexpr int kHelpTextCapacity = 999;
constexpr int kHelpTextSize = 100;  // at most 99 characters kept

// Every record free (id 0, no text) at start.
struct HelpTextRec {
  uint16_t id = 0;  // button id; 0 marks a free record
  char text[kHelpTextSize] = {};
};
extern HelpTextRec HelpTexts[kHelpTextCapacity];
extern int16_t HelpTextCount;  // one past the highest record in use: how far ShowInfoLine looks; 0 at start

// At start as the member initialisers say: nothing described or shown.
struct InfoLineStateRec {
  int16_t lastUnit = -1;                     // the unit row last described, -1 none
  int16_t lastMouseX = -1, lastMouseY = -1;  // x -1 makes the next call redraw
  int16_t helpId = -1;                       // the help text shown, -1 none
  uint8_t showsMapInfo = 0;                  // the line describes the map under the pointer
};
extern InfoLineStateRec InfoLineState;

// Set by the screens whose buttons stand for unit types (button ids 2..1000);
// all zero at start.
constexpr int kFirstTypeButton = 2, kLastTypeButton = 1000;
struct TypeButtonLinksRec {
  uint8_t attach = 0;       // buttons stand for unit types: show the type's photo
  uint8_t dataSheet = 0;    // and its data sheet
  uint8_t sheetLayout = 0;  // 0 beside the photo, 1 a tall box
  uint8_t sheetInk = 0;     // layout 0: the sheet's text in colour 11
  uint16_t photos[999] = {};    // photo number of button id 2 + i, 0 none
  int16_t unitTypes[999] = {};  // unit type of button id 2 + i
};
extern TypeButtonLinksRec TypeButtonLinks;

// While not 0 the text editors draw this character for each one typed
// (password entries). 0 at start.
extern uint8_t EditTextMaskChar;

// The order-of-battle image the type diagrams read: a whole loaded file of
// 191080 bytes, column by column; nullptr while none is loaded (the type
// diagrams then draw nothing), as at start.
extern const uint8_t* ArmourSheetImage;

// --- Input and the screen polled ---

// What the window procedure made of the input while messages were serviced;
// read (and consumed) by every screen. All zero at start: no key, no click,
// the mouse at 0, 0. A key left over from one battle must not reach the
// next, so it is a table in play like the others.
struct InputStateRec {
  int32_t mouseX = 0, mouseY = 0;
  uint16_t lastKey = 0;
  int32_t leftArrows = 0, upArrows = 0, rightArrows = 0, downArrows = 0;
  uint8_t leftClick = 0, rightClick = 0, middleClick = 0;
  int32_t clickHappened = 0;
  uint8_t pressPending = 0;
  int32_t pressX = 0, pressY = 0;
};
extern InputStateRec InputState;

// The name of the screen being built or polled (its caption, as "TURN MENU"),
// set by SetScreenName after the screen's ClearHelpTexts, which empties it;
// told to the window layer whenever the menus are polled. Empty at start.
constexpr int kScreenNameSize = 40;
extern char ScreenName[kScreenNameSize];

// --- Menus (shell/menus.h) ---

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

// A slot holds its menu's items in storage of its own, at most one menu's
// worth, so that giving a slot back (or resetting every slot) frees nothing:
// an item lives as long as the slot is not handed to another menu. All slots
// free and empty at start.
struct MenuSlotRec {
  uint8_t inUse = 0;
  MenuItemRec* firstItem = nullptr;
  MenuItemRec* lastItem = nullptr;
  const MenuRec* owner = nullptr;  // only the owner may give the slot's items back
  int16_t itemsTaken = 0;          // items[0 .. itemsTaken) belong to the menu
  MenuItemRec items[kMenuItemLimit];
};
extern MenuSlotRec MenuSlots[kMenuSlotCount];

// Closed (slot -1) at start, as every menu record; the list of active menus
// is empty at start. ResetMenusCache (shell/menus.cpp, beside the toolkit's
// defaults) empties the slots and closes the record without looking at the
// slot it named. Each folder's reset of its screens' menu records does the same.
extern MenuRec ScreenMenu;     // the menu most screens share
extern MenuRec* ActiveMenus;   // the newest first

// Set directly by the screens: while on is 1 every new title, text item,
// picture item and button takes these values instead of its own defaults.
// Off at start, with the defaults below.
struct ButtonStyleRec {
  uint8_t on = 0;
  uint8_t fixedWidth = 0;
  uint8_t centred = 0;
  uint8_t framed = 0;
  int16_t captionX = 0, captionY = 0;
  MenuHook drawHook = nullptr;
};
extern ButtonStyleRec ButtonStyle;

// At start as the member initialisers say, with the interface click as the
// press hook and the colour reset as the after hook (ResetMenusCache).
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

extern int32_t MinItemWidth;     // the least width of a new text item, 0 at start

// A menu record back to closed, its links and items forgotten, without giving
// back the slot it named (for the reset, which resets the slots as well).
void ForgetMenuRecord(MenuRec& menu);

// --- The random generator (core/random.h) ---

constexpr int kRandomQueueSize = 64;
// Its 64-bit state, and the fixed draws queued in front of it. At start the
// state is the fixed state before any seeding and nothing is queued.
struct RandomStateRec {
  uint64_t state;
  int32_t queue[kRandomQueueSize];
  int32_t queueCount;
  int32_t queueNext;
};
extern RandomStateRec RandomState;
extern const RandomStateRec kRandomStartState;

// Every table above back to its value at start.
void ResetShellTables();


// --- Caches ---
// Content that can be rebuilt: not tables, but a fresh game starts them empty
// as a fresh process does; ResetGameTables calls each after the table resets.
// The unit rows filed under each hex (core/map_objects.cpp).
void ResetMapObjectsCache();
// The terrain overlays' record of their last pass (core/terrain_overlays.cpp).
void ResetTerrainOverlaysCache();
// The animation slots, their queues and the icon holds (shell/animation.cpp):
// every slot given back with what it holds.
void ResetAnimationCache();
// The map drawing's kept layers, gathered view, damaged icon files and last
// redraw's way (shell/map_drawing.cpp).
void ResetMapDrawingCache();
// The zoomed art's damaged tile sets and its pane's last showing
// (shell/zoom_art.cpp).
void ResetZoomArtCache();
// The menus in use, the least item width and the button style a screen left
// (shell/menus.cpp).
void ResetMenusCache();
// The decoded frames kept of the art drawn (shell/decoded_art.cpp).
void ResetDecodedArtCache();
// The minimap's marks owed while screen updates were off and the room of its
// last painting's marks (shell/minimap.cpp).
void ResetMinimapCache();
