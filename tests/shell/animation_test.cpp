// Animation slots, their time queue and draw order, played on a fake clock
// that moves one tick each time it is read; the projectile step lists at the
// edges of the speed settings; the explosions, their sounds and the lock
// that keeps a queued explosion's icon file in memory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "../support/shape_tables.h"
#include "../support/temp_folder.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "platform/gfx.h"
#include "core/data_files.h"
#include "core/game_records.h"
#include "shell/animation.h"
#include "shell/map_drawing.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/menus.h"
#include "core/pool.h"
#include "core/rescache.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "shell/sound.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

// No test shape uses this colour (they are 20, 30, 40 to 42 and 50), so a pixel that differs from
// it was drawn and not restored.
constexpr int kBackground = 5;
constexpr int kPaneW = 534, kPaneH = 420;
constexpr int kTick = 10;  // counter units a tick (a counter of 1000 a second, Graphdelay 10)

// --- The fake clock ---------------------------------------------------------------

int64_t gFakeNow = 0;
// Reading the clock moves it, so a loop that waits for a tick ends without real time passing.
// FakeMilliseconds advances the same gFakeNow, and at 1000 counts a second one count is one
// millisecond, so the two clocks agree.
bool FakeCounter(int64_t* count) {
  gFakeNow += kTick;
  *count = gFakeNow;
  return true;
}
bool FakeFrequency(int64_t* perSecond) {
  *perSecond = 1000;
  return true;
}
uint32_t FakeMilliseconds() { return static_cast<uint32_t>(gFakeNow += kTick); }

// What the window layer would have been asked between ticks.
int gIdleCalls = 0;
// Tests set this to look at the state after a tick. Their lambdas hold references to locals of the
// test body, so the fixture empties it before and after each test.
std::function<void()> gBetweenTicks;
void FakeIdle(uint32_t) {
  ++gIdleCalls;
  if (gBetweenTicks) gBetweenTicks();
}

// The size arrives signed. Without the test for zero or less, a negative size would turn into a
// huge unsigned request in the cast.
void* PoolAllocate(int32_t bytes) { return bytes > 0 ? PoolAlloc(static_cast<uint32_t>(bytes)) : nullptr; }

// The weapon of the shots: row 7 of the weapon cache, which the shot effects
// read through the lookup.
constexpr int kShotWeaponRow = 7;
void PutShotWeapon(const ShotWeaponRec& w) {
  WeaponRec& row = WeaponTable[kShotWeaponRow];
  // The whole row is cleared first, so that nothing of the previous case's weapon remains beside
  // the three values set here.
  row = WeaponRec{};
  row.inUse = 1;
  row.weaponClass = static_cast<uint8_t>(w.weaponClass);
  row.warhead = static_cast<uint8_t>(w.warhead);
  row.kill[kAmmoHe] = static_cast<uint8_t>(w.heKill);
}

constexpr int16_t kFreed = -100;  // a trace entry for a slot no longer in use

// The slot's use is tested before its step, so a trace can tell an animation that has ended from
// one still on its last step.
int StepOf(int slot) { return AnimSlots[slot].inUse ? AnimSlots[slot].currentStep : kFreed; }

// A step copied out of its packed record, so that the checks may bind
// references to its fields.
struct Step {
  int frame, delay, dx, dy, next;
  int32_t scaleX, scaleY, rotation;
};
Step StepAt(const AnimStepRec* steps, int i) {
  const AnimStepRec& s = steps[i];
  return {s.frame, s.delay, s.dx, s.dy, s.next, s.scaleX, s.scaleY, s.rotation};
}

int StepCount(const AnimStepRec* steps) {
  // Counting starts at 1 because the loop stops on the last step without counting it: five linked
  // steps take four moves and give 5. The list must not be null and must end in -1, or the walk
  // does not stop.
  int n = 1;
  for (int i = 0; steps[i].next != -1; i = steps[i].next) ++n;
  return n;
}

struct Animation : ::testing::Test {
  TempGameFolder folder;
  // Keep hands out pointers into these tables. When the outer vector grows, the inner ones are
  // moved and their buffers stay where they are, so earlier pointers remain good until the fixture
  // goes.
  std::vector<std::vector<uint8_t>> tables;
  // Copied while the fixture is constructed, which is before SetUp overwrites the settings.
  // TearDown puts the copy back.
  GameSettingsRec savedSettings = gSettings;
  const void* twoColours = nullptr;  // frame 0 colour 20, frame 1 colour 30, 5 x 5 about the centre

