#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "../support/temp_folder.h"
#include "core/pool.h"

namespace {

constexpr uint32_t kOverhead = 13;  // header and end mark

struct Pool : ::testing::Test {
  void SetUp() override {
    PoolRelease();
    SetPoolOutOfMemoryHook(nullptr);
  }
  void TearDown() override {
    SetPoolOutOfMemoryHook(nullptr);
    PoolRelease();
  }
  // Totals in one go: the free and used sums and whether they add up.
  static void ExpectTotals(int32_t free, int32_t used) {
    EXPECT_TRUE(PoolCheck());
    EXPECT_EQ(PoolFreeTotal(), free);
    EXPECT_EQ(PoolUsedTotal(), used);
  }
};

TEST_F(Pool, LifecycleAndRefusals) {
  EXPECT_FALSE(PoolPresent());
  EXPECT_TRUE(PoolCheck());  // an absent pool is consistent
  EXPECT_EQ(PoolAlloc(10), nullptr);
  EXPECT_EQ(PoolFree(nullptr), nullptr);

  ASSERT_TRUE(PoolInit(1000));
  EXPECT_TRUE(PoolPresent());
  EXPECT_EQ(PoolSize(), 1000u);
  ExpectTotals(1000, 0);
  EXPECT_EQ(PoolAlloc(0), nullptr);
  EXPECT_EQ(PoolAlloc(1000), nullptr);
  EXPECT_EQ(PoolBlockSize(nullptr), 0u);
  EXPECT_FALSE(PoolBlockIsUsed(nullptr));

  void* p = PoolAlloc(10);
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(PoolInit(5000));  // already there: kept as it is
  EXPECT_EQ(PoolSize(), 1000u);
  EXPECT_TRUE(PoolBlockIsUsed(p));

  PoolRelease();
  EXPECT_FALSE(PoolPresent());
  EXPECT_FALSE(PoolInit(11));  // no room for one header
}

TEST_F(Pool, FirstBlockSitsOnTheAlignedBase) {
  ASSERT_TRUE(PoolInit(1000));
  auto* p = static_cast<uint8_t*>(PoolAlloc(20));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(p - 12) % 16, 0u);
  EXPECT_EQ(p[20], 'w');  // the end mark follows the user bytes
  EXPECT_EQ(PoolBlockSize(p), 20 + kOverhead);
}

struct SplitCase {
  uint32_t extra;      // pool size beyond need
  uint32_t blockSize;  // expected size of the block handed out, beyond need
  int32_t freeLeft;
};

TEST_F(Pool, SplitsOnlyWhenTheRestHoldsAHeader) {
  const uint32_t bytes = 50, need = bytes + kOverhead;
  const SplitCase cases[] = {
      {0, 0, 0}, {11, 11, 0}, {12, 0, 12}, {13, 0, 13}, {500, 0, 500},
  };
  for (const SplitCase& c : cases) {
    PoolRelease();
    ASSERT_TRUE(PoolInit(need + c.extra));
    void* p = PoolAlloc(bytes);
    ASSERT_NE(p, nullptr) << c.extra;
    EXPECT_EQ(PoolBlockSize(p), need + c.blockSize) << c.extra;
    EXPECT_EQ(PoolFreeTotal(), c.freeLeft) << c.extra;
    EXPECT_EQ(PoolUsedTotal(), static_cast<int32_t>(need + c.blockSize)) << c.extra;
    EXPECT_TRUE(PoolCheck()) << c.extra;
  }
}

TEST_F(Pool, BestFitTakesTheSmallestBlockThatFits) {
  ASSERT_TRUE(PoolInit(2000));
  void* big = PoolAlloc(200);
  void* sep1 = PoolAlloc(10);
  void* small = PoolAlloc(60);
  void* sep2 = PoolAlloc(10);
  void* mid = PoolAlloc(100);
  void* sep3 = PoolAlloc(10);
  ASSERT_TRUE(big && sep1 && small && sep2 && mid && sep3);
  PoolFree(big);
  PoolFree(small);
  PoolFree(mid);
  EXPECT_EQ(PoolAlloc(55), small);  // 73 bytes: whole, the rest would be no block
  EXPECT_EQ(PoolAlloc(80), mid);
  EXPECT_TRUE(PoolCheck());
}

TEST_F(Pool, ForeignAndRepeatedFreesAreIgnored) {
  ASSERT_TRUE(PoolInit(1000));
  auto* a = static_cast<uint8_t*>(PoolAlloc(40));
  auto* b = static_cast<uint8_t*>(PoolAlloc(40));
  ASSERT_TRUE(a && b);
  int onStack = 0;
  std::vector<uint8_t> onHeap(64);
  void* const foreign[] = {&onStack, onHeap.data(), a + 1, a - 12, b + 40};
  for (void* p : foreign) {
    EXPECT_EQ(PoolFree(p), nullptr);
    ExpectTotals(1000 - 2 * 53, 2 * 53);
    EXPECT_TRUE(PoolBlockIsUsed(a));
    EXPECT_TRUE(PoolBlockIsUsed(b));
  }
  EXPECT_EQ(PoolFree(a), nullptr);
  EXPECT_FALSE(PoolBlockIsUsed(a));
  EXPECT_EQ(a[40], 'f');
  ExpectTotals(1000 - 53, 53);
  EXPECT_EQ(PoolFree(a), nullptr);  // twice: nothing happens
  ExpectTotals(1000 - 53, 53);
  EXPECT_TRUE(PoolBlockIsUsed(b));
}

