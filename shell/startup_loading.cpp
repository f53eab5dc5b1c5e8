#include "shell/startup_loading.h"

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
#include "shell/sound.h"
#include "shell/input_state.h"
#include "shell/text.h"
#include "shell/zoom_art.h"

uint8_t* WorkBuffer = nullptr;
int32_t WorkBufferMaxX = 0, WorkBufferMaxY = 0;
uint8_t ShadowTable[256];
uint8_t ColourShiftTable[256];
uint8_t RecorderEnabled = 1;
const void* GameFonts[kFontCount];
void* MouseShapes = nullptr;
void* ZumuzShapes = nullptr;
void* PzbutShapes = nullptr;
void* MenuButtonShapes = nullptr;
void* MenuButton2Shapes = nullptr;
void* MenuButton3Shapes = nullptr;
void* ActMenuShapes = nullptr;
uint8_t SideFigureSet[2];
char LeaderNameTable[kLeaderNations][kLeaderNamesPerNation][16];
char RankNameTable[kRankNations][kRanksPerNation][9];

const uint8_t NationFigureSets[93] = {
    0, 2, 1, 2, 1, 3, 1, 1, 4, 2, 2, 2, 1, 1, 2, 1, 0, 4, 1, 4, 1, 1, 2, 4, 1, 4, 2, 1, 1, 1, 1,
    4, 1, 0, 0, 0, 1, 2, 1, 1, 3, 1, 1, 2, 0, 0, 1, 2, 1, 2, 0, 1, 1, 0, 2, 0, 4, 2, 1, 4, 0, 0,
    0, 1, 3, 0, 1, 2, 1, 2, 0, 1, 0, 1, 4, 0, 1, 2, 3, 0, 3, 4, 2, 0, 1, 0, 0, 4, 1, 4, 0, 0, 0,
};

namespace {

constexpr uint32_t kPoolAsk = 40000000, kPoolStep = 100000, kPoolLeast = 4000000;
constexpr uint32_t kRecorderLeast = 7500000;
constexpr const char* kDefaultRanks[kRanksPerNation] = {"Rec", "Pvt", "Cpl", "Sgt", "2Lt", "1Lt",
                                                        "Cpt", "Maj", "LtC", "Col", "Gen"};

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

// One line of a name or rank file: at most `limit` characters of it, without
// its line end. False at the end of the file.
bool ReadTableLine(FILE* f, char* line, int limit) {
  if (!std::fgets(line, limit + 1, f)) return false;
  size_t n = std::strlen(line);
  bool ended = n > 0 && line[n - 1] == '\n';
  // A line longer than the limit is cut there; the rest of it is passed over.
  if (!ended && n == static_cast<size_t>(limit)) {
    int c;
    while ((c = std::fgetc(f)) != EOF && c != '\n') {
    }
  }
  line[std::strcspn(line, "\r\n")] = 0;
  return true;
}

// The first `lines` lines of the nation's file of names (its path made
// from `format` and the nation), each cut to `limit` characters; a blank
// line is passed over but counts. Nothing when the file is missing.
template <class Take>
void ReadNationLines(const char* format, int nation, int lines, int limit, Take take) {
  char path[64];
  std::snprintf(path, sizeof path, format, nation);
  FILE* f = OpenGameFile(path, "r");
  if (!f) return;
  char line[32];
  for (int k = 0; k < lines && ReadTableLine(f, line, limit); ++k)
    if (line[0]) take(k, line);
  std::fclose(f);
}

void DrawLoadedPicture(const std::string& path) {
  void* picture = LoadPictureFile(path.c_str());
  if (!picture) return;
  DrawPicture(PaneTable[kPanePictureBox].pane, picture);
  PoolFree(picture);
}

std::string PhotoPath(int picture) {
  char name[64];
  std::snprintf(name, sizeof name, "game data/pictures/pm%5.5d.lbm", picture);
  return name;
}

}  // namespace

void ReadLeaderNameFile(int nation) {
  if (nation < 0 || nation >= kLeaderNations) return;
  ReadNationLines("game data\\names\\ldr%2.2d.dat", nation, kLeaderNamesPerNation, 28,
                  [nation](int k, const char* line) {
                    std::memset(LeaderNameTable[nation][k], 0, 16);
                    std::snprintf(LeaderNameTable[nation][k], 16, "%s", line);  // names are cut to 15 characters
                  });
}

