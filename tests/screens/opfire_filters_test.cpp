// The op-fire filter rows: their place in the extra block of saved games,
// their reset, and the standard schemes of "game data/opfire.INI".
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "../support/temp_folder.h"
#include "forces/tables.h"
#include "game/game_tables.h"
#include "saves/save_container.h"
#include "saves/tables.h"
#include "combat/opfire_filters.h"
#include "screens/tables.h"
#include "core/pool.h"
#include "shell/tables.h"

namespace {

// The rows are saved as raw bytes of the block, so their offsets are part of the save format: row
// 999 must start at 2 + 999 * 25 = 24977.
TEST(OpFireFilterRows, LieInTheExtraBlockAtBytesTwoOnAndResetAsTheyStartWithSparesKept) {
  const auto* block = reinterpret_cast<const uint8_t*>(&gExtraBlock);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&OpFireFilters[0]) - block, 2);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(&OpFireFilters[999]) - block, 2 + 999 * 25);
  ResetGameTables();
  OpFireFilterRec& f = OpFireFilters[7];
  // The plus passes a plain value; EXPECT_EQ takes references, and this two-byte field lies at the
  // odd offset 7.
  EXPECT_EQ(+f.OverwatchCol, -1);
  EXPECT_EQ(+f.OverwatchRow, -1);
  // A non-zero pattern shows which bytes the reset writes and which it leaves alone.
  std::memset(&f, 0x21, sizeof f);
  ResetOpFireFilter(7);
  const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&f);
  EXPECT_EQ(bytes[0], 0);
  EXPECT_EQ(bytes[7], 0xFF) << "the overwatch column is -1, little-endian";
  EXPECT_EQ(bytes[8], 0xFF);
  EXPECT_EQ(bytes[11], 0);
  // Bytes 18 to 24 are the seven spare ones that end the 25-byte row.
  for (int i = 18; i < 25; ++i) EXPECT_EQ(bytes[i], 0x21) << "spare byte " << i << " is untouched";
  // The nearest indexes outside rows 0 to 999; the calls need only return.
  ResetOpFireFilter(-1);
  ResetOpFireFilter(1000);
}

// Each test gets its own temporary game folder with an empty "game data", so no scheme exists
// until the test writes one.
struct OpFireSchemes : ::testing::Test {
  TempGameFolder folder;
  void SetUp() override {
    ResetGameTables();
    std::filesystem::create_directories(folder.path() / "game data");
  }
};

// With no INI file every key takes its default. Loading also clears the filtered flag and the
// overwatch fields, which a scheme does not carry, but keeps the spare bytes.
TEST_F(OpFireSchemes, MissingKeysGiveTheDefaultsAndTheRecordLosesItsOverwatch) {
  OpFireFilterRec r;
  r.Filtered = 1;
  r.OverwatchCol = 4;
  r.OverwatchRow = 5;
  r.OverwatchRadius = 3;
  r.Spare[2] = 9;
  ReadOpFireSettings(2, &r);
  EXPECT_EQ(r.AFVArmourMin, 0);
  EXPECT_EQ(r.AFVArmourMax, 255);
  EXPECT_EQ(r.AFVEngagementRange, 66);
  EXPECT_EQ(r.InfEngagementRange, 9);
  EXPECT_EQ(r.SoftVehicleEngagementRange, 11);
  EXPECT_EQ(r.ATGEngagementRange, 0);
  EXPECT_EQ(r.Filtered, 0);
  EXPECT_EQ(+r.OverwatchCol, -1);
  EXPECT_EQ(+r.OverwatchRow, -1);
  EXPECT_EQ(+r.OverwatchRadius, 0);
  EXPECT_EQ(r.Spare[2], 9);
}

TEST_F(OpFireSchemes, RangesLoadAsTheirLowEightBitsAndFlagsOnlyAsExactlyOne) {
  folder.Write("game data/opfire.INI",
               "[opfire1]\r\nAFVArmourMin=300\r\nAFVArmourMax=-1\r\nInfEngagementRange=12\r\n"
               "CircleEngageAFV=2\r\nCircleEngageInfantry=1\r\nAAAHold=-1\r\n");
  OpFireFilterRec r;
  ReadOpFireSettings(1, &r);
  EXPECT_EQ(r.AFVArmourMin, 44) << "300 is 44 in its low byte";
  // The low byte of -1 is 0xFF, which is also the default for a missing key.
  EXPECT_EQ(r.AFVArmourMax, 255);
  EXPECT_EQ(r.InfEngagementRange, 12);
  EXPECT_EQ(r.CircleEngageAFV, 0) << "a flag of 2 is off";
  EXPECT_EQ(r.CircleEngageInfantry, 1);
  EXPECT_EQ(r.AAAHold, 0);
}

