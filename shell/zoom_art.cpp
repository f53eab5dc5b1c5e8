#include "shell/zoom_art.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gamepath.h"
#include "platform/gfx.h"
#include "platform/scaled_shapes.h"
#include "platform/window.h"
#include "core/data_files.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "core/pool.h"
#include "core/rescache.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/screen_resources.h"
#include "shell/text.h"

void* ZoomShapeSet = nullptr;

namespace {

constexpr int kFullSizeZoom = kTileArtFullSizeZoom;
constexpr uint32_t kPoolBlockExtra = 13;  // a pool block's header and end mark
constexpr int kProgressEvery = 16;
// Building used to show the screen and pause 50 ms after every frame so that
// its progress stayed in sight. With some thousand frames to a game folder
// that held the first map view back for minutes, at full load and with no
// word on screen, and players took it for a hang. The frames are now made
// at full speed, and the message pane, which names the set being prepared,
// is shown at most this often while sets are built.
constexpr uint32_t kShowEveryMs = 100;

// Files found damaged this run are not read again: a full-size set stays
// missing, a scaled one is built anew.
uint8_t gDamaged[6][kTileSets];

bool gPaneShown = false;
uint32_t gPaneShownAt = 0;

bool ValidSet(int zoom, int tileSet) { return zoom >= 0 && zoom < 6 && tileSet >= 0 && tileSet < kTileSets; }

// The set from memory or from its file.
void* LoadSet(int zoom, int tileSet) {
  return CachedShapeTable(TerrainShapesFirstSlot[zoom], tileSet, TerrainShapes[zoom][tileSet],
                          gDamaged[zoom][tileSet]);
}

// Shows the message pane unless it was shown a moment ago.
void ShowProgressNowAndThen() {
  const uint32_t now = timeGetTime();
  if (gPaneShown && now - gPaneShownAt < kShowEveryMs) return;
  gPaneShown = true;
  gPaneShownAt = now;
  UpdatePane(kPaneMessage);
}

void MarkFrameMade(int frame) {
  if (frame % kProgressEvery != 0) return;
  PrintAtCursor(">");
  ShowProgressNowAndThen();
}

}  // namespace

void* CachedShapeTable(int32_t firstSlot, int32_t index, void*& data, uint8_t& damaged) {
  if (data) {
    if (firstSlot >= 0) EnsureCached(firstSlot, index);  // stamps the use
    return data;
  }
  if (firstSlot < 0 || damaged) return nullptr;
  if (!EnsureCached(firstSlot, index) || !data) return nullptr;
  // The cache reads files as they are; nothing draws from one before its
  // frame index holds up against the bytes actually loaded: the pool block,
  // no more than the file holds now (a block may be a little larger than
  // asked for).
  char path[kCachePathSize];
  std::memcpy(path, CacheEntryPath(firstSlot, index), sizeof path);
  const uint32_t block = PoolBlockSize(data);
  size_t size = block > kPoolBlockExtra ? block - kPoolBlockExtra : 0;
  const int32_t onDisk = DataFileSize(path);
  if (onDisk >= 0) size = std::min(size, static_cast<size_t>(onDisk));
  if (!ShapeTableValid(data, size)) {
    data = PoolFree(data);
    damaged = 1;
    return nullptr;
  }
  return data;
}

void ForgetDamagedTileSets() { std::memset(gDamaged, 0, sizeof gDamaged); }

// The tile sets found damaged and when the pane last showed are learnt on
// use: a fresh game starts them empty as a fresh process does.
void ResetZoomArtCache() {
  ForgetDamagedTileSets();
  gPaneShown = false;
  gPaneShownAt = 0;
}

const void* LoadedTileSet(int zoom, int tileSet) {
  if (!ValidSet(zoom, tileSet)) return nullptr;
  return LoadSet(zoom, tileSet);
}

bool BuildZoomShapes(int tileSet) {
  const int zoom = MapViewState.zoomLevel;
  if (!ValidSet(zoom, tileSet)) return false;
  if (LoadSet(zoom, tileSet)) return true;
  if (zoom == kFullSizeZoom) return false;  // the full-size art is only ever read
  const void* source = LoadSet(kFullSizeZoom, tileSet);
  if (!source) return false;

  // The frames are drawn in the builder's own work pane. One on the back
  // buffer, as it used to be, was cleared when the set was done, and so cut
  // a hole into the map view being drawn when the set was asked for.
  const int32_t fullFirst = TerrainShapesFirstSlot[kFullSizeZoom], zoomFirst = TerrainShapesFirstSlot[zoom];
  LockCacheEntry(fullFirst, tileSet);
  LockCacheEntry(zoomFirst, tileSet);
  const int16_t oldPane = TextState.pane;
  const void* oldFont = TextState.font;
  SetCurrentPane(kPaneMessage);
  if (PaneTable[kPaneMessage].pane) FillPane(PaneTable[kPaneMessage].pane, 0);
  if (GameFonts[kFontSmall]) SetFont(GameFonts[kFontSmall]);
  SetTextCursor(0, 0);
  PrintAtCursor("Preparing the terrain art of zoom level %d: tile set %d", zoom, tileSet);
  SetTextCursor(0, FontHeightOf(TextState.font));  // the progress marks go below
  ShowProgressNowAndThen();

  std::vector<uint8_t> table;
  if (!BuildZoomTileSet(source, zoom, &table, MarkFrameMade)) {
    std::printf("\nCan't create shape tranbuf\n");
    std::exit(77);
  }
  const int count = std::max(ShapeFrameCount(source), 0);
  for (int f = 0; f < count; f += kProgressEvery) PrintAtCursor(".");
  ShowProgressNowAndThen();

  // The file is replaced whole through a new file renamed over it, so a
  // build cut short never leaves a half-written table for the next run; the
  // reader's own spelling of the name is used.
  char path[kCachePathSize];
  std::memcpy(path, CacheEntryPath(zoomFirst, tileSet), sizeof path);
  if (path[0]) ReplaceGameFile(path, table.data(), table.size());
  gDamaged[zoom][tileSet] = 0;

  ZoomShapeSet = PoolAlloc(static_cast<uint32_t>(table.size()));
  if (ZoomShapeSet) {
    std::memcpy(ZoomShapeSet, table.data(), table.size());
    TerrainShapes[zoom][tileSet] = ZoomShapeSet;
    ZoomShapeSet = nullptr;
    if (zoomFirst >= 0) EnsureCached(zoomFirst, tileSet);  // stamps it as used now
  } else {
    SetZoom(-1);  // no room for scaled art: the view goes back to full size
  }
  UnlockCacheEntry(fullFirst, tileSet);
  UnlockCacheEntry(zoomFirst, tileSet);
  SetFont(oldFont);
  SetCurrentPane(oldPane);
  return true;
}

const void* ZoomTileSet(int tileSet) {
  const int zoom = MapViewState.zoomLevel;
  if (!ValidSet(zoom, tileSet)) return nullptr;
  if (const void* set = LoadSet(zoom, tileSet)) return set;
  if (!BuildZoomShapes(tileSet)) return nullptr;
  // Building may have fallen back to full size.
  return LoadedTileSet(MapViewState.zoomLevel, tileSet);
}

void PrebuildZoomShapes() {
  if (!gSettings.FLAGBuildAllTer) return;
  for (int zoom : {0, 1, 2, 3, 5}) {
    SetZoom(zoom);
    for (int s = 0; s < kTileSets; ++s) BuildZoomShapes(s);
  }
  SetZoom(5);
}
