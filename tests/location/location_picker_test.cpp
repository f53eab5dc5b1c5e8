// The regional location pickers: pairs of nations and dates walked through
// the battle location to the region and the place name shown, the sub-pickers'
// edge bands and the map editor's differences, and a sweep over every pair
// that every result is a region or no choice and every name one of the table.
#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "location/place_names.h"
#include "location_fixture.h"

namespace {

using Draws = std::vector<int32_t>;

class LocationPickerTest : public LocationTest {
 protected:
  // ChooseBattleLocation for a pair and date with the first draws pinned.
  void Walk(int a, int b, int month, int year, const Draws& draws) {
    SetBattle(a, b, month, year);
    QueueRandomValues(draws.data(), static_cast<int>(draws.size()));
    ChooseBattleLocation();
  }
  int16_t Pick(int a, int b, int month, int year) {
    SetBattle(a, b, month, year);
    return PickBattleLocation(static_cast<int16_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(a),
                              static_cast<int16_t>(b));
  }
};

struct WalkCase {
  const char* why;
  int a, b, month, year;
  Draws draws;
  int region;
  const char* name;  // nullptr: the region's own name
};

// Draws in order: r1 and r2 of the picker's start, then the rule's own.
TEST_F(LocationPickerTest, PairsAndDatesWalkToTheirRegionAndPlace) {
  const WalkCase cases[] = {
      {"Israel against Uganda: the raid on Entebbe", 4, 90, 7, 76, {}, 77, "Entebbe, Uganda"},
      {"any Afghan battle of June 1986 is in the Khejob valley; h above 32 the mountains", 11, 26, 6, 86,
       {0, 0, 50, 50, 50}, 59, "Khejob Valley"},
      {"... h of 32 or less the arid hills", 26, 11, 6, 86, {0, 0, 50, 10, 50}, 72, "Khejob Valley"},
      // Six Middle-East draws of 66 or less keep region 12; s, the railway,
      // then the 71 step.
      {"Iraq against Iran in October 1980: Khorramshahr", 17, 10, 10, 80, {0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 10}, 192,
       "Khorramshahr, Iran"},
      {"... the city itself when the 71 step passes", 10, 17, 10, 80, {0, 0, 0, 0, 0, 0, 0, 0, 0, 50, 50}, 71,
       "Khorramshahr, Iran"},
      {"Japan against Brazil: Japan's region, the Brazil rule's name cleared", 5, 48, 6, 85, {}, 5, nullptr},
      {"no rule names nation 0 against Greece: Greece's own region", 0, 31, 6, 85, {}, 107, nullptr},
      {"Eritrea against 0: no pick, Eritrea's own region", 78, 0, 6, 85, {}, 198, nullptr},
      {"a war month without a row keeps the block's first choice", 26, 11, 11, 85, {0, 0, 50}, 59, "Afghanistan"},
      {"... its arid hills on a first draw of 32 or less", 26, 11, 11, 85, {0, 0, 10}, 72, "Afghanistan"},
      // r1, r2, the first choice, h, the arid test, the mountain, no
      // villages, the town, its two region draws, the city, R(5), Islam Qata.
      {"the longest name of the table reaches the battle whole", 26, 11, 10, 81,
       {0, 0, 50, 50, 50, 99, 50, 10, 50, 50, 10, 0, 10, 50}, 148, "Islam Qata City, Herat Province"},
      // r1, r2, the German front's e and further draw, then the Russian
      // picker's city draw, its urbanisation and its region.
      {"Germany against Russia after 1991 is a Russian battle", 44, 11, 6, 93, {0, 0, 0, 0, 95, 0, 50}, 35,
       "Russia (City)"},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.why);
    ResetState();
    Walk(c.a, c.b, c.month, c.year, c.draws);
    EXPECT_EQ(gScenario.MapRegionCode, c.region);
    EXPECT_STREQ(gScenario.LocationName, c.name ? c.name : RegionNames[c.region]);
    EXPECT_EQ(LocationNameOverride[0], '\0') << "the battle took the name";
    EXPECT_EQ(gSummaryBoxes, 1);
  }
}

TEST_F(LocationPickerTest, PickingClearsTheOverridesOfTheLastPick) {
  Queue({0, 0, 0, 0, 95, 0, 50});
  Pick(44, 11, 6, 93);
  ASSERT_EQ(Override(), "Russia (City)");
  ASSERT_GE(LocUrbanisation, 6);
  EXPECT_EQ(Pick(0, 31, 6, 85), -1) << "a pair no rule names is no pick";
  EXPECT_EQ(Override(), "");
  EXPECT_EQ(LocUrbanisation, 0);
  EXPECT_EQ(LocFrozenRiver, 0);
  EXPECT_EQ(LocRoadsideCode, -1);
  EXPECT_EQ(AltBuildingStyle, 0);
}

