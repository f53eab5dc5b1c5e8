// Landing craft for a side assaulting a beach: which craft types the order of
// battle gives at the battle date, who gets a small and who a large craft,
// and what happens when there is nothing to build craft from.
#include <gtest/gtest.h>

#include "../forces/forces_fixture.h"
#include "ai/landing_craft.h"
#include "movement/passengers.h"

namespace {

enum CraftSlot {
  kOldAmphibian = 101,    // class 34, 1946..1970
  kNewAmphibian = 102,    // class 34, 1971..2020
  kSilentAmphibian = 103, // class 34 in service whose radio value ends in 3
  kBarge = 110,           // class 41, lift 250
  kSmallBarge = 111,      // class 41, lift 230: no large craft
};

void AddCraft(ObatBuilder& b, int slot, int unitClass, int lift, int swim, int firstYear, int lastYear, int radio) {
  namespace U = ObatUnitColumns;
  ObatBuilder::Unit craft{"Craft", unitClass, 12, 3, 3, 4, 20};
  craft.lift = lift;
  craft.swimSpeed = swim;
  craft.radio = radio;
  b.SetUnit(slot, craft);
  b.Byte(U::kFirstYear, slot, firstYear);
  b.Byte(U::kLastYear, slot, lastYear);
  b.Byte(U::kFirstMonth, slot, 1);
  b.Byte(U::kLastMonth, slot, 12);
}

struct LandingCraft : ForcesFixture {
  void SetUp() override {
    ForcesFixture::SetUp();
    gBeach = 1;
    gScenario.Mission[0] = 0;
  }
  void WriteOob(bool withAmphibians, bool withBarge) {
    ObatBuilder b = UsArmyOob();
    if (withAmphibians) {
      AddCraft(b, kOldAmphibian, 34, 20, 5, 46, 70, 50);
      AddCraft(b, kNewAmphibian, 34, 20, 5, 71, 120, 50);
      AddCraft(b, kSilentAmphibian, 34, 20, 5, 46, 120, 23);
    }
    if (withBarge) AddCraft(b, kBarge, 41, 250, 4, 46, 120, 40);
    AddCraft(b, kSmallBarge, 41, 230, 4, 46, 120, 40);
    b.WriteTo(folder, 12);
    ForgetLoadedOob();
  }
  // A unit of side 0 alone in its formation.
  static int Lone(int slot, int formation) {
    const int u = NewUnit(slot);
    gUnit[u].formation = static_cast<uint16_t>(formation);
    return u;
  }
  // The slot of the craft the unit rides in, -1 for none; passengers chain
  // one behind the other, so the craft is the outermost carrier.
  static int CarrierSlot(int unit) {
    const int c = OutermostCarrier(unit);
    return c != unit ? gUnit[c].oobSlot : -1;
  }
};

TEST_F(LandingCraft, TheNewestAmphibianInServiceAtTheBattleDateCarriesFootUnits) {
  WriteOob(true, true);
  for (const auto& [year, expected] : {std::pair{60, kOldAmphibian}, std::pair{80, kNewAmphibian}}) {
    SCOPED_TRACE(year);
    for (int r = 0; r < kUnitRows; ++r)
      if (gUnit[r].inPlay) RemoveUnit(r);
    gScenario.Year = static_cast<uint8_t>(year);
    const int squad = Lone(kSquadSlot, 3);
    LandingCraftOffer(0);
    EXPECT_EQ(CarrierSlot(squad), expected) << "the one whose radio value ends in 3 is passed over";
    const int craft = gUnit[squad].carrier;
    ASSERT_GE(craft, 0);
    EXPECT_EQ(+gUnit[craft].formation, 3);
    EXPECT_EQ(gUnit[craft].place, gUnit[squad].place + 60);
    EXPECT_EQ(gUnit[craft].core, 0);
  }
}

TEST_F(LandingCraft, TwentyLightUnitsGetSmallCraftTheRestAndHeavyUnitsLargeOnes) {
  WriteOob(true, true);
  int squads[25];
  for (int i = 0; i < 25; ++i) squads[i] = Lone(kSquadSlot, i);
  const int tank = Lone(kMbtSlot, 30);
  LandingCraftOffer(0);
  for (int i = 0; i < 25; ++i) EXPECT_EQ(CarrierSlot(squads[i]), i < 20 ? kNewAmphibian : kBarge) << i;
  EXPECT_EQ(CarrierSlot(tank), kBarge);
}

TEST_F(LandingCraft, ASmallCraftTakesOnlyTheLightUnitsOfItsFormation) {
  WriteOob(true, true);
  const int squad = Lone(kSquadSlot, 4);
  const int gun = Lone(kGunSlot, 4);
  const int second = Lone(kSquadSlot, 4);
  LandingCraftOffer(0);
  EXPECT_EQ(CarrierSlot(squad), kNewAmphibian);
  EXPECT_EQ(OutermostCarrier(second), OutermostCarrier(squad)) << "the next light unit rides along";
  EXPECT_EQ(CarrierSlot(gun), kBarge) << "the gun waits for a large craft of its own";
}

TEST_F(LandingCraft, WithoutALargeTypeHeavyUnitsStayAshoreReadyAndFacingTheEnemy) {
  WriteOob(false, false);
  const int tank = Lone(kMbtSlot, 2);
  gUnit[tank].status = kStatusPinned;
  gScenario.HomeEdge[0] = 1;
  const int squad = Lone(kSquadSlot, 3);
  LandingCraftOffer(0);
  EXPECT_EQ(+gUnit[tank].carrier, -1);
  EXPECT_EQ(gUnit[tank].status, kStatusReady);
  EXPECT_EQ(+gLoc[tank].direction1, 3);
  EXPECT_EQ(CarrierSlot(squad), kSmallBarge) << "no amphibian: a barge above 12 is the small type";
}

// A nation whose order of battle cannot be read builds no craft from a type
// image left over from another nation.
TEST_F(LandingCraft, NoOrderOfBattleNoCraftAndNoOfferOffTheBeachOrTheAssault) {
  WriteOob(true, true);
  ASSERT_NE(LoadOobFile(12), nullptr);
  const int squad = Lone(kSquadSlot, 3);
  const int before = RecountUnits(0);
  gScenario.Nation[0] = 13;
  LandingCraftOffer(0);
  EXPECT_EQ(RecountUnits(0), before);
  EXPECT_EQ(+gUnit[squad].carrier, -1);

  gScenario.Nation[0] = 12;
  for (const auto& [mission, beach] : {std::pair{1, 1}, std::pair{0, 0}}) {
    gScenario.Mission[0] = static_cast<uint8_t>(mission);
    gBeach = static_cast<uint8_t>(beach);
    LandingCraftOffer(0);
    EXPECT_EQ(RecountUnits(0), before);
  }
}

}  // namespace
