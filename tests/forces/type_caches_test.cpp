#include "forces/type_caches.h"

#include <filesystem>

#include "forces_fixture.h"
#include "movement/move_unit.h"
#include "platform/gamepath.h"
#include "saves/run_packing.h"
#include "saves/save_container.h"
#include "core/pool.h"

namespace {

using TypeCaches = ForcesFixture;

TEST_F(TypeCaches, LoadOobFileReadsOnceAndKeepsTheImageOnFailure) {
  ASSERT_NE(LoadOobFile(12), nullptr);
  EXPECT_EQ(LoadedOobNation, 12);
  // A changed file is not read again while its nation is loaded.
  ObatBuilder changed = UsArmyOob();
  changed.Name(ObatUnitColumns::kName, kMbtSlot, "Changed");
  changed.WriteTo(folder, 12);
  LoadOobFile(12);
  EXPECT_EQ(ObatName(OobImage.bytes.data(), ObatUnitColumns::kName, kMbtSlot), "M60A1 Patton Ta");
  // A nation without a file, or with an empty one, leaves nation 12's image.
  folder.Write("game data/oobs/obat003.obf", "");
  for (int nation : {7, 3, -1, 1000}) {
    EXPECT_EQ(LoadOobFile(nation), nullptr) << nation;
    EXPECT_EQ(LoadedOobNation, 12) << nation;
    EXPECT_EQ(ObatName(OobImage.bytes.data(), ObatUnitColumns::kName, kMbtSlot), "M60A1 Patton Ta");
  }
  EXPECT_EQ(TypeKey(12, 34), 12034);
}

// A damaged file would load as zeros: a purchase without headquarters or
// formations and with full points. The game checks each file as the data
// editor does; one that is not whole is refused with a reason naming it, and
// the image keeps the nation loaded before.
TEST_F(TypeCaches, DamagedFilesAreRefusedWithTheirReason) {
  std::string random(4096, '\0');
  for (size_t i = 0; i < random.size(); ++i) random[i] = static_cast<char>(i * 131 + i / 7);
  const std::string whole = UsArmyOob().Contents();
  struct Case {
    const char* what;
    bool present;
    std::string bytes;
    const char* reason;    // nullptr: loads
  } cases[] = {
      {"no file", false, "", "game data/oobs/obat030.obf is missing"},
      {"empty", true, "", "game data/oobs/obat030.obf is cut short (0 of 191080 bytes)"},
      {"random", true, random, "game data/oobs/obat030.obf is cut short (4096 of 191080 bytes)"},
      {"one byte short", true, whole.substr(0, whole.size() - 1),
       "game data/oobs/obat030.obf is cut short (191079 of 191080 bytes)"},
      {"longer than any", true, whole + std::string(8921, '\x7f'),
       "game data/oobs/obat030.obf is too long to be an order of battle file"},
      {"whole", true, whole, nullptr},
      {"longer, within what the editor reads", true, whole + std::string(8920, '\x7f'), nullptr},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(folder.path() / "game data/oobs/obat030.obf");
    if (c.present) folder.Write("game data/oobs/obat030.obf", c.bytes);
    ASSERT_NE(LoadOobFile(12), nullptr);
    ForgetLoadedOob();
    ASSERT_NE(LoadOobFile(12), nullptr);
    const uint8_t* image = LoadOobFile(30);
    if (c.reason) {
      EXPECT_EQ(image, nullptr) << c.what;
      EXPECT_EQ(OobLoadError(), c.reason) << c.what;
      EXPECT_EQ(LoadedOobNation, 12) << c.what;
      EXPECT_EQ(ObatName(OobImage.bytes.data(), ObatUnitColumns::kName, kMbtSlot), "M60A1 Patton Ta") << c.what;
    } else {
      EXPECT_NE(image, nullptr) << c.what;
      EXPECT_EQ(OobLoadError(), "") << c.what;
      EXPECT_EQ(OobImage.length, kObatFileSize) << c.what;
      EXPECT_EQ(OobImage.bytes[kObatFileSize], 0) << "nothing past the file's size is taken: " << c.what;
    }
  }
}

TEST_F(TypeCaches, UnitTypeAndWeaponRowsCopyTheImage) {
  const int row = CacheUnitType(-1, 12, kMbtSlot);
  ASSERT_EQ(row, 0);
  const UnitTypeRec& t = UnitTypeTable[row];
  EXPECT_EQ(+t.key, 12020);
  EXPECT_STREQ(t.name, "M60A1 Patton Ta");
  EXPECT_EQ(+t.unitClass, 59);
  EXPECT_EQ(+t.weapons[0], kTankGun);
  EXPECT_EQ(+t.cost, 120);
  EXPECT_EQ(+t.icon, 1203);
  EXPECT_EQ(+t.dischargers, 6);
  EXPECT_EQ(CacheUnitType(-1, 12, kMbtSlot), row) << "the same key, the same row";
  EXPECT_EQ(+UnitTypeTable[CacheUnitType(-1, 12, kSquadSlot)].dischargers, 0) << "infantry keeps no dischargers";

  const int w = CacheWeapon(12, kTankGun);
  ASSERT_GE(w, 0);
  const WeaponRec& gun = WeaponTable[w];
  EXPECT_STREQ(gun.name, "105mm L7");
  const uint8_t pen[4] = {20, 60, 110, 0}, kill[4] = {30, 40, 40, 5};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(+gun.penetration[k], pen[k]) << k;
    EXPECT_EQ(+gun.kill[k], kill[k]) << k;
  }
  WeaponTable[w].accuracy = 99;
  EXPECT_EQ(CacheWeapon(12, kTankGun), w);
  EXPECT_EQ(+WeaponTable[w].accuracy, 99) << "a cached weapon is returned untouched";
}

