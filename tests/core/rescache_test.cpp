/*
 * Runs the resource cache on real files in a temporary folder, with its memory taken from a 1 MiB
 * pool. A test creates the cache with counting callbacks, reserves runs of slots for owner
 * pointers, and has EnsureCached fill those pointers from entry files. It then compares owners,
 * slot records, call counts and file contents. The pool has to exist before the cache is created
 * and outlive it, since closing the cache gives memory back through the free callback.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "../support/file_size_limit.h"
#include "../support/temp_folder.h"
#include "core/pool.h"
#include "core/rescache.h"

namespace {

namespace fs = std::filesystem;

// The callbacks are plain function pointers with no context argument, so their counts have to live
// in a global.
struct Calls {
  int allocate = 0, free = 0, size = 0, load = 0;
} gCalls;

void* CountingAllocate(int32_t bytes) {
  ++gCalls.allocate;
  // Sizes of 0 or less are refused before the cast, which would turn a negative size into a huge
  // unsigned one. The call is counted either way.
  return bytes > 0 ? PoolAlloc(static_cast<uint32_t>(bytes)) : nullptr;
}
void* CountingFree(void* p) {
  ++gCalls.free;
  // PoolFree returns null, so a caller can free and clear a pointer in one assignment.
  return PoolFree(p);
}
int32_t CountingSize(const char* path) {
  ++gCalls.size;
  return FileSize(path);
}
void* CountingLoad(const char* path, void* buffer) {
  ++gCalls.load;
  // With a null buffer LoadWholeFile takes pool memory itself, so a cache using this callback
  // needs no allocation of its own.
  return LoadWholeFile(path, buffer);
}
// Entry files are "cache\<first>_<index>.dat".
void TestPath(char* path, int32_t first, int32_t index) {
  std::snprintf(path, kCachePathSize, "cache\\%d_%d.dat", static_cast<int>(first), static_cast<int>(index));
}

struct ResourceCache : ::testing::Test {
  TempGameFolder folder;
  // The cache stores the addresses of these elements and writes loaded pointers through them. The
  // array must therefore outlive the cache, which TearDown closes before the fixture goes.
  void* owners[8] = {};
  void SetUp() override {
    // The cache is closed before the pool is released, because closing it hands memory back to the
    // pool.
    CloseResourceCache();
    PoolRelease();
    ASSERT_TRUE(PoolInit(1 << 20));
    SetPoolOutOfMemoryHook(nullptr);
    gCalls = {};
    fs::create_directories(folder.path() / "cache");
  }
  void TearDown() override {
    CloseResourceCache();
    SetPoolOutOfMemoryHook(nullptr);
    PoolRelease();
    // The shape tables are globals, so a pointer left in them would reach the next test after its
    // pool memory is gone.
    std::memset(IconShapes, 0, sizeof IconShapes);
    std::memset(TerrainShapes, 0, sizeof TerrainShapes);
  }
  // The counts are zeroed after creation, so tests do not see the allocation of the slot table. A
  // failed ASSERT_EQ leaves only this helper; the test itself runs on.
  void Create(int32_t slots, CacheLoadFn load = nullptr) {
    ASSERT_EQ(CreateResourceCache(slots, CountingAllocate, CountingFree, TestPath, CountingSize, load), slots);
    gCalls = {};
  }
  // Names the same file as TestPath but with a forward slash, since std::filesystem takes a
  // backslash for an ordinary character on POSIX systems.
  std::string EntryFile(int32_t first, int32_t index) {
    return "cache/" + std::to_string(first) + "_" + std::to_string(index) + ".dat";
  }
  void WriteEntry(int32_t first, int32_t index, const std::string& content) {
    folder.Write(EntryFile(first, index), content);
  }
};

TEST_F(ResourceCache, CreationNeedsItsServicesAndHappensOnce) {
  struct Case {
    CacheAllocateFn allocate;
    CacheFreeFn free;
    CachePathFn path;
    CacheSizeFn size;
    int32_t slots;
  } refused[] = {
      {nullptr, CountingFree, TestPath, CountingSize, 4},     {CountingAllocate, nullptr, TestPath, CountingSize, 4},
      {CountingAllocate, CountingFree, nullptr, CountingSize, 4}, {CountingAllocate, CountingFree, TestPath, nullptr, 4},
      {CountingAllocate, CountingFree, TestPath, CountingSize, 0},
  };
  for (const Case& c : refused) EXPECT_EQ(CreateResourceCache(c.slots, c.allocate, c.free, c.path, c.size, nullptr), -1);

  Create(4);
  EXPECT_EQ(CacheSlotCount(), 4);
  EXPECT_EQ(CreateResourceCache(4, CountingAllocate, CountingFree, TestPath, CountingSize, nullptr), -1);
  const CacheSlotRec zero = CacheSlot(3);
  EXPECT_TRUE(zero.owner == nullptr && zero.inUse == 0 && zero.runLength == 0 && zero.flags == 0);

  CloseResourceCache();
  // No entry was loaded, so the single free is that of the slot table.
  EXPECT_EQ(gCalls.free, 1);
  EXPECT_EQ(CacheSlotCount(), 0);
  EXPECT_TRUE(PoolCheck());
  EXPECT_EQ(PoolUsedTotal(), 0);
  Create(2);  // a closed cache may be created again
}

TEST_F(ResourceCache, RunsAreReservedFromTheFirstFreeSlots) {
  Create(10);
  EXPECT_EQ(ReserveCacheRun(0, 5, owners, 1), -1);
  EXPECT_EQ(ReserveCacheRun(3, 0, owners, 1), -1);
  EXPECT_EQ(ReserveCacheRun(3, 5, nullptr, 1), -1);
  EXPECT_EQ(ReserveCacheRun(11, 5, owners, 1), -1);

  EXPECT_EQ(ReserveCacheRun(3, 5, owners, 1), 0);
  // The first run took slots 0 to 2, so this one covers 3 to 6. The refused request after it must
  // take nothing, or the last run could not start at 7.
  EXPECT_EQ(ReserveCacheRun(4, -1, owners + 3, kCacheWritable), 3);
  EXPECT_EQ(ReserveCacheRun(4, 5, owners, 1), -1);  // 3 slots left
  EXPECT_EQ(ReserveCacheRun(3, 5, owners, 1), 7);

  // Slot 5 is the third of the run that starts at 3, so its owner is owners + 3 + 2. Each slot of
  // a run repeats the run's first slot and length.
  const CacheSlotRec r = CacheSlot(5);
  EXPECT_EQ(r.owner, &owners[5]);
  EXPECT_EQ(r.firstSlot, 3);
  EXPECT_EQ(r.runLength, 4);
  EXPECT_EQ(r.size, -1);
  EXPECT_EQ(r.flags, kCacheWritable);
  EXPECT_EQ(r.inUse, 1);
  EXPECT_EQ(r.busy, 0);
  EXPECT_EQ(r.dirty, 0);
}

TEST_F(ResourceCache, LoadsOnDemandAndOnlyStampsAPresentEntry) {
  Create(8);
  const int32_t first = ReserveCacheRun(3, -1, owners, 1);
  WriteEntry(first, 1, "0123456789");
  // A use stamps the entry with the current counter and then advances it: the load takes 40 and
  // leaves 41, which the second use takes.
  SetCacheUseCounter(40);

  ASSERT_TRUE(EnsureCached(first, 1));
  ASSERT_NE(owners[1], nullptr);
  EXPECT_EQ(std::string(static_cast<char*>(owners[1]), 10), "0123456789");
  EXPECT_EQ(gCalls.size, 1);
  EXPECT_EQ(gCalls.allocate, 1);
  EXPECT_EQ(CacheSlot(first + 1).lruStamp, 40u);
  EXPECT_EQ(CacheUseCounter(), 41u);

  // Present: stamped again without a look at the file, even once it is gone.
  fs::remove(folder.path() / EntryFile(first, 1));
  gCalls = {};
  void* const data = owners[1];
  ASSERT_TRUE(EnsureCached(first, 1));
  EXPECT_EQ(owners[1], data);
  EXPECT_EQ(gCalls.size + gCalls.allocate + gCalls.free, 0);
  EXPECT_EQ(CacheSlot(first + 1).lruStamp, 41u);
  EXPECT_EQ(CacheSlot(first + 1).busy, 0);

  // A missing file: absent afterwards, memory given back.
  const int32_t used = PoolUsedTotal();
  EXPECT_FALSE(EnsureCached(first, 2));
  EXPECT_EQ(owners[2], nullptr);
  EXPECT_EQ(PoolUsedTotal(), used);
}

TEST_F(ResourceCache, SizeComesFromTheSlotOrTheCallback) {
  Create(8);
  // This run declares 4 bytes an entry although its file holds 8. The declared size wins: the size
  // callback is not asked, and the block is 4 bytes plus the pool's 13 of overhead.
  const int32_t sized = ReserveCacheRun(1, 4, owners, 1);
  const int32_t asked = ReserveCacheRun(1, -1, owners + 1, 1);
  WriteEntry(sized, 0, "abcdefgh");
  WriteEntry(asked, 0, "");
  ASSERT_TRUE(EnsureCached(sized, 0));
  EXPECT_EQ(gCalls.size, 0);
  EXPECT_EQ(PoolBlockSize(owners[0]), 4u + 13u);
  EXPECT_FALSE(EnsureCached(asked, 0));  // an empty file gives nothing to load
  EXPECT_EQ(gCalls.size, 1);
  // The one allocation is that of the sized entry. A size of 0 ends the load before any memory is
  // requested.
  EXPECT_EQ(gCalls.allocate, 1);
}

TEST_F(ResourceCache, LoadCallbackReplacesReadingTheFile) {
  Create(4, CountingLoad);
  const int32_t first = ReserveCacheRun(2, -1, owners, 1);
  WriteEntry(first, 0, "loaded");
  ASSERT_TRUE(EnsureCached(first, 0));
  EXPECT_EQ(std::string(static_cast<char*>(owners[0]), 6), "loaded");
  EXPECT_FALSE(EnsureCached(first, 1));
  // The callback is asked for the missing entry too, and its null result makes EnsureCached fail.
  EXPECT_EQ(gCalls.load, 2);
  EXPECT_EQ(gCalls.size + gCalls.allocate, 0);
}

TEST_F(ResourceCache, RefusesSlotsOutsideTheirRun) {
  Create(8);
  const int32_t a = ReserveCacheRun(3, 4, owners, 1);
  const int32_t b = ReserveCacheRun(3, 4, owners + 3, 1);
  // Files exist for indexes 0 to 5 of the first run, so {a, 3} and {a, 5} cannot fail merely
  // because the file is missing.
  for (int32_t i = 0; i < 6; ++i) WriteEntry(a, i, "data");
  struct Case {
    int32_t first, index;
  } refused[] = {{a, 3}, {a, 5}, {b, 3}, {a, -1}, {-1, 1}, {6, 0}, {a, 100}};
  for (const Case& c : refused) EXPECT_FALSE(EnsureCached(c.first, c.index)) << c.first << "+" << c.index;
  for (void* o : owners) EXPECT_EQ(o, nullptr);
  EXPECT_EQ(gCalls.allocate, 0);
}

TEST_F(ResourceCache, EvictsTheLeastRecentUnlockedEntry) {
  Create(8);
  const int32_t first = ReserveCacheRun(4, 4, owners, 1);
  for (int32_t i = 0; i < 4; ++i) WriteEntry(first, i, "data");
  // Entry 3 is absent throughout and so never chosen.
  struct Step {
    // keep is a slot number in the whole table, or -1 for none, while evicted is an index in the
    // run. In the last step slot first + 0 has the oldest stamp but is kept, so entry 1 with stamp
    // 2 goes.
    const char* what;
    uint32_t stamps[3];  // counter value at each entry's load
    bool locked[3];
    int32_t keep;
    int evicted;  // index in the run; -1: none
  } steps[] = {
      {"oldest goes", {5, 3, 7}, {}, -1, 1},
      {"equal stamps: the later slot", {4, 9, 4}, {}, -1, 2},
      {"locked entries stay", {1, 2, 3}, {true, true, false}, -1, 2},
      {"all locked: nothing", {1, 2, 3}, {true, true, true}, -1, -1},
      {"kept slot stays", {1, 2, 3}, {}, first + 0, 1},
  };
  for (const Step& s : steps) {
    for (int32_t i = 0; i < 3; ++i) {
      // Locks and entries left by the previous step are undone first. A null owner is what makes
      // an entry absent, so EnsureCached loads it again and stamps it with the counter value set
      // just before.
      UnlockCacheEntry(first, i);
      if (owners[i]) owners[i] = PoolFree(owners[i]);
      SetCacheUseCounter(s.stamps[i]);
      ASSERT_TRUE(EnsureCached(first, i));
    }
    SetCacheUseCounter(100);
    for (int32_t i = 0; i < 3; ++i)
      if (s.locked[i]) LockCacheEntry(first, i);
    EXPECT_EQ(EvictLeastRecent(s.keep), s.evicted >= 0) << s.what;
    for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(owners[i] == nullptr, i == s.evicted) << s.what << " entry " << i;
  }
}

TEST_F(ResourceCache, StampsRestartWhenTheCounterWraps) {
  Create(4);
  const int32_t first = ReserveCacheRun(3, 4, owners, 1);
  for (int32_t i = 0; i < 3; ++i) WriteEntry(first, i, "data");
  // The first two entries get stamps 0xFFFFFFF0 and 0xFFFFFFF1. Once the counter had wrapped, such
  // stamps would look newer than those of later uses and spoil the eviction order.
  SetCacheUseCounter(0xFFFFFFF0u);
  ASSERT_TRUE(EnsureCached(first, 0));
  ASSERT_TRUE(EnsureCached(first, 1));
  EXPECT_EQ(CacheSlot(first + 1).lruStamp, 0xFFFFFFF1u);
  SetCacheUseCounter(0xFFFFFFFFu);
  ASSERT_TRUE(EnsureCached(first, 2));
  EXPECT_EQ(CacheUseCounter(), 0u);
  // Stamping entry 2 takes the counter from 0xFFFFFFFF to 0, and every stamp restarts at 0 with
  // it, including the one just given.
  for (int32_t i = 0; i < 3; ++i) EXPECT_EQ(CacheSlot(first + i).lruStamp, 0u) << i;
}

TEST_F(ResourceCache, ReadOnlyEntriesAreNeverWrittenBack) {
  Create(4);
  const int32_t first = ReserveCacheRun(1, 4, owners, 1);
  WriteEntry(first, 0, "file");
  ASSERT_TRUE(EnsureCached(first, 0));
  std::memcpy(owners[0], "edit", 4);
  // The run was reserved without kCacheWritable, so the dirty mark has no effect. Write-back
  // reports success with nothing written, even when forced, and eviction drops the edit.
  MarkCacheEntryDirty(first, 0);
  EXPECT_TRUE(WriteBackCacheEntry(first, 0, false));
  EXPECT_TRUE(WriteBackCacheEntry(first, 0, true));
  EXPECT_TRUE(EvictLeastRecent(-1));
  EXPECT_EQ(folder.Read(EntryFile(first, 0)), "file");
}

TEST_F(ResourceCache, WriteBackReplacesTheFileOrKeepsTheEntryDirty) {
  Create(8);
  const int32_t first = ReserveCacheRun(2, 4096, owners, kCacheWritable);
  const std::string original(4096, 'o');
  WriteEntry(first, 0, original);
  ASSERT_TRUE(EnsureCached(first, 0));
  std::memset(owners[0], 'n', 4096);

  EXPECT_TRUE(WriteBackCacheEntry(first, 0, false));  // not dirty: nothing to do
  EXPECT_EQ(folder.Read(EntryFile(first, 0)), original);

  // A short write: the file keeps its old bytes and the entry stays dirty.
  MarkCacheEntryDirty(first, 0);
  bool written;
  {
    // The limit lets 1024 of the 4096 bytes through. The block ends it before the later writes,
    // which need the full size.
    FileSizeLimit cap(1024);
    written = WriteBackCacheEntry(first, 0, false);
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(CacheSlot(first).dirty, 1);
  // The busy mark must be cleared on failure as well, not only after a completed write.
  EXPECT_EQ(CacheSlot(first).busy, 0);
  EXPECT_EQ(folder.Read(EntryFile(first, 0)), original);

  // A failed open (no such folder) likewise.
  fs::rename(folder.path() / "cache", folder.path() / "elsewhere");
  EXPECT_FALSE(WriteBackCacheEntry(first, 0, false));
  EXPECT_EQ(CacheSlot(first).dirty, 1);
  fs::rename(folder.path() / "elsewhere", folder.path() / "cache");

  // The entry is still dirty from the failed attempts, so a write without force succeeds now that
  // the folder is back.
  EXPECT_TRUE(WriteBackCacheEntry(first, 0, false));
  EXPECT_EQ(CacheSlot(first).dirty, 0);
  EXPECT_EQ(folder.Read(EntryFile(first, 0)), std::string(4096, 'n'));

  // Forced, a clean entry is written too; eviction writes a dirty one first.
  std::memset(owners[0], 'f', 4096);
  EXPECT_TRUE(WriteBackCacheEntry(first, 0, true));
  EXPECT_EQ(folder.Read(EntryFile(first, 0)), std::string(4096, 'f'));
  WriteEntry(first, 1, original);
  ASSERT_TRUE(EnsureCached(first, 1));
  std::memset(owners[1], 'e', 4096);
  MarkCacheEntryDirty(first, 1);
  // Entry 0 has the older stamp and would be evicted first. Locking it leaves the dirty entry 1 as
  // the only choice.
  LockCacheEntry(first, 0);
  ASSERT_TRUE(EvictLeastRecent(-1));
  EXPECT_EQ(owners[1], nullptr);
  EXPECT_EQ(folder.Read(EntryFile(first, 1)), std::string(4096, 'e'));
}

TEST_F(ResourceCache, WritableEntryWithoutAKnownSizeCannotBeWritten) {
  Create(4);
  const int32_t first = ReserveCacheRun(1, -1, owners, kCacheWritable);
  WriteEntry(first, 0, "data");
  ASSERT_TRUE(EnsureCached(first, 0));
  MarkCacheEntryDirty(first, 0);
  // A size of -1 means the slot holds no length to write, so write-back fails even though the data
  // is loaded.
  EXPECT_FALSE(WriteBackCacheEntry(first, 0, false));
  EXPECT_TRUE(WriteBackCacheEntry(first + 5, 0, false));  // past the table: nothing to write
}

TEST_F(ResourceCache, PoolHookEvictsOrCountsARetry) {
  Create(4);
  // Two entries of 600000 bytes need 1200000, more than the pool's 1048576, so only one can be in
  // memory at a time.
  const int32_t first = ReserveCacheRun(2, 600000, owners, 1);
  WriteEntry(first, 0, std::string(600000, 'a'));
  WriteEntry(first, 1, std::string(600000, 'b'));
  SetPoolOutOfMemoryHook(EvictForPool);

  ASSERT_TRUE(EnsureCached(first, 0));
  ASSERT_TRUE(EnsureCached(first, 1));  // room only after entry 0 is evicted
  EXPECT_EQ(owners[0], nullptr);
  EXPECT_NE(owners[1], nullptr);

  LockCacheEntry(first, 1);
  int16_t retry = 0;
  // With the only loaded entry locked there is nothing to evict. The hook then raises the retry
  // count and returns false, which lets the pool give up instead of asking forever.
  EXPECT_FALSE(EvictForPool(&retry));
  EXPECT_EQ(retry, 1);
  EXPECT_EQ(PoolAlloc(600000), nullptr);  // the locked entry keeps its memory
  UnlockCacheEntry(first, 1);
  retry = 0;
  EXPECT_TRUE(EvictForPool(&retry));
  // After a successful eviction the count stays as it was, since the pool has new room to try.
  EXPECT_EQ(retry, 0);
  EXPECT_EQ(owners[1], nullptr);
}

TEST_F(ResourceCache, GameGraphicsRunsAndTheirFileNames) {
  // The icons take 300 slots and the six zoom levels 700 each, 4500 in all. That leaves 50 slots
  // for the check at the end.
  Create(4550);
  ASSERT_TRUE(ReserveGraphicsSlots());
  EXPECT_EQ(IconShapesFirstSlot, 0);
  for (int zoom = 0; zoom < 6; ++zoom) EXPECT_EQ(TerrainShapesFirstSlot[zoom], 300 + 700 * zoom);

  const CacheSlotRec icon = CacheSlot(299);
  EXPECT_EQ(icon.owner, &IconShapes[299]);
  EXPECT_EQ(icon.runLength, 300);
  EXPECT_EQ(icon.size, -1);
  EXPECT_EQ(icon.flags, 1u);
  const CacheSlotRec terrain = CacheSlot(TerrainShapesFirstSlot[5] + 699);
  EXPECT_EQ(terrain.owner, &TerrainShapes[5][699]);
  EXPECT_EQ(terrain.runLength, 700);

  struct Name {
    int32_t first, index;
    const char* path;
  } names[] = {
      {IconShapesFirstSlot, 7, "Game Data\\Graphics\\icon0007.shp"},
      {IconShapesFirstSlot, 299, "Game Data\\Graphics\\icon0299.shp"},
      {TerrainShapesFirstSlot[0], 3, "Game Data\\Graphics\\ter03z0.shp"},
      {TerrainShapesFirstSlot[2], 45, "Game Data\\Graphics\\ter45z2.shp"},
      {TerrainShapesFirstSlot[5], 699, "Game Data\\Graphics\\ter699z5.shp"},
      {4500, 0, ""},
      {-1, 0, ""},
  };
  for (const Name& n : names) {
    // The buffer starts with text so that a slot without a name must be given an empty path, not
    // left alone.
    char path[kCachePathSize] = "stale";
    GraphicsFilePath(path, n.first, n.index);
    EXPECT_STREQ(path, n.path) << n.first << "+" << n.index;
  }
  // Static because the cache keeps the addresses of these elements until TearDown closes it, after
  // this function's locals are gone.
  static void* rest[50];
  EXPECT_EQ(ReserveCacheRun(51, 1, rest, 1), -1);  // 50 slots are left
  EXPECT_EQ(ReserveCacheRun(50, 1, rest, 1), 4500);
}

}  // namespace

namespace {

// A game started again in the same process (as the headless checks do)
// loads its art anew: the art of the last one lived in its pool.
TEST_F(ResourceCache, ClosingForgetsTheGamesArt) {
  Create(4550);
  ASSERT_TRUE(ReserveGraphicsSlots());
  // This memory is not from the pool, whose PoolFree ignores pointers it did not hand out, so
  // closing the cache cannot upset the pool here.
  static uint8_t stale[4];
  IconShapes[14] = stale;
  TerrainShapes[4][3] = stale;
  CloseResourceCache();
  // A non-null owner counts as loaded, so a pointer left here would be used by the next game
  // without reading its file.
  EXPECT_EQ(IconShapes[14], nullptr);
  EXPECT_EQ(TerrainShapes[4][3], nullptr);
}

}  // namespace
