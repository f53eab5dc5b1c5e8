#include "shell/zoom_art.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/gamepath.h"
#include "platform/gfx.h"
#include "saves/data_files.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "shell/pool.h"
#include "shell/rescache.h"
#include "shell/screen.h"
#include "shell/settings.h"
#include "shell/text.h"
#include "shell/waits.h"

const int16_t ZoomWorkPaneSize[6] = {90, 120, 150, 180, 220, 330};
void* ZoomShapeSet = nullptr;
void (*ZoomArtWait)(uint32_t ms) = WaitMs;

namespace {

constexpr int kFullSizeZoom = 4;
constexpr uint8_t kKeyColour = 255;      // what the work pane is cleared to: transparent
constexpr uint32_t kPoolBlockExtra = 13;  // a pool block's header and end mark
constexpr int kProgressEvery = 16;
constexpr uint32_t kFramePauseMs = 50;

// Files found damaged this run are not read again: a full-size set stays
// missing, a scaled one is built anew.
uint8_t gDamaged[6][kTileSets];

bool ValidSet(int zoom, int tileSet) { return zoom >= 0 && zoom < 6 && tileSet >= 0 && tileSet < kTileSets; }

// The set from memory or from its file.
void* LoadSet(int zoom, int tileSet) {
  return CachedShapeTable(TerrainShapesFirstSlot[zoom], tileSet, TerrainShapes[zoom][tileSet],
                          gDamaged[zoom][tileSet]);
}

int32_t ScaleOf(int zoom) { return ZoomScaleTable[zoom]; }

int ScaledUp(int v, double scale) { return static_cast<int>(std::ceil(v * scale)); }

struct Captured {
  void* shape = nullptr;
  size_t size = 0;
};

// Draws one full-size frame scaled into the work pane and captures it as a
// one-frame table whose box is just the scaled picture, origin kept.
Captured CaptureScaledFrame(PaneRec* work, const void* source, int frame, int zoom) {
  FillPane(work, kKeyColour);
  const double scale = ScaleOf(zoom) / 65536.0;
  const uint32_t size = ShapeFrameSize(source, frame), origin = ShapeFrameOrigin(source, frame);
  const int w = static_cast<int>(size >> 16), h = static_cast<int>(size & 0xFFFF);
  const int ox = static_cast<int16_t>(origin >> 16), oy = static_cast<int16_t>(origin & 0xFFFF);
  // The picture is placed so that none of it falls left of or above the
  // pane; the captured box reaches one pixel past its scaled extent.
  const int limit = ZoomWorkPaneSize[zoom];
  const int px = std::clamp(ScaledUp(std::max(ox, 0), scale), 0, limit - 1);
  const int py = std::clamp(ScaledUp(std::max(oy, 0), scale), 0, limit - 1);
  const int bw = std::clamp(px + ScaledUp(std::max(w - ox, 0), scale) + 1, 1, limit);
  const int bh = std::clamp(py + ScaledUp(std::max(h - oy, 0), scale) + 1, 1, limit);
  DrawShapeScaled(work, source, frame, px, py, nullptr, 0, ScaleOf(zoom), ScaleOf(zoom), 0);
  PaneRec* box = CreatePane(work->surface, work->x0, work->y0, work->x0 + bw, work->y0 + bh);
  void* shape = box ? CaptureShape(box, kKeyColour, px, py, nullptr) : nullptr;
  if (box) DestroyPane(box);
  if (!shape) {
    std::printf("\nCan't create shape tranbuf\n");
    std::exit(77);
  }
  return {shape, ShapeTableSize(shape)};
}

void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// One table of all frames in the layout the library reads: tag "1.10", the
// count, per frame its offset and a 0, then the frames' data in order.
std::vector<uint8_t> AssembleTable(const std::vector<Captured>& frames) {
  constexpr size_t kCapturedFrameAt = 16;  // a captured table's only frame
  size_t total = 8 + 8 * frames.size();
  for (const Captured& f : frames) total += f.size - kCapturedFrameAt;
  std::vector<uint8_t> out(total, 0);
  std::memcpy(out.data(), "1.10", 4);
  Put32(out, 4, static_cast<uint32_t>(frames.size()));
  size_t at = 8 + 8 * frames.size();
  for (size_t i = 0; i < frames.size(); ++i) {
    Put32(out, 8 + 8 * i, static_cast<uint32_t>(at));
    const size_t n = frames[i].size - kCapturedFrameAt;
    std::memcpy(out.data() + at, static_cast<const uint8_t*>(frames[i].shape) + kCapturedFrameAt, n);
    at += n;
  }
  return out;
}

void ShowProgress(const char* mark) {
  PrintAtCursor("%s", mark);
  UpdatePane(kPaneMessage);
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
  if (!source || !BackBuffer) return false;

  const int side = ZoomWorkPaneSize[zoom];
  PaneRec* work = CreatePane(BackBuffer, 0, 0, side, side);
  if (!work) return false;
  const int32_t fullFirst = TerrainShapesFirstSlot[kFullSizeZoom], zoomFirst = TerrainShapesFirstSlot[zoom];
  LockCacheEntry(fullFirst, tileSet);
  LockCacheEntry(zoomFirst, tileSet);
  const int16_t oldPane = TextState.pane;
  SetCurrentPane(kPaneMessage);
  if (PaneTable[kPaneMessage].pane) FillPane(PaneTable[kPaneMessage].pane, 0);
  UpdatePane(kPaneMessage);
  SetTextCursor(0, 0);

  const int count = std::max(ShapeFrameCount(source), 0);
  std::vector<Captured> frames;
  frames.reserve(static_cast<size_t>(count));
  for (int f = 0; f < count; ++f) {
    frames.push_back(CaptureScaledFrame(work, source, f, zoom));
    if (f % kProgressEvery == 0) ShowProgress(">");
    FlipScreen();
    ZoomArtWait(kFramePauseMs);
  }
  std::vector<uint8_t> table = AssembleTable(frames);
  for (Captured& f : frames) FreeShape(f.shape);
  for (int f = 0; f < count; f += kProgressEvery) ShowProgress(".");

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
  FillPane(work, 0);
  DestroyPane(work);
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
