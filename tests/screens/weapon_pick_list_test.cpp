// Which weapons the unit editor's pick list offers, from which start and how
// many.
#include <gtest/gtest.h>

#include <vector>

#include "../support/obat_builder.h"
#include "../support/temp_folder.h"
#include "forces/oob_loading.h"
#include "game/game_tables.h"
#include "screens/weapon_pick_list.h"
#include "shell/tables.h"

namespace {

// WriteTo and LoadOobFile both take this number, so the file written is the one read back.
constexpr int kNation = 30;

class WeaponPickList : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameTables();
    ForgetLoadedOob();
  }
  void TearDown() override { ForgetLoadedOob(); }
  void Weapon(int slot, int weaponClass, int warhead = 5) {
    oob.SetWeapon(slot, {"Gun", weaponClass, 1, warhead, 1, 1, 1, 1, 50, 10});
  }
  // A failed ASSERT leaves only this helper, not the test that called it. Callers therefore wrap
  // it in ASSERT_NO_FATAL_FAILURE, or they would go on to query weapons that were not loaded.
  void Load() {
    oob.WriteTo(folder, kNation);
    ASSERT_NE(LoadOobFile(kNation), nullptr);
  }
  // WeaponPickEntries fills the array and returns how many entries it wrote, so just the first n
  // are copied out.
  std::vector<int> Offered(int unitClass, int code) {
    int16_t slots[kWeaponPickEntries];
    const int n = WeaponPickEntries(static_cast<int16_t>(unitClass), static_cast<int16_t>(code), slots);
    return std::vector<int>(slots, slots + n);
  }
  TempGameFolder folder;
  ObatBuilder oob;
};

TEST_F(WeaponPickList, OffersByClassAndWarhead) {
  Weapon(1, 1);      // rifle
  Weapon(2, 4);      // flak
  Weapon(3, 10);     // naval artillery
  Weapon(4, 15);     // cluster minelets
  Weapon(5, 7);      // something else
  // Slots 6 and 7 must be missing from all four lists below: a weapon needs both a class and a
  // warhead to be offered.
  Weapon(6, 7, 0);   // no warhead
  Weapon(7, 0);      // no class
  ASSERT_NO_FATAL_FAILURE(Load());
  EXPECT_EQ(Offered(156, 1), (std::vector<int>{3, 5})) << "off-map heavy artillery";
  EXPECT_EQ(Offered(10, 1), (std::vector<int>{3, 5})) << "off-map artillery";
  EXPECT_EQ(Offered(44, 1), (std::vector<int>{1, 2, 5})) << "a fighter-bomber";
  EXPECT_EQ(Offered(210, 1), (std::vector<int>{1, 2, 4, 5})) << "the minelet launcher";
}

TEST_F(WeaponPickList, StartsAtTheCodesSlotAndStopsAt120) {
  // With slots 1 to 249 all eligible, the start alone decides the result. Code 1 gives 1 to 120,
  // code 2 starts at 100 and is also cut at 120 entries, and code 3 starts at 200 and runs out
  // after 50. The code -5 gives the same list as 3.
  for (int s = 1; s <= 249; ++s) Weapon(s, 7);
  ASSERT_NO_FATAL_FAILURE(Load());
  const std::vector<int> first = Offered(1, 1), second = Offered(1, 2), third = Offered(1, 3), other = Offered(1, -5);
  ASSERT_EQ(first.size(), 120u);
  EXPECT_EQ(first.front(), 1);
  EXPECT_EQ(first.back(), 120);
  ASSERT_EQ(second.size(), 120u);
  EXPECT_EQ(second.front(), 100);
  ASSERT_EQ(third.size(), 50u) << "200..249";
  EXPECT_EQ(third.front(), 200);
  EXPECT_EQ(other, third);
}

}  // namespace
