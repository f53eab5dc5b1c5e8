// The user campaign file: its layout checked against the bytes of a written
// file, the one reader's bounds (a longer file, a shorter one, a name without
// its zero) and the writer that never loses the campaign already saved.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>

#include "../support/file_size_limit.h"
#include "../support/temp_folder.h"
#include "core/game_records.h"
#include "game/game_tables.h"
#include "saves/user_campaign.h"
#include "shell/tables.h"

namespace {

struct UserCampaignFile : ::testing::Test {
  TempGameFolder folder;
  void SetUp() override {
    ResetGameTables();
    std::filesystem::create_directories(folder.path() / "campaigns");
  }
  std::string Bytes(int number) { return folder.Read(UserCampaignFileName(number)); }
};

// Every field of the record by its place in the file: offset, width of one
// value and the stride from node to node (0 for the campaign's own fields).
struct FieldPlace {
  const char* name;
  size_t offset, width, stride;
  void* (*address)(int node);
};

#define FIELD(name, offset, width, stride, expr) \
  {name, offset, width, stride, [](int n) -> void* { (void)n; return &(expr); }}
const FieldPlace kFields[] = {
    FIELD("name", 1, 1, 0, UserCampaignRec.CampaignName[0]),
    FIELD("node count", 33, 2, 0, UserCampaignRec.LinkedNodeCount),
    FIELD("nation", 35, 1, 0, UserCampaignRec.CampaignNation),
    FIELD("marginal-loss level", 36, 2, 0, UserCampaignRec.VictoryLevel[0]),
    FIELD("decisive-victory level", 42, 2, 0, UserCampaignRec.VictoryLevel[3]),
    FIELD("points divisor", 44, 2, 0, UserCampaignRec.BuyPointsDivisor),
    FIELD("year", 46, 2, 2, UserCampaignRec.NodeYear[n]),
    FIELD("month", 2044, 2, 2, UserCampaignRec.NodeMonth[n]),
    FIELD("opponent", 4042, 2, 2, UserCampaignRec.NodeEnemyNation[n]),
    FIELD("player 1's mission", 6040, 2, 4, UserCampaignRec.NodeMission[n][0]),
    FIELD("player 2's mission", 6042, 2, 4, UserCampaignRec.NodeMission[n][1]),
    FIELD("turns", 10036, 2, 2, UserCampaignRec.NodeTurnCount[n]),
    FIELD("visibility", 12034, 2, 2, UserCampaignRec.NodeVisibility[n]),
    FIELD("first map region", 14032, 2, 0, UserCampaignRec.FirstMapRegion),
    FIELD("scenario name", 63982, 1, 32, UserCampaignRec.NodeScenarioName[n][0]),
    FIELD("in use", 95950, 1, 1, UserCampaignRec.NodeUsed[n]),
    FIELD("river crossing", 96949, 1, 1, UserCampaignRec.NodeWideRiver[n]),
    FIELD("beach landing", 97948, 1, 1, UserCampaignRec.NodeBeach[n]),
    FIELD("next after a decisive defeat", 98947, 2, 10, UserCampaignRec.NodeNext[n][0]),
    FIELD("next after a decisive victory", 98955, 2, 10, UserCampaignRec.NodeNext[n][4]),
    FIELD("support points", 108937, 4, 4, UserCampaignRec.NodeSupportPoints[n]),
    FIELD("buy points", 112933, 4, 4, UserCampaignRec.NodeBuyPoints[n]),
    FIELD("player 1's deployment line", 116929, 2, 4, UserCampaignRec.NodeDeploymentLine[n][0]),
    FIELD("player 2's deployment line", 116931, 2, 4, UserCampaignRec.NodeDeploymentLine[n][1]),
    FIELD("air strikes", 120925, 2, 2, UserCampaignRec.NodeAirStrikes[n]),
    FIELD("core type", 122923, 2, 0, UserCampaignRec.CoreType),
};
#undef FIELD

// A value of `width` bytes, different for every field and node, with no
// zero byte so that a field in the wrong place shows.
uint32_t Pattern(size_t field, int node, size_t width) {
  const uint32_t v = 0x01010101u * static_cast<uint32_t>(field + 1) + (node ? 0x00800000u + 0x80u : 0);
  return width == 4 ? v : width == 2 ? (v & 0xFFFF) : (v & 0xFF);
}

uint32_t LittleEndian(const std::string& bytes, size_t at, size_t width) {
  uint32_t v = 0;
  for (size_t i = 0; i < width; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + i])) << (8 * i);
  return v;
}