  void SetUp() override {
    ResetGameTables();
    // The pool comes first because the resource cache takes its memory through PoolAllocate. The
    // surfaces likewise have to exist before the map pane is defined and filled.
    ASSERT_TRUE(PoolInit(8u << 20));
    SetPoolOutOfMemoryHook(nullptr);
    ASSERT_GT(CreateResourceCache(4550, PoolAllocate, PoolFree, GraphicsFilePath, DataFileSize, LoadDataFile), 0);
    ASSERT_TRUE(ReserveGraphicsSlots());
    ForgetDamagedIconFiles();
    gScreen = ScreenSizeRec{};
    CreateScreenSurfaces();
    // The pane starts 18 rows down the display, so row 100 of the view is row 118 of DisplayPane.
    // The test of switched-off drawing reads that display row.
    DefinePane(kPaneMapView, 0, 18, kPaneW, 18 + kPaneH);
    FillPane(PaneTable[kPaneMapView].pane, kBackground);
    UsePresenter(ScreenPresenter());
    gPref[kPrefAnimation] = 1;
    gSettings = GameSettingsRec{};
    gSettings.Graphdelay = kTick;
    SetZoom(4);
    gMaxX = 20;
    gMaxY = 20;
    std::memset(gLoc, 255, sizeof gLoc);
    AnimTiming = {FakeCounter, FakeFrequency, FakeMilliseconds, FakeIdle};
    gIdleCalls = 0;
    gBetweenTicks = nullptr;
    ClearAnimations();
    twoColours = Keep({SolidFrame(5, 5, 20, 2, 2), SolidFrame(5, 5, 30, 2, 2)});
  }
  void TearDown() override {
    // Slots go first, while the pool that holds their step lists and the cache entries they lock
    // still exist. The cache is closed before the pool is released, since its memory came from
    // there.
    ClearAnimations();
    gBetweenTicks = nullptr;
    AnimTiming = kAnimRealTiming;
    std::memset(IconShapes, 0, sizeof IconShapes);
    CloseResourceCache();
    PoolRelease();
    FreeScreenSurfaces();
    gSettings = savedSettings;
    ForgetDamagedIconFiles();
  }

  const void* Keep(const std::vector<TestFrame>& frames) {
    tables.push_back(MakeShapeTable(frames));
    EXPECT_TRUE(ShapeTableValid(tables.back().data(), tables.back().size()));
    return tables.back().data();
  }
  void WriteFile(const std::string& relative, const std::vector<TestFrame>& frames) {
    const std::vector<uint8_t> bytes = MakeShapeTable(frames);
    // The string is built from a range rather than a C string, so zero bytes in the table do not
    // cut the file short.
    folder.Write(relative, std::string(bytes.begin(), bytes.end()));
  }
  // The projectile art: three small frames.
  void WriteProjectiles() {
    WriteFile("game data/graphics/anim0000.shp",
              {SolidFrame(3, 3, 40, 1, 1), SolidFrame(3, 3, 41, 1, 1), SolidFrame(3, 3, 42, 1, 1)});
  }
  // An explosion file of 100 frames, every one a 3 x 3 block.
  void WriteExplosions(int file) {
    // The last two digits of an effect number choose its first frame, so 100 frames cover them
    // all: effect 1513 is frame 13 of file 15.
    std::vector<TestFrame> frames(100, SolidFrame(3, 3, 50, 1, 1));
    WriteFile("game data/graphics/icon" + std::string(file < 10 ? "000" : "00") + std::to_string(file) + ".shp",
              frames);
  }
  static const PaneRec* View() { return PaneTable[kPaneMapView].pane; }
  static int Pixel(int x, int y) { return ReadPixel(View(), x, y); }
  static int CountNot(int colour) {
    int n = 0;
    for (int y = 0; y < kPaneH; ++y)
      for (int x = 0; x < kPaneW; ++x) n += Pixel(x, y) != colour;
    return n;
  }
  // Starts an animation of `count` steps of frame `frame` with the step delay.
  int Start(int x, int y, int frame, int delay, int count, int startDelay, int layer) {
    AnimStepRec* steps = BuildStepList(frame, delay, count, 65536, 65536);
    // BuildStepList counts the frame up from step to step. Writing the same frame into each step
    // keeps an animation in one colour, which the drawing tests rely on.
    for (int i = 0; i < count; ++i) steps[i].frame = static_cast<int16_t>(frame);
    // A slot that was granted takes ownership of the list through AdoptStepLists. When the start
    // is refused the list still belongs to this helper and must be freed here, or the pool totals
    // compared in the tests would not match.
    const int slot = StartAnimation(View(), x, y, 0, steps, startDelay, layer, twoColours);
    if (slot >= 0)
      AdoptStepLists(slot);
    else
      FreeStepList(steps);
    return slot;
  }
};

// A new game starts with every slot free: the slots left in flight give back
// their step lists through the reset, and the next animation takes slot 0.
TEST_F(Animation, TheResetGivesBackTheSlotsInFlight) {
  const int32_t usedBefore = PoolUsedTotal();
  ASSERT_EQ(Start(10, 10, 0, 3, 4, 0, 1), 0);
  ASSERT_EQ(Start(20, 20, 1, 3, 4, 5, 2), 1);
  ASSERT_TRUE(AnimationsPending());
  ASSERT_GT(PoolUsedTotal(), usedBefore);
  ResetGameTables();
  EXPECT_FALSE(AnimationsPending());
  EXPECT_EQ(PlayPendingAnimations, nullptr);
  EXPECT_EQ(AnimTimeQueue.count, 0);
  EXPECT_EQ(AnimDrawOrder.count, 0);
  EXPECT_EQ(PoolUsedTotal(), usedBefore) << "the step lists went back to the pool";
  // StartAnimation refuses to queue while screen updates are off, so the presenter is chosen again
  // after the reset and before the next start.
  UsePresenter(ScreenPresenter());
  gPref[kPrefAnimation] = 1;
  EXPECT_EQ(Start(10, 10, 0, 3, 4, 0, 1), 0);
}

// --- The time queue ---------------------------------------------------------------