TEST_F(TypeCaches, OutOfRangeSlotsFullCachesAndMissingFilesGiveNoRow) {
  EXPECT_EQ(CacheUnitType(-1, 12, 1000), -1);
  EXPECT_EQ(CacheUnitType(-1, -1, 5), -1);
  EXPECT_EQ(CacheWeapon(12, 250), -1);
  EXPECT_EQ(CacheUnitType(-1, 7, kMbtSlot), -1) << "nation 7 has no file";
  EXPECT_EQ(CacheWeapon(7, kRifle), -1);
  for (int r = 0; r < kWeaponRows; ++r) {
    WeaponTable[r].inUse = 1;
    WeaponTable[r].key = TypeKey(60, r);
  }
  EXPECT_EQ(CacheWeapon(12, kRifle), -1);
}

TEST_F(TypeCaches, WeaponOfAnotherNationStaysWithTheUnit) {
  ObatBuilder russia;
  russia.SetWeapon(7, {"AT-3 Sagger", 13, 3, 4, 0, 0, 0, 0, 6, 30, 0, 0, 90});
  russia.WriteTo(folder, 11);
  const int row = NewUnit(kMbtSlot);
  gUnit[row].weaponNation[2] = 11;
  gUnit[row].weaponSlot[2] = 7;
  CacheUnitWeapons(row);
  ASSERT_NE(WeaponAt(gUnit[row].weapons[2]), nullptr);
  EXPECT_STREQ(WeaponAt(gUnit[row].weapons[2])->name, "AT-3 Sagger");
  EXPECT_EQ(+gUnit[row].weapons[3], -1) << "an empty slot of the type has no weapon";
  EXPECT_EQ(LoadedOobNation, 12) << "the unit's own nation is loaded again";
}