TEST_F(OpFireSchemes, ASchemeWrittenReadsBackAndOtherNumbersTouchNothing) {
  OpFireFilterRec written;
  written.AFVArmourMin = 20;
  written.AFVArmourMax = 200;
  written.AFVEngagementRange = 30;
  written.InfEngagementRange = 4;
  written.SoftVehicleEngagementRange = 5;
  written.ATGEngagementRange = 6;
  written.CircleEngageSoftVehicles = 1;
  written.CircleEngageATG = 7;  // any non-zero flag is written as "1"
  written.AAAHold = 1;
  WriteOpFireSettings(3, written);
  const std::string text = folder.Read("game data/opfire.INI");
  EXPECT_NE(text.find("[opfire3]"), std::string::npos);
  EXPECT_LT(text.find("AFVArmourMin=20"), text.find("AAAHold=1")) << "the keys in their order";
  OpFireFilterRec read;
  ReadOpFireSettings(3, &read);
  EXPECT_EQ(read.AFVArmourMin, 20);
  EXPECT_EQ(read.AFVArmourMax, 200);
  EXPECT_EQ(read.SoftVehicleEngagementRange, 5);
  EXPECT_EQ(read.CircleEngageSoftVehicles, 1);
  // The 7 survives as 1 because the writer normalises it; the reader would take a literal 7 as
  // off.
  EXPECT_EQ(read.CircleEngageATG, 1);
  EXPECT_EQ(read.CircleEngageInfantry, 0);
  EXPECT_EQ(read.AAAHold, 1);

  // Schemes run from 1 to 3, so 4 and 0 are the nearest numbers outside; the whole file text must
  // stay the same.
  WriteOpFireSettings(4, written);
  WriteOpFireSettings(0, written);
  EXPECT_EQ(folder.Read("game data/opfire.INI"), text);
  OpFireFilterRec untouched;
  // 17 differs from the default 255, so a read that merely filled in defaults would show.
  untouched.AFVArmourMax = 17;
  ReadOpFireSettings(4, &untouched);
  EXPECT_EQ(untouched.AFVArmourMax, 17);
}

// A saved game carries the filters in its extra block and the routes in
// block 18, byte for byte.
TEST_F(OpFireSchemes, AFilterRowAndTheWayPointsGoThroughASaveAndALoad) {
  // The pool is set up before the save and load and released last, after the recorder streams.
  ASSERT_TRUE(PoolInit(40000000));
  std::filesystem::create_directories(folder.path() / "saved games");
  OpFireFilterRec& f = OpFireFilters[12];
  f.Filtered = 1;
  // 300 and 513 need both bytes of their fields, and -2 differs from the reset value -1, so a lost
  // byte or a skipped field shows.
  f.OverwatchCol = 300;
  f.OverwatchRow = -2;
  f.OverwatchRadius = 513;
  f.Spare[6] = 0x77;
  gWay[5][3] = {40, -1};
  gWay[399][124] = {0x1234, 7};
  // A copy, since f refers to the live row that the reset and the load overwrite.
  const OpFireFilterRec saved = f;
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 9, 0, nullptr)) << SaveFileError();
  // Wipes the live tables between save and load, so the values compared below can only have come
  // from the file.
  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 9, 0, nullptr)) << SaveFileError();
  EXPECT_EQ(std::memcmp(&OpFireFilters[12], &saved, sizeof saved), 0);
  EXPECT_EQ(+gWay[5][3].column, 40);
  EXPECT_EQ(+gWay[5][3].row, -1);
  EXPECT_EQ(+gWay[399][124].column, 0x1234);
  EXPECT_EQ(+OpFireFilters[13].OverwatchCol, -1) << "the other rows keep their reset values";
  ReleaseRecorderStreams();
  PoolRelease();
}

}  // namespace
