#include "game/startup_loading.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/scenario_record.h"
#include "platform/gamepath.h"
#include "platform/gfx.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "core/game_records.h"
#include "saves/preferences.h"
#include "saves/recorder.h"
#include "shell/info_line.h"
#include "core/loaded_files.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "core/pool.h"
#include "core/rescache.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "core/name_tables.h"
#include "core/turn_events.h"
#include "shell/sound.h"
#include "shell/input_state.h"
#include "shell/text.h"
#include "shell/screen_resources.h"
#include "shell/zoom_art.h"

namespace {

constexpr uint32_t kPoolAsk = 40000000, kPoolStep = 100000, kPoolLeast = 4000000;
constexpr uint32_t kRecorderLeast = 7500000;

void* PoolAllocCallback(int32_t bytes) { return bytes > 0 ? PoolAlloc(static_cast<uint32_t>(bytes)) : nullptr; }

// A start-up failure is told on standard output, as the game always has, and
// on standard error, where a player who started it from a shell or a
// launcher sees it.
void TellFailure(const char* text) {
  std::fputs(text, stdout);
  std::fflush(stdout);
  std::fputs(text, stderr);
}

[[noreturn]] void StartupFails(int code, const char* what) {
  char text[160];
  std::snprintf(text, sizeof text, "%s not loaded\n", what);
  TellFailure(text);
  std::exit(code);
}

struct FontFile {
  const char* path;
  GameFontIndex index;
};
constexpr FontFile kFontFiles[] = {
    {"game data/fonts/font1.dat", kFontNormal},    {"game data/fonts/font2.dat", kFontLabels},
    {"game data/fonts/qxfont4.dat", kFontSmall},   {"game data/fonts/qxfont6.dat", kFontInfo},
    {"game data/fonts/qxfont1.dat", kFontLarge},   {"game data/fonts/qxfont7.dat", kFontClosingA},
    {"game data/fonts/qxfont8.dat", kFontClosingB},
};

// The colour tables take their inks, and the glyph value that "font1.dat"
// names at byte 12 maps to 255 in all of them.
void PrepareColourTables(const void* font1) {
  uint32_t named;
  std::memcpy(&named, static_cast<const uint8_t*>(font1) + 12, 4);
  for (int t = 0; t < 6; ++t) {
    TextColours[t][9] = kTextInks[t];
    TextColours[t][0] = 0;
    if (named < 256) TextColours[t][named] = 255;
  }
}

void LoadFonts() {
  for (const FontFile& f : kFontFiles) {
    const void* font = LoadFontFile(f.path);
    if (!font) StartupFails(3, f.path);
    GameFonts[f.index] = font;
    if (f.index == kFontNormal) PrepareColourTables(font);
  }
}

// The shape sets of the screens (UseShapeFile), the start menu's last.
constexpr const char* kScreenShapeSets[] = {"batbut.shp", "newbut.shp", "pref.shp", "battle.shp"};

void* RequireShapes(void* shapes, const char* name) {
  if (!shapes) StartupFails(4, name);
  return shapes;
}

void LoadInterfaceShapes() {
  MouseShapes = RequireShapes(LoadShapeTableFile("Game Data\\Graphics\\mouse.shp"), "mouse.shp");
  std::memset(TerrainShapes, 0, sizeof TerrainShapes);
  ZumuzShapes = RequireShapes(LoadShapeTableFile("Game Data\\Graphics\\zumuz.shp"), "zumuz.shp");
  PzbutShapes = RequireShapes(LoadShapeTableFile("Game Data\\Graphics\\pzbut.shp"), "pzbut.shp");
  MenuButtonShapes = RequireShapes(LoadGraphicsFile("menubut1.shp"), "menubut1.shp");
  MenuButton2Shapes = RequireShapes(LoadGraphicsFile("menubut2.shp"), "menubut2.shp");
  MenuButton3Shapes = RequireShapes(LoadGraphicsFile("menubut3.shp"), "menubut3.shp");
  ActMenuShapes = RequireShapes(LoadGraphicsFile("actmenu.shp"), "actmenu.shp");
  // The shape sets the screens draw their buttons from are checked here too,
  // beside the other interface shapes: one that is damaged would otherwise
  // give a start menu, or a later screen, without buttons and without a word.
  // The start menu's set is the one left loaded.
  for (const char* name : kScreenShapeSets)
    if (!UseShapeFile(name)) StartupFails(4, name);
}

}  // namespace

