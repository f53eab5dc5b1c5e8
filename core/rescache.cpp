#include "core/rescache.h"

#include <cstdio>
#include <cstring>

#include "platform/gamepath.h"

void* IconShapes[300];
void* TerrainShapes[6][700];
int32_t IconShapesFirstSlot = -1;
int32_t TerrainShapesFirstSlot[6] = {-1, -1, -1, -1, -1, -1};

namespace {

// The table lives in memory from the allocate callback, which for the game
// is the pool and so gives no alignment promise: records are copied in and
// out rather than addressed in place.
uint8_t* gTable = nullptr;
int32_t gCount = 0;
CacheAllocateFn gAllocate = nullptr;
CacheFreeFn gFree = nullptr;
CachePathFn gPathFn = nullptr;
CacheSizeFn gSizeFn = nullptr;
CacheLoadFn gLoad = nullptr;
uint32_t gCounter = 0;
char gPath[kCachePathSize];

CacheSlotRec Get(int32_t s) {
  CacheSlotRec r;
  std::memcpy(&r, gTable + static_cast<size_t>(s) * sizeof r, sizeof r);
  return r;
}

void Put(int32_t s, const CacheSlotRec& r) { std::memcpy(gTable + static_cast<size_t>(s) * sizeof r, &r, sizeof r); }

// The slot first + index when it lies inside the table.
bool InTable(int32_t first, int32_t index, int32_t* slot) {
  if (!gTable || first < 0 || index < 0) return false;
  int64_t s = static_cast<int64_t>(first) + index;
  if (s >= gCount) return false;
  *slot = static_cast<int32_t>(s);
  return true;
}

void SetBusy(int32_t s, uint8_t busy) {
  CacheSlotRec r = Get(s);
  r.busy = busy;
  Put(s, r);
}

// Records a successful load or use.
void Stamp(int32_t s, bool clearDirty) {
  CacheSlotRec r = Get(s);
  r.lruStamp = gCounter++;
  if (clearDirty) r.dirty = 0;
  Put(s, r);
}

// The entry's file name in a buffer of the caller's own: callbacks made while
// the file is loaded or written may build other names in the shared buffer.
void EntryPath(int32_t first, int32_t index, char (&out)[kCachePathSize]) {
  std::memcpy(out, CacheEntryPath(first, index), kCachePathSize);
}

bool ReadInto(const char* path, void* memory, int32_t bytes) {
  FILE* f = OpenGameFile(path, "rb");
  if (!f) return false;
  size_t got = std::fread(memory, 1, static_cast<size_t>(bytes), f);
  std::fclose(f);
  return got == static_cast<size_t>(bytes);
}

bool Load(int32_t first, int32_t index, int32_t s) {
  CacheSlotRec r = Get(s);
  if (*r.owner) {
    Stamp(s, false);
    return true;
  }
  char path[kCachePathSize];
  EntryPath(first, index, path);
  if (gLoad) {
    void* data = gLoad(path, nullptr);
    if (!data) return false;
    *r.owner = data;
    Stamp(s, true);
    return true;
  }
  int32_t bytes = r.size > 0 ? r.size : gSizeFn(path);
  if (bytes <= 0) return false;
  void* memory = gAllocate(bytes);
  if (!memory) return false;
  *r.owner = memory;
  if (!ReadInto(path, memory, bytes)) {
    *r.owner = gFree(memory);
    return false;
  }
  Stamp(s, true);
  return true;
}

}  // namespace

int32_t CreateResourceCache(int32_t slots, CacheAllocateFn allocate, CacheFreeFn free, CachePathFn path,
                            CacheSizeFn size, CacheLoadFn load) {
  if (!allocate || !free || !path || !size || gTable || slots <= 0) return -1;
  int64_t bytes = static_cast<int64_t>(slots) * static_cast<int64_t>(sizeof(CacheSlotRec));
  if (bytes > INT32_MAX) return -1;
  void* table = allocate(static_cast<int32_t>(bytes));
  if (!table) return -1;
  std::memset(table, 0, static_cast<size_t>(bytes));
  gTable = static_cast<uint8_t*>(table);
  gCount = slots;
  gAllocate = allocate;
  gFree = free;
  gPathFn = path;
  gSizeFn = size;
  gLoad = load;
  gCounter = 0;
  return slots;
}

void CloseResourceCache() {
  if (!gTable) return;
  gFree(gTable);
  gTable = nullptr;
  gCount = 0;
  gAllocate = nullptr;
  gFree = nullptr;
  gPathFn = nullptr;
  gSizeFn = nullptr;
  gLoad = nullptr;
  // The runs went with the table, and what they held lived in the same pool:
  // a game started again must load its art anew, not draw from freed blocks.
  IconShapesFirstSlot = -1;
  for (int32_t& first : TerrainShapesFirstSlot) first = -1;
  std::memset(IconShapes, 0, sizeof IconShapes);
  std::memset(TerrainShapes, 0, sizeof TerrainShapes);
}

int32_t ReserveCacheRun(int32_t n, int32_t size, void** owners, uint32_t flags) {
  if (!gTable || n <= 0 || size == 0 || !owners) return -1;
  for (int32_t i = 0; i < gCount; ++i) {
    if (Get(i).inUse) continue;
    if (static_cast<int64_t>(i) + n > gCount) return -1;
    bool free = true;
    for (int32_t j = i + 1; j < i + n && free; ++j) free = !Get(j).inUse;
    if (!free) continue;
    for (int32_t j = i; j < i + n; ++j) {
      CacheSlotRec r{};
      r.owner = owners + (j - i);
      r.firstSlot = i;
      r.runLength = n;
      r.size = size;
      r.flags = flags;
      r.inUse = 1;
      Put(j, r);
    }
    return i;
  }
  return -1;
}