// Properties of pairs whose rules roll many dice, over many seeds.
struct SpreadCase {
  const char* why;
  int a, b, month, year;
  std::set<int> regions;
  std::set<std::string> names;  // "" for the region's own name
};

TEST_F(LocationPickerTest, RulesWithManyDrawsStayInsideTheirChoices) {
  const std::set<int> kMiddleEast = {12, 33, 195, 32, 190, 192, 71};
  auto with = [](std::set<int> s, std::initializer_list<int> more) {
    s.insert(more);
    return s;
  };
  const SpreadCase cases[] = {
      {"Belgium as player 1 against Germany: the Belgium block's choice stands", 27, 44, 6, 85, {0, 9},
       {"North Germany"}},
      {"Syria against Jordan: the Jordan rule decides", 3, 9, 6, 85, with(kMiddleEast, {70, 38}),
       {"Jordan", "Jordan (Villages)", "Jordan (Farmland)", "Jordan (Town)"}},
      {"Afghanistan after March 1988 is modern Afghanistan", 26, 11, 4, 88, {59, 72, 74},
       {"Afghanistan", "Afghanistan (green zone)", "Afghanistan (villages)", "Afghanistan (town)"}},
      {"Czechoslovakia against Russia in 1968 returns at the Prague rule", 37, 11, 8, 68, {16, 19, 239, 51},
       {"Czechoslovakia", "Czechoslovakia (Villages)", "Czechoslovakia (Town)", "Czechoslovakia (City)"}},
      {"... in 1969 the Warsaw Pact rule decides", 11, 37, 8, 69, {51, 127, 35, 16, 19},
       {"Czechoslovakia", "Czechoslovakia (Villages)", "Czechoslovakia (Town)", "Czechoslovakia (City)"}},
      {"Thailand against Japan: Thailand's second rule replaces Japan's region",
       54,
       5,
       6,
       85,
       {96, 101, 94, 86, 83, 76, 73, 91, 80, 85, 87, 89, 200, 88, 219},
       {"SE Asia", "SE Asia (Highlands)", "SE Asia - Villages", "SE Asia - Town", "SE Asia - City"}},
      {"Turkey against Cyprus: the Cyprus rule's choice is returned", 32, 47, 6, 85, {104, 221, 225, 239, 63, 217},
       {"Cyprus", "Cyprus - Farmland", "Cyprus - Villages", "Cyprus - Town"}},
      {"China against the U.S. Army in 1951 ends in Korea", 14, 12, 1, 51, {209, 208, 207, 205, 239, 200},
       {"Korea", "Korea - Villages", "Korea - Town", "Korea - Urban", "Seoul City, Korea"}},
      {"the Falklands", 45, 7, 5, 82, {240, 241, 242},
       {"", "Darwin/Goose Green", "Mount Tumbledown", "Two Sisters", "Mount Longdon", "Wireless Ridge",
        "Mount Harriet"}},
  };
  for (const SpreadCase& c : cases) {
    SCOPED_TRACE(c.why);
    for (int seed = 1; seed <= 150; ++seed) {
      SeedRandom(static_cast<uint64_t>(seed));
      const int region = Pick(c.a, c.b, c.month, c.year);
      EXPECT_TRUE(c.regions.count(region)) << "seed " << seed << " region " << region;
      EXPECT_TRUE(c.names.count(Override())) << "seed " << seed << " name " << Override();
    }
  }
}

TEST_F(LocationPickerTest, BelgiumAsPlayerTwoLeavesTheGermanChoice) {
  for (int seed = 1; seed <= 100; ++seed) {
    SeedRandom(static_cast<uint64_t>(seed));
    Pick(44, 27, 6, 85);
    EXPECT_NE(Override(), "North Germany") << seed;
    EXPECT_NE(Override(), "Belgium") << seed;
  }
}

TEST_F(LocationPickerTest, TheBalkansHaveWinterFromDecemberToFebruary) {
  for (int seed = 1; seed <= 50; ++seed) {
    SeedRandom(static_cast<uint64_t>(seed));
    Pick(41, 34, 12, 85);
    EXPECT_EQ(LocSeasonCode, 2) << seed;
    Pick(41, 34, 7, 85);
    EXPECT_EQ(LocSeasonCode, 0) << seed;
  }
}

// The sub-pickers' bands and their map editor forms, with e and the
// settlement draw pinned.
struct BandCase {
  const char* why;
  bool editor;
  Draws draws;
  int region;
  const char* name;
};