void StartMemoryPool() {
  uint32_t size = kPoolAsk;
  bool pooled;
  do {
    pooled = PoolInit(size);
    size -= kPoolStep;
  } while (!pooled && size >= kPoolLeast);
  if (!pooled) {
    TellFailure("Not enough memory for game\n");
    std::exit(1);
  }
  if (!(size >= kRecorderLeast && RecorderEnabled)) {
    RecorderEnabled = 0;
    std::printf("INSUFFICIENT memory to use recorder (<%d)\n", static_cast<int>(kRecorderLeast));
  }
}

void GameStartup() {
  StartMemoryPool();
  if (CreateResourceCache(4550, PoolAllocCallback, PoolFree, GraphicsFilePath, DataFileSize, LoadDataFile) < 1) {
    TellFailure("ADH unable to init\n");
    std::exit(1);
  }
  ReserveGraphicsSlots();
  SetPoolOutOfMemoryHook(EvictForPool);

  GameCdDrive = -1;
  FindSoundFolder("");
  EnableShiftModifier();

  WorkBuffer = static_cast<uint8_t*>(PoolAlloc(static_cast<uint32_t>(gScreen.width) * gScreen.height));
  if (!WorkBuffer) {
    TellFailure("Not enough memory for the screen work buffer\n");
    std::exit(2);
  }
  WorkBufferMaxX = gScreen.width - 1;
  WorkBufferMaxY = gScreen.height - 1;

  LoadFonts();
  SetAfterHook(ResetTextColours);
  SetPressHook(InterfaceClick);
  SetFont(GameFonts[kFontSmall]);
  LoadInterfaceShapes();

  void* palette = LoadPictureFile("Game Data/Pictures/Interface/palette.lbm");
  if (!palette) {
    ShowErrorBox("Fatal Error", "palette.lbm not loaded\n");
    std::exit(5);
  }
  PoolCheck();
  PaletteFromPicture(palette, GamePalette);
  PoolCheck();
  PoolFree(palette);

  for (PaneSlotRec& slot : PaneTable) slot.rec = {BackBuffer, slot.x0, slot.y0, slot.x1 - 1, slot.y1 - 1};
  for (int i = 0; i < 256; ++i) ColourShiftTable[i] = static_cast<uint8_t>(i >= 16 && i < 128 ? i + 112 : i);
  SetColourTranslation(ColourShiftTable);
  std::memset(ShadowTable, 83, sizeof ShadowTable);

  SelectCursor(nullptr, 0);
  ReadPreferences();
  WritePreferences();
  ApplyPalette();
  SelectCursor(MouseShapes, 0);

  for (LocRec& place : gLoc) {
    place.column = -1;
    place.stackIndex = 0;
    place.stackCount = 1;
  }
  ScreenMenu.slot = -1;
  PrebuildZoomShapes();
  ReadLeaderNames();
  ReadRankNames();
}

void FreeStartupResources() {
  if (gSettings.FLAGDebugFileOn) FreeRecorderStream(0);
  for (void** block : {&MouseShapes, &ZoomShapeSet, reinterpret_cast<void**>(&WorkBuffer)})
    if (*block && PoolBlockIsUsed(*block)) *block = PoolFree(*block);
  ReleaseShapeSet();
  PoolRelease();
  // Everything else lived in the pool and went with it.
  for (const void*& font : GameFonts) font = nullptr;
  // The text font is one of them: nothing may print with it any more.
  TextState.font = nullptr;
  MouseShapes = ZumuzShapes = PzbutShapes = nullptr;
  MenuButtonShapes = MenuButton2Shapes = MenuButton3Shapes = ActMenuShapes = nullptr;
  WorkBuffer = nullptr;
}