TEST_F(TypeCaches, RemovingTheLastUserFreesTheRowsAndRebuildRefillsThem) {
  const int a = NewUnit(kMbtSlot), b = NewUnit(kMbtSlot), c = NewUnit(kSquadSlot);
  const int tankType = gUnit[a].typeRow, gunRow = gUnit[a].weapons[0];
  RemoveUnit(a);
  EXPECT_EQ(+UnitTypeTable[tankType].inUse, 1) << "b still uses it";
  EXPECT_EQ(+WeaponTable[gunRow].inUse, 1);
  RemoveUnit(b);
  EXPECT_EQ(+UnitTypeTable[tankType].inUse, 0);
  EXPECT_EQ(+WeaponTable[gunRow].inUse, 0);
  EXPECT_EQ(+gLeader[b].inUse, 0);

  // After a load the caches are empty; the rebuild fills them from the units.
  std::memset(UnitTypeTable, 0xCC, sizeof UnitTypeTable);
  std::memset(WeaponTable, 0xCC, sizeof WeaponTable);
  const int squadMen = gUnit[c].men;
  EXPECT_EQ(RebuildTypeCaches(false), 0);
  ASSERT_NE(UnitTypeAt(gUnit[c].typeRow), nullptr);
  EXPECT_EQ(+UnitTypeAt(gUnit[c].typeRow)->key, TypeKey(12, kSquadSlot));
  int typesInUse = 0, weaponsInUse = 0;
  for (const UnitTypeRec& t : UnitTypeTable) typesInUse += t.inUse;
  for (const WeaponRec& w : WeaponTable) weaponsInUse += w.inUse;
  EXPECT_EQ(typesInUse, 1);
  EXPECT_EQ(weaponsInUse, 2);
  EXPECT_EQ(+gUnit[c].men, squadMen) << "a rebuild without full keeps the unit's own state";

  // Without its file a unit keeps what it had and reports no type.
  std::remove((folder.path() / "game data/oobs/obat012.obf").string().c_str());
  ForgetLoadedOob();
  EXPECT_EQ(RebuildTypeCaches(false), 1);
  EXPECT_EQ(+gUnit[c].typeRow, -1);
  EXPECT_EQ(+gUnit[c].men, squadMen);
}

}  // namespace

// A game in progress loads back as it was saved: the load fills the caches
// again without applying the types anew, so a unit that left the map stays
// off it, smoke rounds are not rolled again, and a seen enemy's tag stays
// shown; saving once more gives the same bytes.
TEST_F(TypeCaches, AGameInProgressLoadsBackAsItWasSaved) {
  ASSERT_TRUE(PoolInit(40000000));
  std::filesystem::create_directories(folder.path() / "saved games");
  const int tank = NewUnit(kMbtSlot, 0), squad = NewUnit(kSquadSlot, 0);
  ASSERT_GE(tank, 0);
  ASSERT_GE(squad, 0);
  SetObjectHex(tank, 5, 5);
  SetObjectHex(squad, 8, 5);
  gUnit[tank].offMap = 1;  // retreated off the map
  gUnit[squad].smokeRounds = 0;
  gLoc[IdTagRow(squad)].hidden = 0;  // seen by the other side
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 7, 0, &SavedGameBlockList)) << SaveFileError();
  std::vector<uint8_t> first, second;
  ASSERT_TRUE(ReadGameFileBytes(SaveFileName(kSaveKindGame, 7, 0), &first));
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 7, 0, &SavedGameBlockList)) << SaveFileError();
  EXPECT_EQ(int{gUnit[tank].offMap}, 1);
  EXPECT_EQ(int{gUnit[squad].smokeRounds}, 0);
  EXPECT_EQ(int{gLoc[IdTagRow(squad)].hidden}, 0);
  EXPECT_GE(int{gUnit[tank].typeRow}, 0) << "the caches are filled again";
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 8, 0, &SavedGameBlockList)) << SaveFileError();
  ASSERT_TRUE(ReadGameFileBytes(SaveFileName(kSaveKindGame, 8, 0), &second));
  EXPECT_TRUE(first == second);
  FreePackBuffer();
  PoolRelease();
}

