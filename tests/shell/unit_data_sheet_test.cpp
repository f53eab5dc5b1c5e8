// The technical sheet of a unit type: its printed lines for the classes and
// values that change the layout.
#include "shell/unit_data_sheet.h"

#include <algorithm>
#include <utility>

#include "../forces/forces_fixture.h"
#include "shell/palette.h"
#include "shell/input_state.h"

namespace {

constexpr int kNation = 20;
enum SheetSlot { kFighterBomber = 1, kLightHelicopter = 2, kBunker = 3, kAmphibian = 4, kSquad = 5, kBadWeapons = 6 };
enum SheetWeapon { kCannon = 1, kBomb = 2, kAtgm = 3, kRifle = 4 };

// Builds the unit and weapon records in memory; the fixture writes them out as the file of
// kNation. Each unit is set up to reach a different branch of the sheet's layout, so changing a
// value here can change which lines appear.
ObatBuilder SheetOob() {
  ObatBuilder b;
  b.SetWeapon(kCannon, {"30mm Cannon", 19, 2, 2, 4, 12, 6, 9, 7, 8, 0, 0, 0});
  b.SetWeapon(kBomb, {"500lb Bomb", 6, 5, 9, 40, 222, 60, 10, 5, 2});
  b.SetWeapon(kAtgm, {"Milan", 13, 3, 3, 0, 0, 0, 0, 9, 40, 0, 0, 150});
  b.SetWeapon(kRifle, {"Rifle", 1, 1, 1, 2, 1, 4, 1, 6, 6});

  ObatBuilder::Unit jet{"Strike Jet", 44, kNation, 1, 4, 60, 300};
  jet.weapons[0] = kCannon;
  jet.weapons[1] = kBomb;
  // Rounds go in pairs, two to a weapon: 20 and 2 appear on the cannon's line, 4 and the unset
  // fourth value, shown as 0, on the bomb's.
  jet.rounds[0] = 20;
  jet.rounds[1] = 2;
  jet.rounds[2] = 4;
  // On this aircraft the first steel value is printed as Durability and the second as Armour; on
  // the bunker the same array fills the hull armour line.
  jet.steel[0] = 7;
  jet.steel[1] = 3;
  b.SetUnit(kFighterBomber, jet);

  ObatBuilder::Unit helo{"Scout Helo", 204, kNation, 2, 2, 40, 120};
  helo.ew = 15;
  helo.rangeFinder = 20;
  helo.vision = 40;
  b.SetUnit(kLightHelicopter, helo);

  ObatBuilder::Unit bunker{"Bunker", 0, kNation, 4, 3, 0, 50};
  bunker.weapons[0] = kAtgm;
  bunker.rounds[0] = 6;
  bunker.sabotRounds = 1;
  bunker.heatRounds = 2;
  bunker.steel[0] = 50;
  // Printed as "A3": the 13 stands for advanced ERA of 3, while the plain 5 in era[2] is printed
  // as it is.
  bunker.era[0] = 13;
  bunker.era[2] = 5;
  bunker.vision = 50;
  b.SetUnit(kBunker, bunker);

  ObatBuilder::Unit amphibian{"Swimmer", 23, kNation, 3, 3, 12, 90};
  amphibian.swimSpeed = 4;
  // On this vehicle the code 3 comes out as one VIRSS shot, and no EW line is printed.
  amphibian.ew = 3;
  b.SetUnit(kAmphibian, amphibian);

  ObatBuilder::Unit squad{"Squad", 68, kNation, 9, 1, 6, 30};
  squad.weapons[0] = kRifle;
  squad.ew = 15;
  squad.rangeFinder = 19;
  b.SetUnit(kSquad, squad);

  ObatBuilder::Unit bad{"Bad Weapons", 68, kNation, 9, 1, 6, 30};
  bad.weapons[0] = 252;  // past the 249 weapon slots
  bad.weapons[1] = kRifle;
  b.SetUnit(kBadWeapons, bad);
  return b;
}

struct UnitDataSheetTest : ForcesFixture {
  // Static because the text hook is a plain function with no fixture pointer to go through.
  static inline std::vector<std::pair<std::string, int>> inked;
  // Keeps each text with entry 9 of its colour table, the ink, or -1 when no table is passed.
  static void CaptureInk(const PaneRec*, int, int, const uint8_t* table, const char* text) {
    inked.emplace_back(text, table ? table[9] : -1);
  }
  void SetUp() override {
    ForcesFixture::SetUp();
    SheetOob().WriteTo(folder, kNation);
    ASSERT_NE(LoadOobFile(kNation), nullptr);
    inked.clear();
    // Set after the base SetUp, so that CaptureInk is the hook in force during the test.
    TextState.hook = CaptureInk;
  }
  void TearDown() override {
    // A global setting that would otherwise carry over into the next test.
    TextState.fixedWidth = 0;
    ForcesFixture::TearDown();
  }
  // Draws the sheet afresh and returns its texts in print order. The colours stay in inked, where
  // InkOf looks them up until the next call.
  static std::vector<std::string> Sheet(int slot) {
    inked.clear();
    UnitDataSheet(slot, kNation);
    std::vector<std::string> texts;
    for (auto& [text, colour] : inked) texts.push_back(text);
    return texts;
  }
  // Matches whole strings, with trailing spaces and line ends. "EW" and "EW " are therefore
  // different texts, and an absent list has to name both.
  static bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  // Gives the colour of the first match on the sheet drawn last. A result of -1 means either that
  // the text was not printed or that it had no colour table.
  static int InkOf(const std::string& text) {
    for (auto& [t, colour] : inked)
      if (t == text) return colour;
    return -1;
  }
};

TEST_F(UnitDataSheetTest, LinesByClassAndValues) {
  struct Case {
    int slot;
    std::vector<std::string> shown, absent;
  };
  const Case cases[] = {
      // A fighter-bomber: two numbers on every ammunition line, the bomb's
      // AP penetration of 222 as ":0", durability instead of armour.
      {kFighterBomber,
       {"Weapon            HE  #Guns\n", "30mm Cannon       20    2               AUTOCANNON",
        "500lb Bomb         4    0", " 40:0 ", "Durability", "  7 \n", "Armour", "  3 \n\n"},
       {"Survivability ", "Stabiliser ", "Lift Capacity ", "Armour Hull (Steel)"}},
      // Observer and EW class at once: the EW test comes first.
      {kLightHelicopter,
       {"EW", " 15\n", "Artillery Laser R/F", " 20\n", "TI/GSR", "Stabiliser "},
       {"GPS Arty F/C", "Laser Range Finder"}},
      // A fortification shows the whole armour block with advanced ERA.
      {kBunker,
       {"Weapon            HE   AP  SABOT HEAT   NOTES\n", "Milan              6    0    1     2    ATGM",
        "Armour Hull (Steel)", "  50   0   0 \n", " A3   0   5  \n", " (A=ADVANCED ERA)\n\n", "Survivability ",
        "Range Finder"},
       {"Durability", "Stabiliser "}},
      // The overprinted amphibious pair; CIWS and VIRSS codes on vehicles.
      {kAmphibian,
       {"Speed :         ", "        Amphibious", " 12:  ", "    4\n", "VIRSS Shots", "  1\n", "Lift Capacity "},
       {"Speed", "EW"}},
      // EW 15 on a foot unit that observes nothing prints no EW line.
      {kSquad, {"Speed", "Rifle              0    0    0     0 ", "Range Finder"}, {"EW", "EW ", "GPS Arty F/C"}},
      // A weapon byte past the weapon slots is an empty place.
      {kBadWeapons, {"  -  \n", "Rifle              0    0"}, {}},
  };
  for (const Case& c : cases) {
    const auto texts = Sheet(c.slot);
    for (const std::string& s : c.shown) EXPECT_TRUE(Has(texts, s)) << c.slot << ": " << s;
    for (const std::string& s : c.absent) EXPECT_FALSE(Has(texts, s)) << c.slot << ": " << s;
  }
  // The loop left the last case's sheet in inked, so each unit is drawn again before its colours
  // are read.
  Sheet(kLightHelicopter);
  EXPECT_EQ(InkOf("TI/GSR"), 14);
  Sheet(kBunker);
  EXPECT_EQ(InkOf("TI/GSR"), 13);
  EXPECT_EQ(InkOf("Bunker \n"), 118);
}

TEST_F(UnitDataSheetTest, SlotsOutsideTheColumnDrawNothing) {
  for (int slot : {0, -1, 1000}) EXPECT_TRUE(Sheet(slot).empty()) << slot;
}

TEST_F(UnitDataSheetTest, DrawnOnceAndTheClosingKeyStays) {
  // A key set beforehand must still be there once the sheet has closed, so that the caller can
  // read it.
  InputState.lastKey = 'q';
  inked.clear();
  ShowUnitDataSheet(kBunker, kNation);
  EXPECT_EQ(std::count_if(inked.begin(), inked.end(), [](auto& p) { return p.first == "Bunker \n"; }), 1);
  EXPECT_EQ(InputState.lastKey, 'q');
  EXPECT_EQ(TextState.fixedWidth, 0);
  // Input state is global, so the key is removed before another test can take it for a real one.
  InputState.lastKey = 0;
}

}  // namespace
