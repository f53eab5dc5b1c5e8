#include "shell/startup_loading.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/gfx.h"
#include "saves/data_files.h"
#include "saves/game_tables.h"
#include "shell/loaded_files.h"
#include "shell/palette.h"
#include "shell/pool.h"
#include "shell/rescache.h"
#include "shell/screen.h"
#include "shell/startup.h"

uint8_t* WorkBuffer = nullptr;
int32_t WorkBufferMaxX = 0, WorkBufferMaxY = 0;
uint8_t ShadowTable[256];
uint8_t ColourShiftTable[256];
uint8_t RecorderEnabled = 1;

namespace {

constexpr uint32_t kPoolAsk = 40000000, kPoolStep = 100000, kPoolLeast = 4000000;
constexpr uint32_t kRecorderLeast = 7500000;

void* PoolAllocCallback(int32_t bytes) { return bytes > 0 ? PoolAlloc(static_cast<uint32_t>(bytes)) : nullptr; }

}  // namespace

void GameStartup() {
  uint32_t size = kPoolAsk;
  bool pooled;
  do {
    pooled = PoolInit(size);
    size -= kPoolStep;
  } while (!pooled && size >= kPoolLeast);
  if (!pooled) {
    std::fputs("Not enough memory for game\n", stdout);
    std::exit(1);
  }
  if (!(size >= kRecorderLeast && RecorderEnabled)) {
    RecorderEnabled = 0;
    std::printf("INSUFFICIENT memory to use recorder (<%d)\n", static_cast<int>(kRecorderLeast));
  }
  if (CreateResourceCache(4550, PoolAllocCallback, PoolFree, GraphicsFilePath, DataFileSize, LoadDataFile) < 1) {
    std::fputs("ADH unable to init\n", stdout);
    std::exit(1);
  }
  ReserveGraphicsSlots();
  SetPoolOutOfMemoryHook(EvictForPool);

  WorkBuffer = static_cast<uint8_t*>(PoolAlloc(static_cast<uint32_t>(gScreen.width) * gScreen.height));
  if (!WorkBuffer) std::exit(2);
  WorkBufferMaxX = gScreen.width - 1;
  WorkBufferMaxY = gScreen.height - 1;

  void* palette = LoadPictureFile("Game Data/Pictures/Interface/palette.lbm");
  if (!palette) {
    ShowErrorBox("Fatal Error", "palette.lbm not loaded\n");
    std::exit(5);
  }
  PoolCheck();
  PaletteFromPicture(palette, GamePalette);
  PoolCheck();
  PoolFree(palette);

  for (PaneSlotRec& slot : PaneTable)
    slot.rec = {BackBuffer, slot.x0, slot.y0, slot.x1 - 1, slot.y1 - 1};
  for (int i = 0; i < 256; ++i) ColourShiftTable[i] = static_cast<uint8_t>(i >= 16 && i < 128 ? i + 112 : i);
  SetColourTranslation(ColourShiftTable);
  std::memset(ShadowTable, 83, sizeof ShadowTable);

  ReadPreferences();
  WritePreferences();
  ApplyPalette();
  ResetTextColours();
}

void FreeStartupResources() {
  if (WorkBuffer && PoolBlockIsUsed(WorkBuffer)) WorkBuffer = static_cast<uint8_t*>(PoolFree(WorkBuffer));
  PoolRelease();
  WorkBuffer = nullptr;
}

// The map view's own state arrives with the map view; the cursor starts on
// the first hex.
void ResetMapView() {}