TEST_F(UserCampaignFile, EveryFieldLiesAtItsOffsetForTheFirstAndTheLastNode) {
  for (size_t f = 0; f < std::size(kFields); ++f)
    for (int node : {0, kCampaignNodes - 1}) {
      if (kFields[f].stride == 0 && node > 0) continue;
      const uint32_t v = Pattern(f, node, kFields[f].width);
      std::memcpy(kFields[f].address(node), &v, kFields[f].width);
    }
  UserCampaignRec.CampaignName[1] = 0;  // the name ends inside the record
  const UserCampaignFileRec written = UserCampaignRec;
  ASSERT_TRUE(WriteUserCampaign(7));
  const std::string file = Bytes(7);
  ASSERT_EQ(file.size(), kUserCampaignSize);
  for (size_t f = 0; f < std::size(kFields); ++f)
    for (int node : {0, kCampaignNodes - 1}) {
      if (kFields[f].stride == 0 && node > 0) continue;
      const size_t at = kFields[f].offset + kFields[f].stride * static_cast<size_t>(node);
      EXPECT_EQ(LittleEndian(file, at, kFields[f].width), Pattern(f, node, kFields[f].width))
          << kFields[f].name << ", node " << node;
    }
  ASSERT_TRUE(ReadUserCampaign(7));
  EXPECT_EQ(std::memcmp(&UserCampaignRec, &written, kUserCampaignSize), 0);
}

TEST_F(UserCampaignFile, TheReaderTakesOneRecordAndEndsTheName) {
  // A longer file: its first record's worth, the name cut to 31 characters.
  std::string longer(kUserCampaignSize + 100, 'x');
  folder.Write("campaigns/ucamp012.dat", longer);
  ASSERT_TRUE(ReadUserCampaign(12));
  EXPECT_EQ(std::string(UserCampaignRec.CampaignName), std::string(31, 'x'));
  EXPECT_EQ(uint16_t{UserCampaignRec.CoreType}, 0x7878);
  // A shorter one is no campaign, and leaves nothing of itself behind.
  folder.Write("campaigns/ucamp013.dat", std::string(kUserCampaignSize - 1, 'y'));
  EXPECT_FALSE(ReadUserCampaign(13));
  const UserCampaignFileRec zero{};
  EXPECT_EQ(std::memcmp(&UserCampaignRec, &zero, kUserCampaignSize), 0);
  // A missing file, and a whole one with an empty name, are no campaign.
  EXPECT_FALSE(ReadUserCampaign(14));
  folder.Write("campaigns/ucamp015.dat", std::string(kUserCampaignSize, '\0'));
  EXPECT_FALSE(ReadUserCampaign(15));
}

TEST_F(UserCampaignFile, NumbersOutsideTheRangeNameTheNearestCampaign) {
  EXPECT_EQ(UserCampaignFileName(-4), "campaigns/ucamp000.dat");
  EXPECT_EQ(UserCampaignFileName(5), "campaigns/ucamp005.dat");
  EXPECT_EQ(UserCampaignFileName(40000), "campaigns/ucamp1000.dat");
}

TEST_F(UserCampaignFile, AFailedWriteKeepsTheCampaignAlreadySaved) {
  std::strcpy(UserCampaignRec.CampaignName, "Old campaign");
  ASSERT_TRUE(WriteUserCampaign(3));
  std::strcpy(UserCampaignRec.CampaignName, "New campaign");
  bool written = true;
  {
    FileSizeLimit full(4096);  // the disk fills up part-way through the write
    written = WriteUserCampaign(3);
  }
  EXPECT_FALSE(written);
  ASSERT_TRUE(ReadUserCampaign(3));
  EXPECT_STREQ(UserCampaignRec.CampaignName, "Old campaign");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path() / "campaigns"), {}), 1)
      << "no half-written file is left beside it";
}

}  // namespace
