#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/scenario_record.h"
#include "forces/leaders.h"
#include "forces/type_caches.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "game/game_tables.h"
#include "saves/campaign_state.h"
#include "core/unit_classes.h"
#include "saves/recorder.h"
#include "saves/save_container.h"
#include "core/map_objects.h"
#include "shell/menus.h"
#include "core/pool.h"
#include "shell/screen.h"
#include "core/turn_events.h"
#include "shell/tables.h"
#include "shell/text.h"

namespace {

struct Recorder : ::testing::Test {
  void SetUp() override {
    ResetGameTables();
    ASSERT_TRUE(PoolInit(40000000));
    RecorderEnabled = 1;
    std::memset(gLoc, 255, sizeof gLoc);
    gScenario.RecordingSide = -1;
    for (int u : {0, 1, 5}) {
      gUnit[u].inPlay = 1;
      gUnit[u].men = static_cast<uint8_t>(10 + u);
      gLoc[u].column = static_cast<int16_t>(u + 2);
      gLoc[u].row = 3;
      gLoc[u].picture1 = 100;
      gLeader[u].inUse = 1;
      gLeader[u].rank = static_cast<uint8_t>(u);
      // No order of battle is loaded: a unit's weapon cache rows read as none.
      for (int i = 0; i < 4; ++i) gUnit[u].weapons[i] = -1;
    }
    RecountUnits(-1);
    gScreen = ScreenSizeRec{};
    CreateScreenSurfaces();
    DefinePane(kPaneRightPanel, 500, 0, 640, 300);
  }
  void TearDown() override {
    SetRecordingHooks(false);
    ReleaseRecorderStreams();
    FreeScreenSurfaces();
    PoolRelease();
  }
  // The units, places and leaders as they stand.
  static std::vector<uint8_t> Forces() {
    std::vector<uint8_t> out;
    for (const auto& [p, n] : {std::pair<const void*, size_t>{gUnit, sizeof gUnit}, {gLoc, sizeof gLoc},
                              {gLeader, sizeof gLeader}}) {
      const auto* b = static_cast<const uint8_t*>(p);
      out.insert(out.end(), b, b + n);
    }
    return out;
  }
  // Side 0 plays a short turn: a unit loses men, another moves, a third
  // goes away, and the right panel is filled.
  void PlaySideZeroTurn() {
    StartRecording(0);
    gUnit[1].men = 3;
    RecordEvent(kEventUnit, 1);
    SetObjectHex(0, 9, 9);
    gUnit[5].inPlay = 0;
    RecordEvent(kEventUnit, 5);
    SetRecordingHooks(true);
    FillPaneRecorded(kPaneRightPanel, 44);
    SetRecordingHooks(false);
  }
};

TEST_F(Recorder, ARecordedTurnPlaysBackFromItsSnapshot) {
  PlaySideZeroTurn();
  EXPECT_EQ(+gScenario.RecordingSide, 0);
  const std::vector<uint8_t> endOfTurn = Forces();

  FillPaneRecorded(kPaneRightPanel, 0);
  ClearForcesForPlayback();
  SetRecorderPositions(0, -1, 0);
  EXPECT_GT(PlayRecordedEvents(0, 1000000), 5);
  EXPECT_TRUE(Forces() == endOfTurn);
  EXPECT_EQ(gUnitRowCount, 2);
  EXPECT_EQ(ReadPixel(PaneTable[kPaneRightPanel].pane, 10, 10), 44);
  EXPECT_EQ(+gLoc[0].column, 9);
}

TEST_F(Recorder, ReplayShowsTheOtherSidesTurnAndPutsThePresentBack) {
  PlaySideZeroTurn();
  const int32_t recorded = gRecChannel[0].writePos;
  // Side 1's present differs from where side 0's turn ended.
  gUnit[0].men = 77;
  RecordEvent(kEventUnit, 0);  // recorded into stream 0 too, as the turn goes on
  const int32_t afterMore = gRecChannel[0].writePos;
  ASSERT_GT(afterMore, recorded);
  const std::vector<uint8_t> present = Forces();
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(ReplayLastTurn(1));
    EXPECT_TRUE(Forces() == present) << pass;
    EXPECT_EQ(+gRecChannel[0].writePos, afterMore) << "nothing recorded during the replay";
    EXPECT_EQ(RecorderBuffers[2], nullptr);
  }
  EXPECT_FALSE(ReplayLastTurn(0)) << "side 1 recorded nothing";
}

