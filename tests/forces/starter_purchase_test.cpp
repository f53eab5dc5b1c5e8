// The starter orders of battle through the game's own purchase engine:
// every formation template of every starter nation, at every year it is
// offered, expands into a whole list of types in service that year.
#include <filesystem>

#include "datakit/starter_oobs.h"
#include "forces/purchase_engine.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "forces_fixture.h"
#include "oobfiles/obat_image.h"

namespace {

struct StarterPurchase : ForcesFixture {
  void SetUp() override {
    ForcesFixture::SetUp();
    namespace fs = std::filesystem;
    const fs::path from = fs::path(VARN_STARTER_TEMPLATE) / "game data/oobs";
    for (int nation : kStarterNations)
      fs::copy_file(from / ObatFileName(nation), folder.path() / "game data/oobs" / ObatFileName(nation),
                    fs::copy_options::overwrite_existing);
    ForgetLoadedOob();
    OobFolder = "game data/oobs";
    SeedRandom(31);
  }
};

TEST_F(StarterPurchase, EveryTemplateBuysWholeWithTypesInServiceEveryYear) {
  for (int nation : kStarterNations) {
    gScenario.Nation[0] = static_cast<uint8_t>(nation);
    ForgetLoadedOob();
    CurrentOob = static_cast<uint16_t>(nation);
    ASSERT_EQ(LoadObat(nation), 0);  // the editor's tables, to read each type's years
    int offered = 0;
    for (int year = 46; year <= 120; ++year) {
      gScenario.Year = static_cast<uint8_t>(year);
      gScenario.Month = 6;
      for (int f = 1; f < kObatFormationSlots; ++f) {
        if (OobFormations[f].name.empty() || !FormationAvailableAtDate(f)) continue;
        ++offered;
        BuildFormationBuyList(f, 0);
        for (const FormationBuyEntry& e : FormationBuyList) {
          if (e.templ == 0) continue;  // past the list's end
          const std::string what = std::to_string(nation) + " " + OobFormations[f].name + " in " +
                                   std::to_string(1900 + year);
          ASSERT_GT(e.unit, 0) << what << ": an entry found no type in service";
          const OobUnitRec& u = OobUnits[e.unit];
          EXPECT_EQ(u.nation, nation) << what;
          EXPECT_LE(u.firstYear, year) << what << " buys " << u.name;
          EXPECT_GE(u.lastYear, year) << what << " buys " << u.name;
        }
      }
    }
    EXPECT_GT(offered, 1000) << nation;
  }
}

// Each starter type moves as its kind of vehicle once the game has made a
// unit of it: a truck on wheels, a tank on tracks, a squad on foot.
TEST_F(StarterPurchase, TypesMoveAsTheirClass) {
  struct { int unitClass, locomotion; } const kCases[] = {
      {1, 0}, {11, 2}, {12, 3}, {23, 2}, {26, 1}, {27, 1}, {41, 4}, {42, 5}, {44, 7}, {203, 7}, {205, 7},
  };
  for (int nation : kStarterNations) {
    gScenario.Nation[0] = static_cast<uint8_t>(nation);
    ForgetLoadedOob();
    CurrentOob = static_cast<uint16_t>(nation);
    ASSERT_EQ(LoadObat(nation), 0);
    for (int slot = 1; slot < kObatUnitSlots; ++slot) {
      const OobUnitRec& type = OobUnits[slot];
      if (type.name.empty()) continue;
      for (const auto& c : kCases) {
        if (type.unitClass != c.unitClass) continue;
        ASSERT_GT(CreateUnit(0, slot, 0, false), 0) << nation << " " << type.name;
        EXPECT_EQ(gUnit[0].moveClass, c.locomotion) << nation << " " << type.name;
        RemoveUnit(0);
      }
    }
  }
}

}  // namespace