TEST_F(Animation, TicksFollowTheHeadRule) {
  constexpr int NS = kAnimNotStarted, F = kFreed;
  struct Anim {
    int startDelay, delay, count;
  };
  // The head of the queue moves on each tick whatever its delay. In the third case both animations
  // start together, then the one that has just stepped waits its 3 ticks behind the other, so they
  // take turns: {1,0}, {1,1}, {2,1}, {2,2}. In the last case a start delay of 4 shows the first
  // step on the fourth tick, the one on which slot 0 is freed.
  struct Case {
    const char* name;
    std::vector<Anim> anims;
    std::vector<std::vector<int>> trace;  // steps of every slot after each tick but the last
  } cases[] = {
      {"a single animation ignores every delay", {{5, 3, 4}}, {{0}, {1}, {2}, {3}}},
      {"delays of one keep two in step", {{0, 1, 3}, {0, 1, 3}}, {{0, 0}, {1, 1}, {2, 2}}},
      {"only the head ignores its delay",
       {{0, 3, 3}, {0, 3, 3}},
       {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {F, 2}}},
      {"a later start waits its delay out",
       {{0, 1, 3}, {4, 1, 3}},
       {{0, NS}, {1, NS}, {2, NS}, {F, 0}, {F, 1}, {F, 2}}},
  };
  for (const Case& c : cases) {
    ClearAnimations();
    std::vector<std::vector<int>> trace;
    for (size_t i = 0; i < c.anims.size(); ++i)
      ASSERT_EQ(Start(100, 100, 0, c.anims[i].delay, c.anims[i].count, c.anims[i].startDelay, 0), int(i)) << c.name;
    gBetweenTicks = [&] {
      std::vector<int> steps;
      for (size_t i = 0; i < c.anims.size(); ++i) steps.push_back(StepOf(int(i)));
      trace.push_back(steps);
    };
    PlayAnimations();
    EXPECT_EQ(trace, c.trace) << c.name;
    EXPECT_FALSE(AnimationsPending()) << c.name;
    EXPECT_EQ(AnimTimeQueue.count, 0) << c.name;
    EXPECT_EQ(AnimDrawOrder.count, 0) << c.name;
  }
}

TEST_F(Animation, QueueAndDrawOrderPutNewEntriesFirst) {
  // The time queue sorts by start delay: c with 1 leads, then b and a with 3, the newer first. The
  // draw order sorts by layer instead, so c on layer 2 goes last although it is due first.
  const int a = Start(10, 10, 0, 1, 2, 3, 0);
  const int b = Start(10, 10, 0, 1, 2, 3, 0);
  const int c = Start(10, 10, 0, 1, 2, 1, 2);
  ASSERT_EQ(AnimTimeQueue.count, 3);
  // Ascending remaining ticks; a new entry goes before equal ones.
  EXPECT_EQ(AnimTimeQueue.entries[0].slot, c);
  EXPECT_EQ(AnimTimeQueue.entries[1].slot, b);
  EXPECT_EQ(AnimTimeQueue.entries[2].slot, a);
  ASSERT_EQ(AnimDrawOrder.count, 3);
  EXPECT_EQ(AnimDrawOrder.entries[0].slot, b);
  EXPECT_EQ(AnimDrawOrder.entries[1].slot, a);
  EXPECT_EQ(AnimDrawOrder.entries[2].slot, c);
}

TEST_F(Animation, DrawOrderDecidesWhatLiesOnTop) {
  // Entries are drawn from the front of the list and the last one drawn covers the rest. Within a
  // layer a newer entry goes in front of older ones and is therefore drawn under them, which gives
  // colour 20 in the first case.
  struct Case {
    const char* name;
    int olderLayer, newerLayer;
    int expected;  // colour on the shared pixel at the first tick
  } cases[] = {
      {"same layer: the older one on top", 0, 0, 20},
      {"newer on a higher layer", 0, 1, 30},
      {"older on a higher layer", 1, 0, 20},
  };
  for (const Case& c : cases) {
    ClearAnimations();
    Start(50, 50, 0, 1, 2, 0, c.olderLayer);  // colour 20
    Start(50, 50, 1, 1, 2, 0, c.newerLayer);  // colour 30
    std::vector<int> seen;
    // Both animations start on the first tick, so the first sample already holds the overlap.
    // Later samples are collected but not used.
    gBetweenTicks = [&] { seen.push_back(Pixel(50, 50)); };
    PlayAnimations();
    ASSERT_FALSE(seen.empty()) << c.name;
    EXPECT_EQ(seen[0], c.expected) << c.name;
  }
}

TEST_F(Animation, SlotsAreTakenLowestFirstAndReused) {
  const int32_t usedBefore = PoolUsedTotal();
  for (int i = 0; i < kAnimSlotCount; ++i) ASSERT_EQ(Start(10, 10, 0, 1, 3, 0, 0), i);
  EXPECT_EQ(Start(10, 10, 0, 1, 3, 0, 0), -1) << "every slot taken: dropped";
  EXPECT_EQ(AnimActiveCount, kAnimSlotCount);

  FreeAnimSlot(7);
  FreeAnimSlot(7);   // a free slot: nothing
  FreeAnimSlot(-1);  // out of range: nothing
  FreeAnimSlot(kAnimSlotCount);
  // The repeated and out-of-range calls must not lower the count again: four calls free one slot.
  // Both lists have to lose their entry for slot 7 as well, since one left behind would point at
  // whatever takes the slot next.
  EXPECT_EQ(AnimActiveCount, kAnimSlotCount - 1);
  EXPECT_EQ(AnimTimeQueue.count, kAnimSlotCount - 1);
  EXPECT_EQ(AnimDrawOrder.count, kAnimSlotCount - 1);
  for (int i = 0; i < AnimTimeQueue.count; ++i) EXPECT_NE(AnimTimeQueue.entries[i].slot, 7);
  for (int i = 0; i < AnimDrawOrder.count; ++i) EXPECT_NE(AnimDrawOrder.entries[i].slot, 7);
  EXPECT_EQ(Start(10, 10, 0, 1, 3, 0, 0), 7);

  EXPECT_EQ(PlayPendingAnimations, &PlayAnimations) << "the map redraw lets running animations finish";
  ClearAnimations();
  EXPECT_FALSE(AnimationsPending());
  EXPECT_EQ(PlayPendingAnimations, nullptr);
  EXPECT_EQ(PoolUsedTotal(), usedBefore) << "owned step lists go with their slots";

  // Without a step list, a pane or shapes nothing is queued.
  EXPECT_EQ(StartAnimation(View(), 0, 0, 0, nullptr, 0, 0, twoColours), -1);
  // Neither refused start takes over this list, so the test frees it at the end. With null shapes
  // the third call falls back on the art file numbered 3, which the temporary folder does not
  // have.
  AnimStepRec* steps = BuildStepList(0, 1, 2, 65536, 65536);
  EXPECT_EQ(StartAnimation(nullptr, 0, 0, 0, steps, 0, 0, twoColours), -1);
  EXPECT_EQ(StartAnimation(View(), 0, 0, 3, steps, 0, 0, nullptr), -1) << "anim0003.shp is not there";
  EXPECT_FALSE(AnimationsPending());
  FreeStepList(steps);
}