TEST_F(Recorder, AnEventGoesInWholeOrStopsTheStream) {
  ASSERT_TRUE(OpenRecorderStream(4 + 2 + 261 + 10, 3, true));
  RecordEvent(kEventUnit, 0);  // 267 bytes: fits
  const int32_t one = gRecChannel[3].writePos;
  EXPECT_EQ(one, 267);
  RecordEvent(kEventUnit, 1);  // does not fit
  EXPECT_EQ(+gRecChannel[3].writePos, one);
  EXPECT_EQ(+gRecChannel[3].recording, 0);
  RecordEvent(kEventWait, 5);  // would fit, but the stream has stopped
  EXPECT_EQ(+gRecChannel[3].writePos, one);
  FreeRecorderStream(3);
}

TEST_F(Recorder, DamagedStreamsStopPlaybackBeforeUsingABadIndex) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  auto event = [](int32_t type, std::vector<int16_t> words) {
    std::vector<uint8_t> b(4);
    std::memcpy(b.data(), &type, 4);
    for (int16_t w : words) b.insert(b.end(), {static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8)});
    return b;
  };
  // A shot whose values are unit rows: four words, the exact byte, then the
  // effect, weapon row and sound words.
  auto unitShot = [&](int16_t firer, int16_t target) {
    std::vector<uint8_t> b = event(kEventShot, {firer, target, 0, 0});
    b.push_back(1);
    const std::vector<uint8_t> rest = event(0, {0, -1, 0});
    b.insert(b.end(), rest.begin() + 4, rest.end());
    return b;
  };
  const Case cases[] = {
      {"pane out of range", event(kEventFill, {40, 3})},
      {"shot at a unit row past the places", unitShot(-1, 32500)},
      {"shot at a unit row past the units", unitShot(-1, 1500)},
      {"wreck row out of range", event(kEventWreck, {-3})},
      {"shot from a unit row out of range", event(kEventShot, {-2000, -5, 0, 0, 0, 0, 0})},
      {"unit row cut short", event(kEventUnit, {2, 1, 1})},
      {"unknown type", event(12, {})},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(OpenRecorderStream(kRecorderStreamSize, 3, false));
    std::vector<uint8_t> bytes = c.bytes;
    const std::vector<uint8_t> wait = event(kEventWait, {0, 0});
    bytes.insert(bytes.end(), wait.begin(), wait.end());
    std::memcpy(RecorderBuffers[3], bytes.data(), bytes.size());
    SetRecorderPositions(3, static_cast<int32_t>(bytes.size()), 0);
    const std::vector<uint8_t> before = Forces();
    EXPECT_EQ(PlayRecordedEvents(3, 100), 0) << c.what;
    EXPECT_EQ(+gRecChannel[3].readPos, +gRecChannel[3].writePos) << c.what;
    EXPECT_TRUE(Forces() == before) << c.what;
    FreeRecorderStream(3);
  }
}

TEST_F(Recorder, NothingRecordsWithoutTheRecorder) {
  RecorderEnabled = 0;
  StartRecording(0);
  EXPECT_EQ(RecorderBuffers[0], nullptr);
  EXPECT_EQ(+gScenario.RecordingSide, -1);
}

}  // namespace

namespace {

std::vector<std::string> gHookTexts;
void KeepText(const PaneRec*, int, int, const uint8_t*, const char* text) { gHookTexts.emplace_back(text); }

// A screen's own text hook goes on hearing the texts while they are
// recorded, and has its place back when the recording hooks come off.
TEST_F(Recorder, TheHooksPassTextsOnToTheHookTheyFound) {
  gHookTexts.clear();
  SetTextHook(KeepText);
  SetRecordingHooks(true);
  SetRecordingHooks(true);  // a nested command turns them on again
  SetCurrentPane(kPaneRightPanel);
  PrintAt(2, 2, "%s", "recorded and heard");
  SetRecordingHooks(false);
  EXPECT_EQ(TextState.hook, &KeepText);
  PrintAt(2, 2, "%s", "heard");
  ASSERT_EQ(gHookTexts.size(), 2u);
  EXPECT_EQ(gHookTexts[0], "recorded and heard");
  SetTextHook(nullptr);
}

}  // namespace