void ReadLeaderNames() {
  for (int n = 0; n < kLeaderNations; ++n) ReadLeaderNameFile(n);
}

void ReadRankNameFile(int nation) {
  if (nation < 0 || nation >= kRankNations) return;
  ReadNationLines("game data\\ranks\\rnk%2.2d.dat", nation, kRanksPerNation, 29, [nation](int k, const char* line) {
    char* rank = RankNameTable[nation][k];
    std::memset(rank, 0, 9);
    std::snprintf(rank, 9, "%s", line);  // ranks are cut to 8 characters
    for (int i = 0; i < 9; ++i)
      if (static_cast<unsigned char>(rank[i]) < 32 || static_cast<unsigned char>(rank[i]) > 122) rank[i] = 0;
  });
}

void ReadRankNames() {
  for (auto& nation : RankNameTable)
    for (int k = 0; k < kRanksPerNation; ++k) {
      std::memset(nation[k], 0, 9);
      std::strcpy(nation[k], kDefaultRanks[k]);
    }
  for (int n = 0; n < kRankNations; ++n) ReadRankNameFile(n);
}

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

void ShowUnitPhoto(int picture, int x0, int y0, int x1, int y1) {
  if (picture < 1) return;
  int dx, dy;
  ScreenOffsets(&dx, &dy);
  if (x0 < 0) {
    x0 = dx + 300;
    y0 = dy + 160;
    x1 = dx + 460;
    y1 = dy + 240;
  }
  DefinePane(kPanePictureBox, x0, y0, x1, y1);
  void* loaded = LoadPictureFile(PhotoPath(picture).c_str());
  if (!loaded) return;
  DrawPicture(PaneTable[kPanePictureBox].pane, loaded);
  PoolFree(loaded);
  const PaneRec* screen = PaneTable[kPaneWholeScreen].pane;
  // The frame's four sides; the top runs along y0, never corner to corner.
  DrawLine(screen, x0 - dx, y0 - dy, x0 - dx, y1 - dy, 0, 14);
  DrawLine(screen, x0 - dx, y0 - dy, x1 - dx, y0 - dy, 0, 14);
  DrawLine(screen, x1 - dx, y0 - dy, x1 - dx, y1 - dy, 0, 14);
  DrawLine(screen, x0 - dx, y1 - dy, x1 - dx, y1 - dy, 0, 14);
}

void ShowTypePhoto(int picture) {
  DefinePane(kPanePictureBox, InfoPhotoX, InfoPhotoY, InfoPhotoX + 160, InfoPhotoY + 80);
  DrawLoadedPicture(PhotoPath(picture));
}

void ShowPicture(int picture, int x, int y) {
  DefinePane(kPanePictureBox, x, y, x + 160, y + 80);
  DrawLoadedPicture(PhotoPath(picture));
}

void DrawBackdropShape(const char* name) {
  void* shapes = LoadShapeTableFile((std::string("game data/graphics/") + name).c_str());
  if (!shapes) return;
  DrawShapeFrame(PaneTable[kPaneWholeScreen].pane, shapes, 0, 0, 0);
  if (gDrawWatcher) gDrawWatcher->backdrop(PaneTable[kPaneWholeScreen].pane, shapes, 0);
  PoolFree(shapes);
}

void ClearMessagePane() {
  TextState.background = -1;
  FillPaneRecorded(kPaneMessage, 0);
  SetCurrentPane(kPaneMessage);
}

namespace {
int gCursorKind = 0;
}  // namespace

void SelectCursor(const void*, int kind) {
  if (kind < 0 || kind > 2) return;
  gCursorKind = kind;
  SetPlatformCursor(CursorHandles[kind]);
}

int SelectedCursorKind() { return gCursorKind; }

void SetSideFigureSets() {
  // Nations past the table take the most common set rather than reading
  // beyond it.
  auto setOf = [](int nation) -> uint8_t { return nation >= 0 && nation < 93 ? NationFigureSets[nation] : 1; };
  SideFigureSet[0] = setOf(gScenario.Nation[0]);
  SideFigureSet[1] = setOf(gScenario.Nation[1]);
  if (SideFigureSet[0] == SideFigureSet[1]) SideFigureSet[1] = 3;
  if (gScenario.Season == 0) {
    if (SideFigureSet[0] == 1 && SideFigureSet[1] != 3) SideFigureSet[0] = 3;
    if (SideFigureSet[1] == 1 && SideFigureSet[0] != 3) SideFigureSet[1] = 3;
  }
}
