// The soak's shell over a fresh copy of the starter folder for each test.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "soak/battle_player.h"

struct SoakFixture : ::testing::Test {
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(StartBattleShell(&error)) << error;
  }
  void TearDown() override {
    StopBattleShell();
  }
};