bool EnsureCached(int32_t first, int32_t index) {
  int32_t s;
  if (!InTable(first, index, &s)) return false;
  CacheSlotRec r = Get(s);
  if (!r.inUse || static_cast<int64_t>(s) >= static_cast<int64_t>(first) + r.runLength) return false;

  // Busy keeps the entry from being evicted by allocations the load makes.
  const uint8_t wasBusy = r.busy;
  SetBusy(s, 1);
  const bool ok = Load(first, index, s);
  SetBusy(s, wasBusy);

  // Once the counter has gone all the way round, old stamps would look
  // newer than new ones; everybody starts again from 0.
  if (ok && gCounter == 0) {
    for (int32_t i = 0; i < gCount; ++i) {
      CacheSlotRec e = Get(i);
      e.lruStamp = 0;
      Put(i, e);
    }
  }
  return ok;
}

bool EvictLeastRecent(int32_t keep) {
  if (!gTable) return false;
  int32_t victim = -1;
  uint32_t best = gCounter;
  for (int32_t s = 0; s < gCount; ++s) {
    CacheSlotRec r = Get(s);
    if (!r.inUse || !r.owner || !*r.owner || s == keep || r.busy) continue;
    if (r.lruStamp <= best) {  // "<=": on equal stamps the later slot goes
      best = r.lruStamp;
      victim = s;
    }
  }
  if (victim < 0) return false;
  // Named by its run and index, so the path callback builds this entry's
  // own file name.
  CacheSlotRec r = Get(victim);
  WriteBackCacheEntry(r.firstSlot, victim - r.firstSlot, false);
  r = Get(victim);
  *r.owner = gFree(*r.owner);
  return true;
}

bool WriteBackCacheEntry(int32_t first, int32_t index, bool force) {
  int32_t s;
  if (!InTable(first, index, &s)) return true;
  CacheSlotRec r = Get(s);
  if ((!r.dirty && !force) || !r.inUse || !r.owner || !*r.owner || !(r.flags & kCacheWritable)) return true;
  if (r.size <= 0) return false;

  const uint8_t wasBusy = r.busy;
  SetBusy(s, 1);
  char path[kCachePathSize];
  EntryPath(first, index, path);
  // The file is replaced whole: a failed or short write leaves the old file
  // and the entry's dirty mark as they were.
  const bool ok = ReplaceGameFile(path, *r.owner, static_cast<size_t>(r.size));
  r = Get(s);
  if (ok) r.dirty = 0;
  r.busy = wasBusy;
  Put(s, r);
  return ok;
}

void LockCacheEntry(int32_t first, int32_t index) {
  int32_t s;
  if (InTable(first, index, &s)) SetBusy(s, 1);
}

void UnlockCacheEntry(int32_t first, int32_t index) {
  int32_t s;
  if (InTable(first, index, &s)) SetBusy(s, 0);
}

const char* CacheEntryPath(int32_t first, int32_t index) {
  gPath[0] = '\0';
  if (gTable && gPathFn) gPathFn(gPath, first, index);
  gPath[kCachePathSize - 1] = '\0';
  return gPath;
}

void MarkCacheEntryDirty(int32_t first, int32_t index) {
  int32_t s;
  if (!InTable(first, index, &s)) return;
  CacheSlotRec r = Get(s);
  r.dirty = 1;
  Put(s, r);
}

CacheSlotRec CacheSlot(int32_t slot) {
  if (!gTable || slot < 0 || slot >= gCount) return CacheSlotRec{};
  return Get(slot);
}

int32_t CacheSlotCount() { return gCount; }
uint32_t CacheUseCounter() { return gCounter; }
void SetCacheUseCounter(uint32_t value) { gCounter = value; }

bool ReserveGraphicsSlots() {
  IconShapesFirstSlot = ReserveCacheRun(300, -1, IconShapes, 1);
  bool all = IconShapesFirstSlot >= 0;
  for (int zoom = 0; zoom < 6; ++zoom) {
    TerrainShapesFirstSlot[zoom] = ReserveCacheRun(700, -1, TerrainShapes[zoom], 1);
    all = all && TerrainShapesFirstSlot[zoom] >= 0;
  }
  return all;
}

void GraphicsFilePath(char* path, int32_t first, int32_t index) {
  if (!path) return;
  path[0] = '\0';
  if (first < 0) return;
  if (first == IconShapesFirstSlot) {
    std::snprintf(path, kCachePathSize, "Game Data\\Graphics\\icon%4.4d.shp", static_cast<int>(index));
    return;
  }
  for (int zoom = 0; zoom < 6; ++zoom)
    if (first == TerrainShapesFirstSlot[zoom]) {
      std::snprintf(path, kCachePathSize, "Game Data\\Graphics\\ter%2.2dz%1.1d.shp", static_cast<int>(index), zoom);
      return;
    }
}

bool EvictForPool(int16_t* retry) {
  if (EvictLeastRecent(-1)) return true;
  if (retry) ++*retry;
  return false;
}