TEST_F(Animation, StepListsCountOnAndEnd) {
  AnimStepRec* steps = BuildStepList(13, 4, 5, 1000, 2000);
  ASSERT_NE(steps, nullptr);
  for (int i = 0; i < 5; ++i) {
    const Step st = StepAt(steps, i);
    EXPECT_EQ(st.frame, 13 + i);
    EXPECT_EQ(st.delay, 4);
    EXPECT_EQ(st.dx, 0);
    EXPECT_EQ(st.dy, 0);
    EXPECT_EQ(st.next, i < 4 ? i + 1 : -1);
    EXPECT_EQ(st.scaleX, 1000);
    EXPECT_EQ(st.scaleY, 2000);
    EXPECT_EQ(st.rotation, 0);
  }
  FreeStepList(steps);
  EXPECT_EQ(BuildStepList(0, 1, 0, 65536, 65536), nullptr);
}

// --- Playing ------------------------------------------------------------------------

TEST_F(Animation, TheViewIsPutBackBeforeEveryTickAndAfterPlaying) {
  AnimStepRec* steps = BuildStepList(0, 1, 4, 65536, 65536);
  for (int i = 0; i < 4; ++i) {
    steps[i].frame = 0;
    // The offsets count from the origin at 100, so the frame appears at x 100, 120 and 140. If the
    // old background were not put back before each tick, the earlier places would stay 20 in the
    // later samples.
    steps[i].dx = static_cast<int16_t>(20 * i);
  }
  steps[3].frame = kAnimNoFrame;
  ASSERT_EQ(StartAnimation(View(), 100, 100, 0, steps, 0, 0, twoColours), 0);
  // Handing the list to the slot lets it go back to the pool when the animation ends, so the test
  // frees nothing itself.
  AdoptStepLists(0);
  std::vector<std::vector<int>> seen;  // pixels at the three drawn places after each tick
  gBetweenTicks = [&] { seen.push_back({Pixel(100, 100), Pixel(120, 100), Pixel(140, 100)}); };
  PlayAnimations();
  const std::vector<std::vector<int>> expected = {
      {20, kBackground, kBackground},
      {kBackground, 20, kBackground},
      {kBackground, kBackground, 20},
      {kBackground, kBackground, kBackground},  // frame 9999: nothing shown
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(gIdleCalls, 4) << "the window is serviced between ticks";
  EXPECT_EQ(CountNot(kBackground), 0) << "the view is left as it was";
}

TEST_F(Animation, NothingIsDrawnWithoutScreenUpdatesOrAnimations) {
  WriteProjectiles();
  WriteExplosions(15);
  struct Case {
    const char* name;
    uint8_t updates;
    int16_t animations;
  } cases[] = {
      {"screen updates off", 0, 1},
      {"animations off", 1, 0},
      {"both off", 0, 0},
  };
  for (const Case& c : cases) {
    ClearAnimations();
    FillPane(View(), kBackground);
    // The display is filled with 0 and the view with 5, so copying the view to the display would
    // show up even if no shape had been drawn.
    FillPane(DisplayPane, 0);
    UsePresenter(c.updates ? ScreenPresenter() : QuietPresenter());
    gPref[kPrefAnimation] = c.animations;
    gIdleCalls = 0;
    // Starting from 0 makes a chosen sound visible, because choosing one happens as an explosion
    // is queued.
    ShotSound = 0;
    ShowShot(1, 1, 4, 1, 1, 1513, -1);
    ShowShot(1, 1, 1, 1, 1, 1513, -1);
    ShowExplosion(200, 100, 1513, 4, 1, false);
    // The last argument plays the explosion at once, where false leaves it queued. Both ways have
    // to stay silent, and the idle count below shows that no tick ran.
    ShowExplosion(200, 100, 1513, 4, 1, true);
    EXPECT_FALSE(AnimationsPending()) << c.name;
    if (!c.animations) {
      int x = -1, y = -1;
      EXPECT_EQ(AnimateProjectile(1, 1, 4, 1, 1, 1513, -1, &x, &y), 0) << c.name;
      EXPECT_EQ(ShotSound, 0) << c.name << ": nothing was queued, so no sound was chosen";
    }
    if (!c.updates) {
      EXPECT_EQ(Start(10, 10, 0, 1, 3, 0, 0), -1) << c.name;
    }
    EXPECT_EQ(gIdleCalls, 0) << c.name << ": nothing played";
    EXPECT_EQ(CountNot(kBackground), 0) << c.name;
    EXPECT_EQ(ReadPixel(DisplayPane, 200, 118), 0) << c.name << ": nothing was shown";
  }

  // Queued while updates were on, then played with them off: dropped unseen.
  UsePresenter(ScreenPresenter());
  gPref[kPrefAnimation] = 1;
  ASSERT_GE(Start(10, 10, 0, 1, 3, 0, 0), 0);
  // Updates are switched off between queuing and playing. PlayAnimations then has to empty the
  // queue without a single tick, or the slot would stay taken.
  UsePresenter(QuietPresenter());
  PlayAnimations();
  EXPECT_FALSE(AnimationsPending());
  EXPECT_EQ(gIdleCalls, 0);
  EXPECT_EQ(CountNot(kBackground), 0);
}

// --- Projectiles ----------------------------------------------------------------------

// From hex (1, 1) to hex (4, 1) at full size with the view at 0, 0: the
// firer's point is (104, 70) and the target's (260, 70), so the line has 156
// points and the highest one visible (the firer's) is index 155.
constexpr int kFromX = 104, kFromY = 70, kToX = 260, kLastIndex = 155;

TEST_F(Animation, ProjectileStepsAtTheEdgesOfTheSpeeds) {
  WriteProjectiles();
  // The delays, 5 for shells and missiles and 2 for tracers, show which settings were used.
  // Missile classes may add to their speed before the floor of 1 applies: class 17 at 0 gives 3,
  // class 12 gives 7, and class 16 at -20 gives -13 and so 1. Class 20 stays a missile even with
  // the tracer effect 1561.
  struct Case {
    const char* name;
    int weaponClass;  // -1 no weapon
    int effect;
    int16_t shellSpeed, mgSpeed, missileSpeed;
    int pixelsPerStep, streams, frame, delay;
  } cases[] = {
      {"shell speed 0 counts as 1", -1, 1513, 0, 45, 7, 1, 1, 0, 5},
      {"shell speed 1", -1, 1513, 1, 45, 7, 1, 1, 0, 5},
      {"negative shell speed counts as 1", -1, 1513, -30, 45, 7, 1, 1, 0, 5},
      {"shell speed 30", -1, 1513, 30, 45, 7, 30, 1, 0, 5},
      {"shell speed past the line", -1, 1513, 32767, 45, 7, 32767, 1, 0, 5},
      {"tracer speed 0 counts as 1", -1, 1561, 30, 0, 7, 1, 3, 1, 2},
      {"tracer speed 1", -1, 1561, 30, 1, 7, 1, 3, 1, 2},
      {"tracer speed 45", -1, 1561, 30, 45, 7, 45, 3, 1, 2},
      {"tracer speed past the line", -1, 1561, 30, 32767, 7, 32767, 3, 1, 2},
      {"a gun firing tracer effects", 5, 1561, 30, 45, 7, 45, 3, 1, 2},
      {"missile class 13 at speed 0 counts as 1", 13, 1513, 30, 45, 0, 1, 1, 2, 5},
      {"missile class 20 at speed 0 counts as 1", 20, 1561, 30, 45, 0, 1, 1, 2, 5},
      {"missile class 17 adds 3", 17, 1513, 30, 45, 0, 3, 1, 2, 5},
      {"missile class 12 adds 7", 12, 1513, 30, 45, 0, 7, 1, 2, 5},
      {"missile class 16 below 0 after its 7 counts as 1", 16, 1513, 30, 45, -20, 1, 1, 2, 5},
      {"missile speed 7, class 21", 21, 1513, 30, 45, 7, 7, 1, 2, 5},
  };
  for (const Case& c : cases) {
    ClearAnimations();
    gSettings.Defaultspeed = c.shellSpeed;
    gSettings.MGspeed = c.mgSpeed;
    gSettings.MissilesSpeed = c.missileSpeed;
    gSettings.DefaultshotDelay = 5;
    gSettings.MGshotDelay = 2;
    ShotWeaponRec weapon;
    // The -1 in the table means no weapon at all. It is stored as class 0 and the shot is passed
    // row -1 instead of the weapon's row.
    weapon.weaponClass = static_cast<int16_t>(std::max(c.weaponClass, 0));
    PutShotWeapon(weapon);
    const int weaponRow = c.weaponClass < 0 ? -1 : kShotWeaponRow;
    EXPECT_EQ(FlightKind(weapon.weaponClass, c.effect).pixelsPerStep, c.pixelsPerStep)
        << c.name;

    int x = 0, y = 0;
    ASSERT_EQ(AnimateProjectile(1, 1, 4, 1, 1, c.effect, weaponRow, &x, &y), 2) << c.name;
    EXPECT_EQ(x, kToX) << c.name;
    EXPECT_EQ(y, kFromY) << c.name;
    ASSERT_EQ(AnimActiveCount, c.streams) << c.name;
    // At 30 pixels a step this is 155 / 30 + 1 = 6 steps: five drawn at offsets 0 to 120 and a
    // last one without a frame. A speed of 32767 gives 0 + 1, so the single step is the empty one
    // and the loop below checks nothing.
    const int steps = kLastIndex / c.pixelsPerStep + 1;
    for (int s = 0; s < c.streams; ++s) {
      const AnimSlotRec& slot = AnimSlots[s];
      ASSERT_TRUE(slot.inUse) << c.name;
      EXPECT_EQ(slot.originX, kFromX) << c.name;
      EXPECT_EQ(slot.originY, kFromY) << c.name;
      // The flight owns its shapes as well as its steps, unlike an explosion, which borrows the
      // cached table.
      EXPECT_TRUE(slot.ownsSteps && slot.ownsShapes) << c.name;
      ASSERT_EQ(StepCount(slot.steps), steps) << c.name;
      for (int j = 0; j + 1 < steps; ++j) {
        const Step st = StepAt(slot.steps, j);
        EXPECT_EQ(st.frame, c.frame) << c.name << " step " << j;
        EXPECT_EQ(st.dx, j * c.pixelsPerStep) << c.name << " step " << j;
        EXPECT_EQ(st.dy, 0) << c.name << " step " << j;
        EXPECT_EQ(st.rotation, 0) << c.name << ": flying east";
        EXPECT_EQ(st.delay, c.delay) << c.name;
      }
      EXPECT_EQ(StepAt(slot.steps, steps - 1).frame, kAnimNoFrame) << c.name;
    }
  }
}

TEST_F(Animation, ShotsThatShowNoFlight) {
  WriteProjectiles();
  gUnitRowCount = 3;
  // A negative first column names the firer's unit and a negative second argument the target's, so
  // -3 is unit 3, one past the rows 0 to 2 in play. The results are 0 for nothing to show, 1 for
  // an explosion without flight and 2 for a queued flight.
  struct Case {
    const char* name;
    int fromCol, fromRow, toCol, toRow;
    int16_t viewCol;
    int result;
  } cases[] = {
      {"same hex: an explosion, no flight", 2, 2, 2, 2, 0, 1},
      {"from hex off the map", 25, 1, 4, 1, 0, 0},
      {"to hex off the map", 1, 1, 4, 20, 0, 0},
      {"firer row past the units in play", -3, -1, 0, 0, 0, 0},
      {"target row past the units in play", -1, -5, 0, 0, 0, 0},
      {"no point of the line in view", 1, 1, 2, 1, 12, 0},
      {"from hex outside the view", 1, 1, 6, 1, 3, 2},
  };
  // The slots are cleared at the start of each pass and not at its end. The check after the loop
  // reads slot 0 of the last case, so the case that fires from outside the view has to stay last.
  for (const Case& c : cases) {
    ClearAnimations();
    MapViewState.originCol = c.viewCol;
    int x = -1, y = -1;
    EXPECT_EQ(AnimateProjectile(c.fromCol, c.fromRow, c.toCol, c.toRow, 1, 1513, -1, &x, &y), c.result) << c.name;
    EXPECT_EQ(AnimationsPending(), c.result == 2) << c.name;
  }
  // The flight from outside the view starts on the view's edge, the visible
  // point nearest the firer.
  ASSERT_TRUE(AnimSlots[0].inUse);
  EXPECT_EQ(AnimSlots[0].originX + StepAt(AnimSlots[0].steps, 0).dx, 0);
}

TEST_F(Animation, UnitShotsStartAndEndOnTheUnitsPlaces) {
  WriteProjectiles();
  gUnitRowCount = 3;
  // Unit 1 alone on hex (1, 1); unit 2 third of three on hex (4, 1).
  gLoc[1].column = 1, gLoc[1].row = 1, gLoc[1].stackIndex = 0, gLoc[1].stackCount = 1;
  // stackIndex counts from 0, so 2 is the third unit. The height is 44 + 53 * (index + 1) / (count
  // + 1) in whole numbers: 44 + 159 / 4 = 83 here, and 44 + 53 / 2 = 70 for the lone unit, the
  // same row as a shot between hexes.
  gLoc[2].column = 4, gLoc[2].row = 1, gLoc[2].stackIndex = 2, gLoc[2].stackCount = 3;
  int x = 0, y = 0;
  ASSERT_EQ(AnimateProjectile(-1, -2, 0, 0, 1, 1513, -1, &x, &y), 2);
  EXPECT_EQ(x, kToX);
  EXPECT_EQ(y, 44 + 53 * 3 / 4);
  EXPECT_EQ(AnimSlots[0].originX, kFromX);
  EXPECT_EQ(AnimSlots[0].originY, 44 + 53 * 1 / 2);
}

// --- Explosions -----------------------------------------------------------------------

TEST_F(Animation, ExplosionsQueueTheirEffects) {
  WriteExplosions(15);
  WriteExplosions(64);
  // This 3 is the start delay the multiple effects are expected to wait. A single effect waits 0,
  // and close-in defence has 1 whatever this setting says.
  gSettings.ShellExpDelayMulti = 3;
  struct Case {
    const char* name;
    int effect, count, spread;
    int slots, steps, firstFrame, startDelay;
    bool samePlace;
  } cases[] = {
      {"one effect", 1513, 1, 0, 1, 14, 13, 0, true},
      {"twelve asked, nine queued", 1526, 12, 1, 9, 14, 26, 3, false},
      {"no spread: all on one point", 1513, 4, 0, 4, 14, 13, 3, true},
      {"close-in defence runs 31 steps", 6415, 3, 1, 3, 31, 15, 1, false},
      {"napalm", 6400, 2, 2, 2, 14, 0, 3, false},
      {"no count: nothing", 1513, 0, 1, 0, 14, 13, 0, true},
  };
  for (const Case& c : cases) {
    ClearAnimations();
    ShowExplosion(200, 150, c.effect, c.count, c.spread, false);
    ASSERT_EQ(AnimActiveCount, c.slots) << c.name;
    ASSERT_EQ(AnimTimeQueue.count, c.slots) << c.name;
    for (int i = 0; i < AnimTimeQueue.count; ++i)
      EXPECT_EQ(AnimTimeQueue.entries[i].remaining, uint32_t(c.startDelay)) << c.name;
    // The offset stays within half a cell for spread 1, 26 pixels, and each further step of spread
    // adds 52, so spread 2 reaches 78. The lower edge is included and the upper one is not: spread
    // 1 around 200 gives 174 to 225.
    const int half = c.spread >= 1 ? (c.spread - 1) * 52 + 26 : 0;
    for (int s = 0; s < c.slots; ++s) {
      const AnimSlotRec& slot = AnimSlots[s];
      EXPECT_TRUE(slot.ownsSteps) << c.name;
      EXPECT_FALSE(slot.ownsShapes) << c.name << ": the cache's table";
      EXPECT_EQ(slot.shapes, IconShapes[c.effect / 100]) << c.name;
      ASSERT_EQ(StepCount(slot.steps), c.steps) << c.name;
      EXPECT_EQ(StepAt(slot.steps, 0).frame, c.firstFrame) << c.name;
      // The last step carries no frame, so the last picture is two below the step count: for
      // effect 1513 with 14 steps that is frame 13 + 12 = 25.
      EXPECT_EQ(StepAt(slot.steps, c.steps - 2).frame, c.firstFrame + c.steps - 2) << c.name;
      EXPECT_EQ(StepAt(slot.steps, c.steps - 1).frame, kAnimNoFrame) << c.name;
      // Only the first effect built steps on every tick; the others wait
      // their start delay between frames too.
      EXPECT_EQ(StepAt(slot.steps, 0).delay, s == 0 ? 1 : c.startDelay) << c.name;
      if (c.samePlace) {
        EXPECT_EQ(slot.originX, 200) << c.name;
        EXPECT_EQ(slot.originY, 150) << c.name;
      } else {
        EXPECT_GE(slot.originX, 200 - half) << c.name;
        EXPECT_LT(slot.originX, 200 + half) << c.name;
        EXPECT_GE(slot.originY, 150 - half) << c.name;
        EXPECT_LT(slot.originY, 150 + half) << c.name;
      }
    }
  }
  ClearAnimations();
  // Effect 1700 would need icon file 17, which this test does not write, and -1 belongs to no
  // file.
  ShowExplosion(200, 150, 1700, 1, 0, false);
  ShowExplosion(200, 150, -1, 1, 0, false);
  EXPECT_FALSE(AnimationsPending()) << "no art for the effect: nothing";
}

TEST_F(Animation, QueuedExplosionsChooseTheShotSound) {
  WriteExplosions(15);
  WriteExplosions(64);
  // A sound is chosen only while ShotSound is 0. The last case starts at 33 and must keep it,
  // although effect 1526 would otherwise choose 4.
  struct Case {
    int effect;
    uint8_t before, after;
  } cases[] = {
      {1561, 0, 9}, {1526, 0, 4}, {1500, 0, 2}, {1513, 0, 2}, {1574, 0, 2}, {6400, 0, 2}, {1526, 33, 33},
  };
  for (const Case& c : cases) {
    ClearAnimations();
    ShotSound = c.before;
    ShowExplosion(100, 100, c.effect, 1, 0, false);
    EXPECT_EQ(ShotSound, c.after) << c.effect;
  }
}

TEST_F(Animation, ShotsPickTheExplosionByWarheadAndKill) {
  WriteProjectiles();
  WriteExplosions(15);
  struct Case {
    const char* name;
    int weaponRow;
    ShotWeaponRec weapon;
    int effects;
  } cases[] = {
      {"no weapon", -1, {}, 1},
      {"heavy kill for the warhead", 7, {5, 2, 6}, 4},
      {"kill below three warheads", 7, {5, 2, 5}, 1},
      {"warhead 1 never", 7, {5, 1, 30}, 1},
      {"a guided missile never", 7, {12, 2, 6}, 1},
      {"another guided missile class", 7, {21, 3, 20}, 1},
  };
  // The values are weapon class, warhead and kill. Four effects need a kill of at least three
  // times the warhead: 6 against 2 is enough and 5 is not. Warhead 1 fails even with a kill of 30,
  // and the guided classes 12 and 21 fail whatever their kill.
  for (const Case& c : cases) {
    ClearAnimations();
    PutShotWeapon(c.weapon);
    int most = 0;
    // ShowShot plays everything before it returns, so the effects can only be counted from inside
    // the ticks. Comparing the shapes with icon file 15 leaves the projectile's own slot out of
    // the count.
    gBetweenTicks = [&] {
      int n = 0;
      for (const AnimSlotRec& s : AnimSlots) n += s.inUse && s.shapes == IconShapes[15];
      most = std::max(most, n);
    };
    ShowShot(1, 1, 4, 1, 1, 1513, c.weaponRow);
    EXPECT_EQ(most, c.effects) << c.name;
    EXPECT_FALSE(AnimationsPending()) << c.name;
  }
  // The same hex: no flight, but the explosion plays.
  int most = 0;
  gBetweenTicks = [&] { most = std::max<int>(most, AnimActiveCount); };
  ShowShot(2, 2, 2, 2, 1, 1513, -1);
  EXPECT_EQ(most, 1);
}

// A queued explosion draws from the icon file's cache entry long after
// ShowExplosion has returned; the entry must not be evicted in between.
TEST_F(Animation, QueuedExplosionsKeepTheirIconFileLocked) {
  WriteExplosions(15);
  const int entry = IconShapesFirstSlot + 15;
  auto locked = [&] { return CacheSlot(entry).busy != 0; };
  // Evicts until the cache has nothing more to give up, so an entry still there afterwards was
  // held by its lock and not spared by its age.
  auto evictAll = [] {
    while (EvictLeastRecent(-1)) {
    }
  };

  ShowExplosion(100, 100, 1513, 2, 1, false);
  ASSERT_EQ(AnimActiveCount, 2);
  EXPECT_TRUE(locked()) << "held while the effects wait";
  evictAll();
  ASSERT_NE(IconShapes[15], nullptr) << "a locked entry is never evicted";
  EXPECT_EQ(AnimSlots[0].shapes, IconShapes[15]);

  // Two slots share one entry, and the first to end must not unlock it, or the second would draw
  // from memory that can be evicted.
  FreeAnimSlot(0);
  EXPECT_TRUE(locked()) << "the other effect still draws from it";
  FreeAnimSlot(1);
  EXPECT_FALSE(locked()) << "given back with the last slot";
  evictAll();
  EXPECT_EQ(IconShapes[15], nullptr);

  // Played at once: locked while playing, free afterwards.
  bool lockedWhilePlaying = false;
  // The result is gathered with an or, because the lock is gone again by the time ShowExplosion
  // returns.
  gBetweenTicks = [&] { lockedWhilePlaying = lockedWhilePlaying || locked(); };
  ShowExplosion(100, 100, 1513, 3, 1, true);
  EXPECT_TRUE(lockedWhilePlaying);
  EXPECT_FALSE(AnimationsPending());
  EXPECT_FALSE(locked());

  // Queued effects that are played later give the lock back as they end.
  ShowExplosion(100, 100, 1513, 2, 1, false);
  PlayAnimations();
  EXPECT_FALSE(locked());

  // An entry someone else had locked stays locked.
  ASSERT_TRUE(EnsureCached(IconShapesFirstSlot, 15));
  // Here the test holds the lock before the explosion is queued. The slots may give back only a
  // lock they took themselves, so clearing them leaves this one for the test to undo.
  LockCacheEntry(IconShapesFirstSlot, 15);
  ShowExplosion(100, 100, 1513, 1, 0, false);
  ClearAnimations();
  EXPECT_TRUE(locked());
  UnlockCacheEntry(IconShapesFirstSlot, 15);
}

}  // namespace

