// The shell's program resources: the window, the screen's surfaces and panes,
// the palette, the fonts and interface shapes loaded at start, the sound
// channels. They are made at start-up and kept for the run of the program,
// not for a game: ResetGameTables leaves them alone (a new game must keep
// them); the program's start-up and shut-down own them.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gfx.h"
#include "platform/window.h"

// --- The window and the cursors ---

// The program's one window, made at start; null before.
extern WindowHandle gMainWindow;
// The cursors loaded at start: 0 arrow, 1 gunsight, 2 hourglass.
extern CursorHandle CursorHandles[3];
// The cursor kind last selected (0 arrow, 1 gunsight, 2 hourglass), kept
// beside the platform's cursor, which cannot say which of ours it is. 0 at
// start.
extern int gCursorKind;

// --- The screen ---

// The screen size asked for and in use, set at start and by a change of
// video mode.
struct ScreenSizeRec {
  int32_t width = 640, height = 480;                    // in use
  int32_t requestedWidth = 640, requestedHeight = 480;  // asked for at start
  int32_t offsetX = 0, offsetY = 0;                     // extra over 640 by 480
  int32_t desktopWidth = 640, desktopHeight = 480;
  int32_t fullScreenClientWidth = 640, fullScreenClientHeight = 480, frameWidth = 4;
  uint8_t fullScreen = 0;
};
extern ScreenSizeRec gScreen;

// The fixed panes' places for the screen size in use, laid out at start.
struct RectRec {
  int32_t x0, y0, x1, y1;  // x1, y1 exclusive
};
enum ScreenLayoutIndex {
  kLayoutMapView,
  kLayoutRightPanel,
  kLayoutDataOverlay,
  kLayoutMessagePane,
  kLayoutInfoLine,
  kLayoutWholeScreen,
  kLayoutMinimap,
  kLayoutCount
};
extern RectRec ScreenLayout[kLayoutCount];

// Fixed pane roles; 10..29 are handed out by AllocPane.
enum PaneRole {
  kPaneMapView = 0,
  kPaneRightPanel = 1,
  kPaneDataOverlay = 2,
  kPaneMessage = 3,
  kPaneInfoLine = 4,
  kPaneWholeScreen = 5,
  kPanePictureBox = 6,
  kPaneMinimap = 7,
  kFirstFreePane = 10,
  kPaneCount = 30
};

// The library's panes over the back buffer, the fixed ones defined at start,
// the free ones taken and given back by the screens.
struct PaneSlotRec {
  PaneRec* pane = nullptr;          // the library's pane
  int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the game's copy, exclusive
  PaneRec rec;                      // inclusive copy the drawing code reads
  uint8_t taken = 0;                // slots 10..29 only
};
extern PaneSlotRec PaneTable[kPaneCount];

// The three screen surfaces and their whole panes: everything is drawn into
// the back buffer and flipped onto the display; the minimap has its own.
extern Surface* BackBuffer;
extern Surface* DisplaySurface;
extern Surface* MinimapSurface;
extern PaneRec* BackBufferPane;
extern PaneRec* DisplayPane;
extern PaneRec* MinimapPane;

// The scratch surface pictures are unpacked into, and its size.
extern uint8_t* WorkBuffer;
extern int32_t WorkBufferMaxX, WorkBufferMaxY;

// --- The palette ---

// The game palette read at start.
extern uint8_t GamePalette[256 * 3];

// The nine colour-cycling ranges that animate water and fire without
// redrawing; read at start, their phases move while the cycling runs.
struct CycleRangeRec {
  int16_t first, last, length, phase;
};
constexpr int kCycleRangeCount = 9;
extern CycleRangeRec CycleRanges[kCycleRangeCount];

// The cycling's switch, pace and timer.
struct PaletteCyclingState {
  uint8_t on = 0;
  int32_t delay = 0;
  uint8_t stepGuard = 0;
  uintptr_t timer = 0;
};
extern PaletteCyclingState PaletteCycling;

// Six tables of 256 bytes mapping glyph pixel values to palette colours; entry
// 9 is the text colour. Tables are counted from 1 in the game's words, so
// TextColours[0] is "table 1".
extern uint8_t TextColours[6][256];
// The shadow and colour-shift tables the drawing maps pixels through, made
// from the palette at start.
extern uint8_t ShadowTable[256];
extern uint8_t ColourShiftTable[256];

