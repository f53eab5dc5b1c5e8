// A headless game that plays an input script over a copy of the starter
// folder, its window procedure taking the messages as screens that wait for
// input need, on the first turn of a summer battle of 1980 with the U.S.
// Army's order of battle loaded: for the screens a test opens itself and
// drives by script. Snapshots go to a folder of the build.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "headless_game.h"
#include "starter_battle.h"
#include "forces/oob_loading.h"
#include "shell/menus.h"

class ScriptedStarterBattle : public ::testing::Test {
 protected:
  ScriptedStarterBattle(const char* title, const char* snapshots)
      : out(std::filesystem::path(VARN_BINARY_DIR) / snapshots), title_(title) {}

  void Start(const std::string& script) {
    std::filesystem::create_directories(out);
    const std::filesystem::path path = game_.folder() / "script.txt";
    std::ofstream(path) << "wait 300\n" << script;
    setenv("VARN_SCRIPT", path.c_str(), 1);
    ASSERT_NO_FATAL_FAILURE(game_.Start(title_, true));
    // Nothing an earlier test typed is still waiting.
    InputState = InputStateRec{};
    ResetInput();
    SummerBattleScenario(80);
    ForgetLoadedOob();
    ASSERT_NE(LoadOobFile(12), nullptr);
  }
  void TearDown() override {
    unsetenv("VARN_SCRIPT");
  }
  std::string Snap(const char* name) const { return "wait 150\nsnapshot " + (out / name).string() + "\n"; }

  const std::filesystem::path out;
  HeadlessGame game_;

 private:
  const char* title_;
};
