/*
 * Runs the save scrambler over whole files in a temporary game folder and over buffers in memory.
 * The file tests share a fixture that makes the two folders and a plain save image; they write it
 * to a slot, call ScramblePbemFile and read the file back. A second call on the same slot undoes
 * the first, so the order and number of calls matter. The buffer test uses no folder and holds
 * ScrambleBytes against ScrambleByte, position by position.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "platform/gamepath.h"
#include "saves/save_container.h"
#include "saves/scrambler.h"

namespace {

struct Scrambler : ::testing::Test {
  TempGameFolder folder;
  std::string plain;
  void SetUp() override {
    std::filesystem::create_directories(folder.path() / "PBEM Games");
    std::filesystem::create_directories(folder.path() / "Tournaments");
    // The image opens with the magic, copied by length so that a zero byte would not cut it short.
    // Of the 3000 bytes after it two in three are zero and the rest hold i / 7 cut to a byte: i =
    // 2997 gives 428, stored as 172.
    plain.assign(kSaveMagic, kSaveHeaderSize);
    for (int i = 0; i < 3000; ++i) plain.push_back(static_cast<char>(i % 3 ? 0 : i / 7));
  }
  // The hook is global, so it is cleared here too, whatever way a test ends.
  void TearDown() override { GameWriteFault = nullptr; }
};

TEST_F(Scrambler, TwoPassesGiveTheFileBack) {
  for (int which : {0, 1}) {
    const std::string name = SaveFileName(which == 0 ? kSaveKindPbem : kSaveKindTournament, 17, 0);
    folder.Write(name, plain);
    ASSERT_TRUE(ScramblePbemFile(17, which));
    const std::string once = folder.Read(name);
    EXPECT_EQ(once.size(), plain.size());
    EXPECT_NE(once.substr(0, 20), plain.substr(0, 20));
    EXPECT_TRUE(IsSaveScrambled(name));
    ASSERT_TRUE(ScramblePbemFile(17, which));
    EXPECT_EQ(folder.Read(name), plain);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / (name.substr(0, name.size() - 4) + ".new")));
  }
}

// Both slots get the same image, so a difference in the results can come from the slot alone.
TEST_F(Scrambler, TheKeyDependsOnTheSlot) {
  folder.Write(SaveFileName(kSaveKindPbem, 1, 0), plain);
  folder.Write(SaveFileName(kSaveKindPbem, 2, 0), plain);
  ASSERT_TRUE(ScramblePbemFile(1, 0));
  ASSERT_TRUE(ScramblePbemFile(2, 0));
  EXPECT_NE(folder.Read(SaveFileName(kSaveKindPbem, 1, 0)), folder.Read(SaveFileName(kSaveKindPbem, 2, 0)));
}

TEST_F(Scrambler, EmptyMissingAndUnwritableFiles) {
  folder.Write(SaveFileName(kSaveKindPbem, 3, 0), "");
  EXPECT_TRUE(ScramblePbemFile(3, 0));
  EXPECT_TRUE(GameFileExists(SaveFileName(kSaveKindPbem, 3, 0)));
  EXPECT_EQ(folder.Read(SaveFileName(kSaveKindPbem, 3, 0)), "");

  EXPECT_FALSE(ScramblePbemFile(4, 0));
  EXPECT_FALSE(GameFileExists(SaveFileName(kSaveKindPbem, 4, 0)));

  // A write that fails leaves the file as it was and no new copy behind.
  folder.Write(SaveFileName(kSaveKindPbem, 5, 0), plain);
  // Returning true makes the write step fail, while the other steps go through.
  GameWriteFault = [](GameWriteStep step, uint64_t, size_t) { return step == GameWriteStep::Write; };
  EXPECT_FALSE(ScramblePbemFile(5, 0));
  GameWriteFault = nullptr;
  EXPECT_EQ(folder.Read(SaveFileName(kSaveKindPbem, 5, 0)), plain);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "PBEM Games/QxEml005.new"));
}

TEST_F(Scrambler, TheKeyComesFromTheSharedSettingsFile) {
  ScrambleKeyRec builtIn{};
  ASSERT_TRUE(ParseScrambleKey(kBuiltInScrambleKey, &builtIn));
  const std::string name = SaveFileName(kSaveKindPbem, 6, 0);
  // The image is written anew on each call, since a second pass over a scrambled file would undo
  // the first. EXPECT is used because a fatal ASSERT cannot stand in a function that returns a
  // value.
  auto scrambled = [&]() {
    folder.Write(name, plain);
    EXPECT_TRUE(ScramblePbemFile(6, 0));
    return folder.Read(name);
  };
  const std::string withBuiltIn = scrambled();

  std::string other(68, '3');
  folder.Write("game data/Varngame.ini", "[game]\r\nPBEMScrambleKey=" + other + "\r\n");
  const std::string withOther = scrambled();
  EXPECT_NE(withOther, withBuiltIn);
  EXPECT_TRUE(IsSaveScrambled(name));

  // Keys that are no keys: too short, not hexadecimal, or a header function
  // that would leave the magic readable. The built-in key stands in.
  for (const std::string bad : {std::string("12ab"), std::string(68, 'g'), std::string(50, '3') + "000000" + std::string(12, '3')}) {
    // The third key has the right length, 50 + 6 + 12 = 68, and is all hexadecimal, so only the
    // zeros at digits 50 to 55 can get it refused.
    folder.Write("game data/Varngame.ini", "[game]\r\nPBEMScrambleKey=" + bad + "\r\n");
    EXPECT_EQ(scrambled(), withBuiltIn) << bad;
  }
}

// The run over a buffer gives, at every position, the byte the rule gives
// for that position alone: slots of either sign, periods that never come
// (zero or negative), windows that open and close inside the run, runs that
// start past the header and ones that end at the last position there is.
TEST(ScrambleRun, EveryByteAsTheRuleGivesIt) {
  ScrambleKeyRec builtIn{};
  ASSERT_TRUE(ParseScrambleKey(kBuiltInScrambleKey, &builtIn));
  ScrambleKeyRec noPeriod = builtIn;
  noPeriod.periodFactor = 0;
  noPeriod.periodAddend = 0;
  ScrambleKeyRec shortPeriod = builtIn;
  shortPeriod.periodFactor = 0;
  shortPeriod.periodAddend = 3;
  ScrambleKeyRec wideWindow = builtIn;
  wideWindow.windowLow = 0;
  wideWindow.windowHigh = 255;
  // The run from UINT32_MAX - 9 crosses the end: its first ten bytes take the last ten positions
  // and the other 20 carry on from position 0, which is why the check casts the sum to uint32_t.
  const struct {
    ScrambleKeyRec key;
    int16_t slot;
    uint32_t position;
    size_t size;
  } cases[] = {
      {builtIn, 0, 0, 4000},      {builtIn, 17, 0, 4000},           {builtIn, 249, 7, 3000},
      {builtIn, -3, 0, 2000},     {builtIn, -300, 11, 2000},        {noPeriod, 5, 0, 1000},
      {shortPeriod, 9, 2, 1000},  {wideWindow, 2, 0, 1000},         {builtIn, 4, 123457, 5000},
      {builtIn, 8, UINT32_MAX - 999, 1000}, {builtIn, 8, UINT32_MAX - 9, 30}, {builtIn, 3, 5001, 7},
      {builtIn, 3, 5003, 41},     {shortPeriod, 1, 900, 83},        {builtIn, 0, 250, 400},
  };
  for (const auto& c : cases) {
    std::vector<uint8_t> bytes(c.size);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    std::vector<uint8_t> run = bytes;
    ScrambleBytes(run.data(), run.size(), c.position, c.slot, c.key);
    for (size_t i = 0; i < bytes.size(); ++i)
      ASSERT_EQ(run[i], ScrambleByte(bytes[i], static_cast<uint32_t>(c.position + i), c.slot, c.key))
          << "slot " << c.slot << ", position " << c.position + i;
  }
}

}  // namespace
