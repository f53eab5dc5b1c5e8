// The auto-save of the orders screen.
#include "saves/auto_save.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "../support/save_state.h"
#include "../support/temp_folder.h"
#include "platform/gamepath.h"
#include "core/game_records.h"
#include "saves/save_container.h"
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

}  // namespace
