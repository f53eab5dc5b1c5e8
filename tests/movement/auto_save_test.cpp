// The auto-save of the orders screen, the clean-up of a side between user
// campaign battles and the walk through the units in play.
#include "movement/auto_save.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "../support/save_state.h"
#include "../support/temp_folder.h"
#include "core/unit_classes.h"
#include "platform/gamepath.h"
#include "core/game_records.h"
#include "saves/save_container.h"
#include "core/map_objects.h"
#include "core/pool.h"
#include "core/turn_events.h"

namespace {

struct AutoSave : ::testing::Test {
  TempGameFolder folder;
  void SetUp() override {
    ASSERT_TRUE(PoolInit(40000000));
    RecorderEnabled = 1;
    std::filesystem::create_directories(folder.path() / "saved games");
    FillSaveState(2);
    std::memset(gEmail, 0, sizeof gEmail);
  }
  void TearDown() override {
    GameWriteFault = nullptr;
    ReleaseRecorderStreams();
    PoolRelease();
    std::memset(gEmail, 0, sizeof gEmail);
  }
  bool Exists(const char* name) const { return std::filesystem::exists(folder.path() / "saved games" / name); }
};

TEST_F(AutoSave, WritesTheGameAndThenItsDescription) {
  EXPECT_TRUE(AutoSaveGame());
  ASSERT_TRUE(Exists("QxSv000.dat"));
  const std::string comment = folder.Read("saved games/QxSv000.cmt");
  ASSERT_EQ(comment.size(), 120u);
  EXPECT_EQ(comment.substr(0, 18), ">> Auto-Saved Game");
  EXPECT_EQ(comment.find_first_not_of('\0', 18), std::string::npos);
}

// In a game where either player has a password nothing is written at all.
TEST_F(AutoSave, NothingInAPasswordGame) {
  for (int side = 0; side < 2; ++side) {
    std::memset(gEmail, 0, sizeof gEmail);
    std::strcpy(PasswordField(side), "pw");
    EXPECT_TRUE(AutoSaveGame()) << "nothing to write is no failure";
    EXPECT_FALSE(Exists("QxSv000.dat"));
    EXPECT_FALSE(Exists("QxSv000.cmt"));
  }
}

// A game that could not be written leaves no description naming it, and the
// earlier auto-save stays as it was.
TEST_F(AutoSave, AFailedWriteKeepsTheEarlierAutoSave) {
  folder.Write("saved games/QxSv000.cmt", "earlier");
  folder.Write("saved games/QxSv000.dat", "earlier game");
  GameWriteFault = [](GameWriteStep step, uint64_t, size_t) { return step == GameWriteStep::Rename; };
  EXPECT_FALSE(AutoSaveGame());
  EXPECT_EQ(folder.Read("saved games/QxSv000.cmt"), "earlier");
  EXPECT_EQ(folder.Read("saved games/QxSv000.dat"), "earlier game");
}

struct UnitWalk : ::testing::Test {
  void SetUp() override {
    std::memset(gUnit, 0, sizeof gUnit);
    gUnitRowCount = 0;
  }
  void InPlay(std::initializer_list<int> rows, int count) {
    for (int r : rows) gUnit[r].inPlay = 1;
    gUnitRowCount = static_cast<int16_t>(count);
  }
};

TEST_F(UnitWalk, NextUnitInUse) {
  InPlay({1, 4, 7}, 8);
  struct Case {
    int row;
    bool wrap;
    int next;
  } cases[] = {{1, false, 4}, {4, true, 7}, {7, true, 1}, {7, false, -1}, {-1, false, 1}, {5, false, 7}};
  for (const Case& c : cases) EXPECT_EQ(NextUnitInUse(c.row, c.wrap), c.next) << c.row << " " << c.wrap;
  SetUp();
  InPlay({3}, 4);
  EXPECT_EQ(NextUnitInUse(3, true), 3) << "the only unit, after a full wrap";
  EXPECT_EQ(NextUnitInUse(3, false), -1);
  SetUp();
  EXPECT_EQ(NextUnitInUse(0, true), -1) << "no unit in play";
}

// Between campaign battles a side's crews and destroyed units leave the map
// and lose their battle state; a routed crew comes back ready.
TEST_F(UnitWalk, CrewsAndLossesAreRemoved) {
  struct Case {
    uint8_t side, unitClass, status;
    bool removed;
    uint8_t statusAfter;
  } cases[] = {
      {0, 54, kStatusRouted, true, kStatusReady},
      {0, 59, kStatusDestroyed, true, kStatusDestroyed},
      {0, 59, kStatusRouted, false, kStatusRouted},
      {1, 54, kStatusRouted, false, kStatusRouted},
  };
  for (int i = 0; i < 4; ++i) {
    UnitRec& u = gUnit[i];
    u.inPlay = 1;
    u.side = cases[i].side;
    u.unitClass = cases[i].unitClass;
    u.status = cases[i].status;
    u.orderWord = 5;
    u.suppression = 40;
    u.dugIn = 1;
    SetObjectHex(i, 3, 3 + i);
  }
  gUnitRowCount = 4;
  RemoveCrewsAndLosses(0);
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    const UnitRec& u = gUnit[i];
    EXPECT_EQ(int{gLoc[i].column} == -1, cases[i].removed);
    EXPECT_EQ(u.offMap == 1, cases[i].removed);
    EXPECT_EQ(int{u.orderWord}, cases[i].removed ? -1 : 5);
    EXPECT_EQ(+u.suppression, cases[i].removed ? 0 : 40);
    EXPECT_EQ(+u.status, cases[i].statusAfter);
  }
}

}  // namespace