// --- Fonts and text ---

// The fonts in loading order; screens that name "font n" mean GameFonts[n - 1].
enum GameFontIndex {
  kFontNormal,    // font1.dat: set-up, preference and formation screens
  kFontLabels,    // font2.dat: unit and place labels on the map
  kFontSmall,     // qxfont4.dat: the start and default font
  kFontInfo,      // qxfont6.dat: unit information screens
  kFontLarge,     // qxfont1.dat: lists, set-up, titles
  kFontClosingA,  // qxfont7.dat
  kFontClosingB,  // qxfont8.dat
  kFontCount
};
extern const void* GameFonts[kFontCount];

using TextHook = void (*)(const PaneRec* pane, int x, int y, const uint8_t* table, const char* text);

// The shared text state every screen sets before it prints; it holds the
// font loaded at start, which a new game keeps.
struct TextStateRec {
  int16_t pane = 0;                // PaneTable slot the print operations and new menus use
  int16_t cursorX = 0, cursorY = 0;
  int16_t leftMargin = 0;          // where a line break returns to
  uint8_t fixedWidth = 0;          // every character measured as "W", drawn centred in it
  int16_t background = -1;         // band colour behind each glyph, -1 none
  const void* font = nullptr;      // a loaded, checked font file
  TextHook hook = nullptr;
};
extern TextStateRec TextState;

// The buffer every formatted print operation formats into: each fills it
// before it draws it, so nothing in it outlives the print. Texts longer than
// it are cut to its size less one; formatting never writes past it.
constexpr int kTextFormatBufferSize = 600;
extern char TextFormatBuffer[kTextFormatBufferSize];

// --- Watchers of what is drawn ---
// A test installs a watcher for as long as it watches, across as many games
// (and table resets) as it plays; null in the game.

struct MenuRec;
struct MenuItemRec;
// Watches what the text and menu layer draws, for the layout check: told of
// each string before DrawString draws it (with the text state it is drawn
// in), of each menu item as its drawing begins and ends, so that what the
// item paints is known as the item, and of each page backdrop (whose frame
// nothing may lie on) after it is drawn. Null in play.
struct DrawWatcherRec {
  void (*text)(const PaneRec* pane, int x, int y, const char* text);
  void (*itemBegin)(const MenuRec* menu, const MenuItemRec* item);
  void (*itemEnd)(const MenuRec* menu, const MenuItemRec* item);
  void (*backdrop)(const PaneRec* pane, const void* shapes, int frame);
};
extern const DrawWatcherRec* gDrawWatcher;

// Takes every line TraceScreen formats (shell/screen_trace.h).
using ScreenTraceWriter = void (*)(const char* line);
extern ScreenTraceWriter ScreenTraceHook;

// --- Shapes ---

// Interface shape tables loaded at start.
extern void* MouseShapes;
extern void* ZumuzShapes;
extern void* PzbutShapes;
extern void* MenuButtonShapes;   // menubut1.shp
extern void* MenuButton2Shapes;  // menubut2.shp
extern void* MenuButton3Shapes;  // menubut3.shp
extern void* ActMenuShapes;      // actmenu.shp

// The block being assembled while a tile set is built; nullptr otherwise.
// Freed at shutdown should building have been cut short.
extern void* ZoomShapeSet;

// --- Sound ---

struct AudioChunk;
struct AudioMusic;

constexpr int kSoundChannels = 21;

enum : int32_t { kChannelStopping = 0, kChannelPlaying = 2, kChannelFree = 3 };

// The 21 channels, opened at start and freed as their files end.
struct SoundChannelRec {
  AudioChunk* chunk = nullptr;  // an effect, decoded whole; none when absent
  AudioMusic* music = nullptr;  // the soundtrack, streamed; none when absent
  int32_t volume = 0;           // hundredths of a decibel, 0 full
  int32_t state = kChannelFree;
  std::string file;             // the file name from the list, while it plays
};

extern SoundChannelRec SoundChannels[kSoundChannels];
// The soundtrack runs on from one game to the next.
extern int32_t MusicChannel;      // -1 when no soundtrack plays
extern int32_t CurrentTrack;      // 1 at start
extern uint8_t MusicWanted;       // 1 while a battle or campaign from the start menu runs
extern int32_t LastSoundVolume;   // the volume of the last file started
// 1 once the player has been told there is no sound: once a run. 0 at start.
extern bool NoSoundTold;
