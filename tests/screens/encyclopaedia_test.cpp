// The encyclopaedia's list: which types it takes, its pages, its stable
// sorts and its date filter, over an order of battle written for the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../support/obat_builder.h"
#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "shell/tables.h"
#include "screens/encyclopaedia.h"

namespace {

constexpr int kNation = 30;

// A class of each kind, the error class among them.
int ClassOfKind(int kind) {
  for (int c = 0; c < 256; ++c)
    if (ClassKindTable[c] == kind) return c;
  return -1;
}

class Encyclopaedia : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameTables();
    ForgetLoadedOob();
  }
  void TearDown() override {
    ForgetLoadedOob();
    EncyclopaediaSortMode = 0;
    EncyclopaediaDateFilter = 0;
  }
  // Slot s: its class, first and last month and year.
  void Type(int slot, int unitClass, int firstMonth, int firstYear, int lastMonth = 12, int lastYear = 120,
            int nation = kNation) {
    ObatBuilder::Unit u{"Type", unitClass, nation, 3, 1, 10, 50};
    oob.SetUnit(slot, u);
    oob.Byte(ObatUnitColumns::kFirstMonth, slot, firstMonth);
    oob.Byte(ObatUnitColumns::kFirstYear, slot, firstYear);
    oob.Byte(ObatUnitColumns::kLastMonth, slot, lastMonth);
    oob.Byte(ObatUnitColumns::kLastYear, slot, lastYear);
  }
  void Load() {
    oob.WriteTo(folder, kNation);
    ASSERT_NE(LoadOobFile(kNation), nullptr);
  }
  std::vector<int> Listed() {
    BuildEncyclopaediaList(&list, kNation);
    return std::vector<int>(list.slots, list.slots + list.count);
  }
  TempGameFolder folder;
  ObatBuilder oob;
  EncyclopaediaListRec list;
};

TEST_F(Encyclopaedia, ListsTheNationsTypesFrom1940To2100) {
  for (int s = 1; s <= 59; ++s) Type(s, 1, 1, 60);
  Type(60, 1, 1, 39);            // from 1939
  Type(61, 1, 1, 60, 12, 201);   // to 2101
  Type(62, 1, 1, 60, 12, 120, kNation + 1);
  Type(63, 1, 1, 40, 12, 200);   // 1940 to 2100: listed
  ASSERT_NO_FATAL_FAILURE(Load());
  const std::vector<int> listed = Listed();
  ASSERT_EQ(listed.size(), 60u);
  EXPECT_EQ(listed.back(), 63);
  EXPECT_EQ(list.pageStart, 0);
  EXPECT_EQ(list.pageEnd, 29);
}

// 59 types: NEXT gives rows 29..57, then the last full page 30..58;
// PREVIOUS from there goes to the top, as the start is not above 30.
TEST_F(Encyclopaedia, PagesOf29AndTheLastFullPage) {
  const struct {
    int count;
    std::vector<std::pair<int, int>> afterNext;  // start, end after each NEXT
    std::pair<int, int> afterPrevious;
  } cases[] = {
      {20, {{0, 20}}, {0, 20}},
      {29, {{0, 29}}, {0, 29}},
      {59, {{29, 58}, {30, 59}, {30, 59}}, {0, 29}},
      {100, {{29, 58}, {58, 87}, {71, 100}}, {42, 71}},
  };
  for (const auto& c : cases) {
    for (int s = 1; s < kObatUnitSlots; ++s) Type(s, 0, 0, 0, 0, 0, 0);
    for (int s = 1; s <= c.count; ++s) Type(s, 1, 1, 60);
    ForgetLoadedOob();
    ASSERT_NO_FATAL_FAILURE(Load());
    BuildEncyclopaediaList(&list, kNation);
    EXPECT_EQ(list.pageEnd, std::min(c.count, 29)) << c.count;
    for (const auto& [start, end] : c.afterNext) {
      EncyclopaediaNextPage(&list);
      EXPECT_EQ(list.pageStart, start) << c.count;
      EXPECT_EQ(list.pageEnd, end) << c.count;
    }
    EncyclopaediaPreviousPage(&list);
    EXPECT_EQ(list.pageStart, c.afterPrevious.first) << c.count;
    EXPECT_EQ(list.pageEnd, c.afterPrevious.second) << c.count;
  }
}

TEST_F(Encyclopaedia, SortsKeepTheOrderOfEqualKeys) {
  const int armour = ClassOfKind(kKindArmoured), carrier = ClassOfKind(kKindCarrier),
            infantry = ClassOfKind(kKindInfantry), error = ClassOfKind(kKindError);
  ASSERT_GE(armour, 0);
  ASSERT_GE(infantry, 0);
  Type(1, infantry, 7, 60);
  Type(2, armour, 12, 59);
  Type(3, infantry, 3, 60);
  Type(4, carrier, 3, 60);
  Type(5, error, 1, 70);
  Type(6, armour, 3, 60);
  ASSERT_NO_FATAL_FAILURE(Load());

  const auto sorted = [&](int mode) {
    EncyclopaediaSortMode = static_cast<int16_t>(mode);
    BuildEncyclopaediaList(&list, kNation);
    return std::vector<int>(list.slots, list.slots + list.count);
  };
  EXPECT_EQ(sorted(0), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  std::vector<int> byClass = {2, 6, 4, 1, 3, 5};
  // Classes ascending, slot order inside each class.
  std::stable_sort(byClass.begin(), byClass.end(), [&](int a, int b) {
    return OobByte(ObatUnitColumns::kClass, a, kObatUnitSlots) < OobByte(ObatUnitColumns::kClass, b, kObatUnitSlots);
  });
  EXPECT_EQ(sorted(1), byClass);
  // Kinds 1, 2, 4; the error class is dropped and its place at the end is -1.
  EXPECT_EQ(sorted(2), (std::vector<int>{2, 6, 4, 1, 3, -1}));
  // Month 12 of 59 before month 3 of 60 before month 7 of 60.
  EXPECT_EQ(sorted(3), (std::vector<int>{2, 3, 4, 6, 1, 5}));
}

TEST_F(Encyclopaedia, DateFilterKeepsTheTypesOfTheBattleDate) {
  Type(1, 1, 1, 60, 12, 70);
  Type(2, 1, 7, 85, 12, 99);  // from July 1985
  Type(3, 1, 1, 50, 6, 85);   // to June 1985
  Type(4, 1, 6, 85, 6, 85);   // June 1985 only
  ASSERT_NO_FATAL_FAILURE(Load());
  gScenario.Month = 6;
  gScenario.Year = 85;
  EncyclopaediaDateFilter = 1;
  BuildEncyclopaediaList(&list, kNation);
  EXPECT_EQ(std::vector<int>(list.slots, list.slots + 4), (std::vector<int>{3, 4, -1, -1}));
  EXPECT_EQ(list.count, 2);
  EXPECT_EQ(list.pageEnd, 2);
  // Entries that are not unit slots are dropped too.
  int16_t slots[] = {-1, 4, 0, 3};
  EXPECT_EQ(FilterUnitTypesByDate(slots, 4), 2);
  EXPECT_EQ(std::vector<int>(slots, slots + 4), (std::vector<int>{4, 3, -1, -1}));
}

}  // namespace