TEST_F(LocationPickerTest, NorthGermanBandsAndTheMapEditorsOwn) {
  // e, the further draw, the railway, then the band's own draws and the
  // settlement draw.
  const BandCase cases[] = {
      {"e 92 and no settlement: region 9, the region's own name", false, {91, 0, 50, 50}, 9, ""},
      {"Seesen below 30 in the Teutoburger band", false, {64, 0, 50, 10, 10, 50}, 236, "Seesen"},
      {"... the map editor has no Seesen", true, {64, 0, 50, 50}, 227, "Teutoburger Wald"},
      {"Osnabrueck", false, {71, 0, 50, 50}, 230, "Osnabrueck"},
      {"... in the map editor's region 227", true, {71, 0, 50, 50}, 227, "Osnabrueck"},
  };
  for (const BandCase& c : cases) {
    SCOPED_TRACE(c.why);
    MapEditorLocationRules = c.editor ? 1 : 0;
    QueueRandomValues(c.draws.data(), static_cast<int>(c.draws.size()));
    EXPECT_EQ(PickNorthGermanyLocation(85, 6, 12, 11), c.region);
    EXPECT_EQ(Override(), c.name);
  }
}

TEST_F(LocationPickerTest, SubPickerEdges) {
  gScenario.Month = 6;
  gScenario.Year = 85;
  for (int32_t b : {9, 29}) {
    SCOPED_TRACE(b + 1);
    Queue({10, b, 50});
    EXPECT_EQ(PickBalkansLocation(), 18) << "a first F(100) of 10 or 30 settles nothing";
    EXPECT_EQ(Override(), "");
    EXPECT_EQ(LocUrbanisation, 0);
  }
  gScenario.Year = 79;
  EXPECT_EQ(PickIranIraqWarLocation(), 0) << "no war before September 1980";
  gScenario.Month = 4;
  gScenario.Year = 83;
  Queue({0, 50, 10, 10});
  EXPECT_EQ(PickIranIraqWarLocation(), 250) << "a war month without a row";
  EXPECT_EQ(Override(), "Khuzestan Province, Iran");
  gScenario.Month = 5;
  gScenario.Year = 88;
  for (int32_t s : {10, 90}) {
    Queue({s, 50});
    const int16_t x = PickIranIraqWarLocation();
    EXPECT_EQ(Override(), s < 66 ? "Shalamcheh, Iraq" : "Near Shalamcheh, Iraq");
    EXPECT_EQ(x, s < 66 ? 71 : 250);
  }
  gScenario.Month = 3;
  gScenario.Year = 79;
  Queue({0, 0, 0, 10});
  EXPECT_EQ(PickEastAfricaLocation(), 77);
  EXPECT_EQ(Override(), "Lukaya Region, Uganda");
  EXPECT_EQ(LocUrbanisation, 3);
}

TEST_F(LocationPickerTest, TheMapEditorHasNoUnitedNationsRule) {
  Queue({0, 0, 70});
  EXPECT_GE(Pick(80, 6, 6, 95), 0) << "a UN mission against France goes to the Balkans";
  MapEditorLocationRules = 1;
  Queue({0, 0, 70});
  EXPECT_EQ(Pick(80, 6, 6, 95), -1);
}

// Every pair at dates across the game's years: the result is no pick or a
// filled region, and the name is one of the table and fits the override.
TEST_F(LocationPickerTest, EveryPairGivesARegionOrNoneAndANameOfTheTable) {
  std::set<std::string> table;
  for (std::string_view n : kPlaceNames) table.insert(std::string(n));
  const int kDates[][2] = {{1, 46}, {6, 50}, {2, 68},  {12, 79},  {10, 81},
                           {6, 86}, {1, 91}, {8, 90}, {3, 103}, {5, 113}};
  for (const auto& d : kDates) {
    for (int seed = 1; seed <= 2; ++seed) {
      SeedRandom(static_cast<uint64_t>(seed * 1000 + d[1]));
      for (int a = 0; a < 100; ++a) {
        for (int b = 0; b < 100; ++b) {
          const int16_t r = Pick(a, b, d[0], d[1]);
          if (r != -1 && (r < 0 || r >= kFilledRegions)) ADD_FAILURE() << a << " " << b << " gives " << r;
          const size_t n = strnlen(LocationNameOverride, sizeof LocationNameOverride);
          ASSERT_LT(n, sizeof LocationNameOverride);
          if (n > 0 && !table.count(LocationNameOverride))
            ADD_FAILURE() << a << " " << b << " names " << LocationNameOverride;
        }
      }
    }
  }
}

}  // namespace