TEST_F(Pool, FreedNeighboursMergeInEveryOrder) {
  std::array<int, 3> order = {0, 1, 2};
  do {
    PoolRelease();
    ASSERT_TRUE(PoolInit(1000));
    void* blocks[3] = {PoolAlloc(100), PoolAlloc(100), PoolAlloc(100)};
    for (int i : order) PoolFree(blocks[i]);
    ExpectTotals(1000, 0);
    // Only a single free block can serve the whole pool.
    void* all = PoolAlloc(1000 - kOverhead);
    EXPECT_EQ(all, blocks[0]) << order[0] << order[1] << order[2];
    EXPECT_EQ(PoolBlockSize(all), 1000u);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(Pool, LostEndMarkIsCaughtAndStopsAllocation) {
  ASSERT_TRUE(PoolInit(1000));
  auto* a = static_cast<uint8_t*>(PoolAlloc(30));
  ASSERT_NE(a, nullptr);
  a[30] = 0;  // a caller wrote one byte too many
  EXPECT_FALSE(PoolBlockIsUsed(a));
  EXPECT_FALSE(PoolCheck());
  EXPECT_EQ(PoolUsedTotal(), -1);
  PoolFree(a);  // ignored
  EXPECT_EQ(PoolAlloc(10), nullptr);
}

TEST_F(Pool, CallocZeroesAndRefusesOverflow) {
  ASSERT_TRUE(PoolInit(1000));
  auto* dirty = static_cast<uint8_t*>(PoolAlloc(64));
  ASSERT_NE(dirty, nullptr);
  std::memset(dirty, 0xAB, 64);
  PoolFree(dirty);
  auto* clean = static_cast<uint8_t*>(PoolCalloc(16, 4));
  ASSERT_EQ(clean, dirty);
  EXPECT_TRUE(std::all_of(clean, clean + 64, [](uint8_t v) { return v == 0; }));
  EXPECT_EQ(PoolCalloc(0x10000, 0x10000), nullptr);
  EXPECT_EQ(PoolCalloc(0, 8), nullptr);
}

// The hook's record of its calls and what it does on each.
struct HookState {
  int calls = 0;
  void* toFree = nullptr;
} gHook;

bool FreeingHook(int16_t* retry) {
  ++gHook.calls;
  if (gHook.toFree) {
    gHook.toFree = PoolFree(gHook.toFree);
    return true;
  }
  ++*retry;
  return false;
}

TEST_F(Pool, OutOfMemoryHookIsAskedAndTheAllocationRetried) {
  ASSERT_TRUE(PoolInit(1000));
  SetPoolOutOfMemoryHook(FreeingHook);
  void* first = PoolAlloc(500);
  ASSERT_NE(first, nullptr);

  gHook = {0, first};
  void* second = PoolAlloc(600);  // fits only once `first` is gone
  EXPECT_EQ(gHook.calls, 1);
  EXPECT_NE(second, nullptr);

  gHook = {0, nullptr};
  EXPECT_EQ(PoolAlloc(600), nullptr);  // nothing to give: asked once, limit 1
  EXPECT_EQ(gHook.calls, 1);
  EXPECT_TRUE(PoolCheck());
}

struct LoadFixture : Pool {
  TempGameFolder folder;
};

TEST_F(LoadFixture, LoadsWholeFilesIntoThePoolOrABuffer) {
  ASSERT_TRUE(PoolInit(10000));
  folder.Write("Game Data/empty.dat", "");
  folder.Write("Game Data/Seven.dat", "seven!!");
  std::filesystem::create_directories(folder.path() / "Game Data/folder.dat");

  EXPECT_EQ(FileSize("game data\\missing.dat"), -1);
  EXPECT_EQ(FileSize("game data\\folder.dat"), -1);
  EXPECT_EQ(FileSize("game data\\empty.dat"), 0);
  EXPECT_EQ(FileSize("GAME DATA\\SEVEN.DAT"), 7);
  EXPECT_EQ(FileSize(nullptr), -1);

  for (const char* none : {"game data\\empty.dat", "game data\\missing.dat", "game data\\folder.dat"}) {
    EXPECT_EQ(LoadWholeFile(none, nullptr), nullptr) << none;
    ExpectTotals(10000, 0);  // nothing allocated, nothing left behind
  }

  // The bytes read are told, so that a check of them never trusts a size
  // taken at another moment.
  int32_t loaded = -1;
  auto* data = static_cast<char*>(LoadWholeFile("\\game data\\seven.dat", nullptr, &loaded));
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(loaded, 7);
  EXPECT_EQ(std::string(data, 7), "seven!!");
  EXPECT_EQ(PoolBlockSize(data), 7 + kOverhead);
  EXPECT_EQ(LoadWholeFile("game data\\missing.dat", nullptr, &loaded), nullptr);
  EXPECT_EQ(loaded, 0);

  char buffer[8] = {};
  EXPECT_EQ(LoadWholeFile("game data/seven.dat", buffer), buffer);
  EXPECT_STREQ(buffer, "seven!!");
  ExpectTotals(10000 - 20, 20);  // the buffer load took no pool memory
}

}  // namespace