// A fast barrage resolves with the screen off: its shots show nothing and
// their explosions wait in the replay list, which holds 50, to be started
// together once the screen is back.
TEST_F(Animation, ShotsWithoutScreenUpdatesWaitInTheReplayList) {
  WriteProjectiles();
  WriteExplosions(15);
  PutShotWeapon({5, 2, 6});  // a heavy kill: four effects a cell wide
  gUnitRowCount = 3;
  // Only the target unit gets a place. A shot kept for replay stores the target's hex and not the
  // firer's, so unit 1 can stay unplaced.
  gLoc[2].column = 6, gLoc[2].row = 3;
  UsePresenter(QuietPresenter());
  ClearExplosionReplay();
  ShowShot(1, 1, 4, 2, 1, 1513, kShotWeaponRow);
  ShowShot(-1, -2, 0, 0, 1, 1548, -1);  // unit to unit: the target's hex
  ShowShot(1, 1, 40, 2, 1, 1513, -1);   // off the map: nothing kept
  EXPECT_FALSE(AnimationsPending());
  ASSERT_EQ(ExplosionReplayCount, 2);
  EXPECT_EQ(ExplosionReplay[0].column, 4);
  EXPECT_EQ(ExplosionReplay[0].row, 2);
  EXPECT_EQ(ExplosionReplay[0].effect, 1513);
  // The kill of 6 is three times the warhead of 2, so the entry keeps four effects with spread 1.
  // The shot without a weapon below is kept with one.
  EXPECT_EQ(ExplosionReplay[0].count, 4);
  EXPECT_EQ(ExplosionReplay[0].spread, 1);
  EXPECT_EQ(ExplosionReplay[1].column, 6);
  EXPECT_EQ(ExplosionReplay[1].row, 3);
  EXPECT_EQ(ExplosionReplay[1].count, 1);
  // Two entries are already kept, so 60 more would make 62. The list stops at its 50 and drops the
  // rest.
  for (int i = 0; i < 60; ++i) ShowShot(1, 1, 2, 2, 1, 1513, -1);
  EXPECT_EQ(ExplosionReplayCount, kExplosionReplayEntries);
  // Nothing starts while the screen is still off.
  EXPECT_EQ(StartReplayedExplosions(), kExplosionReplayEntries);
  EXPECT_FALSE(AnimationsPending());
  UsePresenter(ScreenPresenter());
  ClearExplosionReplay();
  ShowShot(1, 1, 4, 2, 1, 1513, -1);  // the screen is on: animated, not kept
  EXPECT_EQ(ExplosionReplayCount, 0);
  ClearAnimations();
  // The count is raised by hand to bring back entry 0, which works because ClearExplosionReplay
  // leaves the entry's hex and effect in place. Clearing the animations just before makes sure
  // that what is pending at the end came from the replay.
  ExplosionReplayCount = 1;
  EXPECT_EQ(StartReplayedExplosions(), 1);
  EXPECT_TRUE(AnimationsPending());
}