// The rebuild after a load fills the caches in unit order, where the game
// filled them in the order it made its units: the cached rows go back where
// the saved units name them, and the game saves to the same bytes again.
TEST_F(TypeCaches, ALoadPutsTheCachedRowsWhereTheUnitsNameThem) {
  ASSERT_TRUE(PoolInit(40000000));
  std::filesystem::create_directories(folder.path() / "saved games");
  const int first = NewUnit(kSquadSlot), second = NewUnit(kSquadSlot), tank = NewUnit(kMbtSlot);
  ASSERT_GE(tank, 0);
  RemoveUnit(first);
  const int gun = NewUnit(kGunSlot);
  ASSERT_EQ(gun, first) << "the gun takes the squad's unit row";
  const int gunType = gUnit[gun].typeRow, squadType = gUnit[second].typeRow;
  ASSERT_GT(gunType, squadType) << "and a type row after the squad's";
  const int16_t gunWeapon = gUnit[gun].weapons[0];
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 7, 0, &SavedGameBlockList)) << SaveFileError();
  std::vector<uint8_t> saved, again;
  ASSERT_TRUE(ReadGameFileBytes(SaveFileName(kSaveKindGame, 7, 0), &saved));
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 7, 0, &SavedGameBlockList)) << SaveFileError();
  EXPECT_EQ(int{gUnit[gun].typeRow}, gunType);
  EXPECT_EQ(int{gUnit[gun].weapons[0]}, int{gunWeapon});
  EXPECT_STREQ(UnitTypeTable[gunType].name, "M102 Howitzer");
  EXPECT_STREQ(UnitTypeTable[squadType].name, "Rifle Squad");
  EXPECT_EQ(WeaponTable[gunWeapon].key % 1000, kHowitzer);
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 8, 0, &SavedGameBlockList)) << SaveFileError();
  ASSERT_TRUE(ReadGameFileBytes(SaveFileName(kSaveKindGame, 8, 0), &again));
  EXPECT_TRUE(saved == again);
  FreePackBuffer();
  PoolRelease();
}

// A squad with a river kit that steps into water launches an assault boat
// armed with the squad's rifle: a loaded game caches that weapon for the
// boat again, and saves to the same bytes.
TEST_F(TypeCaches, ALaunchedBoatKeepsItsWeaponThroughALoad) {
  constexpr int kBoatSlot = 246;
  ObatBuilder oob = UsArmyOob();
  oob.SetUnit(kBoatSlot, {"Assault Boat", 42, 12, 2, 1, 8, 10});
  oob.WriteTo(folder, 12);
  ASSERT_TRUE(PoolInit(40000000));
  std::filesystem::create_directories(folder.path() / "saved games");
  const int squad = NewUnit(kSquadSlot);
  ASSERT_GE(squad, 0);
  SetObjectHex(squad, 10, 10);
  gUnit[squad].riverKit = 1;
  gBlock[11][10].flags = kHexWater;
  gBlock[11][10].height = -2;
  MoveUnitIntoHex(11, 10, squad, 2, 0, 0, 0);
  int boat = 0;
  while (boat < kUnitRows && !(gUnit[boat].inPlay && gUnit[boat].unitClass == 42)) ++boat;
  ASSERT_LT(boat, kUnitRows) << "the squad launched a boat";
  const int16_t rifle = gUnit[squad].weapons[0];
  ASSERT_EQ(int{gUnit[boat].weapons[0]}, int{rifle});
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 7, 0, &SavedGameBlockList)) << SaveFileError();
  std::vector<uint8_t> saved, again;
  ASSERT_TRUE(ReadGameFileBytes(SaveFileName(kSaveKindGame, 7, 0), &saved));
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 7, 0, &SavedGameBlockList)) << SaveFileError();
  EXPECT_EQ(int{gUnit[boat].weapons[0]}, int{rifle});
  EXPECT_EQ(WeaponTable[rifle].key % 1000, kRifle);
  ASSERT_TRUE(WriteSaveFile(kSaveKindGame, 8, 0, &SavedGameBlockList)) << SaveFileError();
  ASSERT_TRUE(ReadGameFileBytes(SaveFileName(kSaveKindGame, 8, 0), &again));
  EXPECT_TRUE(saved == again);
  FreePackBuffer();
  PoolRelease();
}
