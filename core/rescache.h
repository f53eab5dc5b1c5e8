// The resource cache: a table of slots, one per file the game may need,
// grouped in runs (one run per family of files). An entry is loaded into
// memory on demand, stamped on every use and, when memory runs short, the
// least recently used unlocked entry is evicted. The cache is generic; its
// memory, path, size and load services come as callbacks.
#pragma once

#include <cstdint>

#include "core/resources.h"

struct CacheSlotRec {
  void** owner;       // the owner's variable holding the entry's data (nullptr while absent)
  int32_t firstSlot;  // first slot of the run this slot belongs to
  uint32_t lruStamp;  // use counter at the last load or use
  int32_t runLength;  // slots in the run
  int32_t size;       // file size in bytes; 0 or below: ask the size callback
  uint8_t dirty;      // data changed, to be written back
  uint32_t flags;     // kCacheWritable: may be written back to its file
  uint8_t inUse;      // belongs to a reserved run
  uint8_t busy;       // locked: never evicted
};

constexpr uint32_t kCacheWritable = 2;
constexpr int kCachePathSize = 260;  // room the path callback may fill

using CacheAllocateFn = void* (*)(int32_t bytes);
using CacheFreeFn = void* (*)(void* memory);  // returns nullptr, stored back
using CachePathFn = void (*)(char* path, int32_t firstSlot, int32_t index);
using CacheSizeFn = int32_t (*)(const char* path);
using CacheLoadFn = void* (*)(const char* path, void* buffer);

// Returns `slots`, or -1 when allocate, free, path or size is missing, the
// cache exists already, or the table cannot be had. The load callback is
// optional; when given, it replaces size, allocate and reading the file.
int32_t CreateResourceCache(int32_t slots, CacheAllocateFn allocate, CacheFreeFn free, CachePathFn path,
                            CacheSizeFn size, CacheLoadFn load);
// Frees the table (entries are not written back); a new cache may follow.
void CloseResourceCache();

// Reserves the first run of n free slots; slot i gets owners + i. Returns the
// first slot, or -1 when n <= 0, size == 0, owners is missing or no run fits.
int32_t ReserveCacheRun(int32_t n, int32_t size, void** owners, uint32_t flags);

// Makes the entry present (loading it when absent) and stamps it.
bool EnsureCached(int32_t firstSlot, int32_t index);
// Evicts the least recently used unlocked present entry other than `keep`
// (-1 for none); on equal stamps the later slot goes. False when none.
bool EvictLeastRecent(int32_t keep);
// Writes a dirty (or, forced, any) present entry with kCacheWritable back to
// its file. True when there is nothing to write or it was written; false,
// and the entry stays dirty, when the write failed. The file is replaced
// whole, never truncated first.
bool WriteBackCacheEntry(int32_t firstSlot, int32_t index, bool force);
void LockCacheEntry(int32_t firstSlot, int32_t index);
void UnlockCacheEntry(int32_t firstSlot, int32_t index);
// Builds the entry's file name into the cache's path buffer and returns it.
const char* CacheEntryPath(int32_t firstSlot, int32_t index);

// Marks a present entry as changed, so that write-back has work to do.
void MarkCacheEntryDirty(int32_t firstSlot, int32_t index);
// A copy of one slot's record (all zero past the table).
CacheSlotRec CacheSlot(int32_t slot);
int32_t CacheSlotCount();
// The use counter that stamps come from; settable so that its wrap can be
// reached without four thousand million uses.
uint32_t CacheUseCounter();
void SetCacheUseCounter(uint32_t value);

// Reserves the icon run (300 slots) and one terrain run of 700 slots per
// zoom level, all read-only and sized by the size callback. False when any
// run could not be reserved.
bool ReserveGraphicsSlots();
// The path callback of the game's cache: "Game Data\Graphics\icon%4.4d.shp"
// for the icon run, "Game Data\Graphics\ter%2.2dz%1.1d.shp" (index, zoom)
// for a terrain run, an empty name for any other run.
void GraphicsFilePath(char* path, int32_t firstSlot, int32_t index);

// The memory pool's out-of-memory hook: evicts one entry; when nothing could
// be evicted, counts one retry and returns false.
bool EvictForPool(int16_t* retry);
