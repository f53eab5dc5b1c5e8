// PickBattleLocation: the chain of nation blocks for Europe, the Middle East,
// Israel and Afghanistan, then the rest of the world (world_rules.cpp). Each
// block row names the nations that make it apply and whether it waits for an
// earlier block to have chosen nothing; the block's own rule is a small
// function beside it.
#include "location/location_picker.h"

#include <cstring>

#include "flow/tables.h"
#include "location/battle_location.h"
#include "location/location_rules.h"
#include "terrain/buildings.h"
#include "terrain/generator_state.h"


// The returned -1 is the "nothing chosen yet" result that PickBattleLocation starts from; the
// chain's waiting blocks test for a negative value. AltBuildingStyle, LocNoPaddies and
// LocFallowFields are not touched here, so a caller that needs them cleared does it itself.
int16_t ResetLocationOverrides() {
  RailwayChance = 0;
  LocUrbanisation = 0;
  LocSeasonCode = 0;
  LocFrozenRiver = 0;
  GenArid = 0;
  GenSavannah = 0;
  std::memset(LocationNameOverride, 0, sizeof LocationNameOverride);
  LocRoadsideCode = -1;
  return -1;
}

namespace loc {

// Exactly one of the two ground switches ends up on: arid from April to August, savannah in the
// other months. The season code is 96 all year.
void DrySeasonByMonth(int month) {
  AltBuildingStyle = 0;
  const bool dry = month >= 4 && month <= 8;
  GenArid = dry ? 1 : 0;
  GenSavannah = dry ? 0 : 1;
  LocSeasonCode = 96;
}

// From May to August savannah replaces arid; in other months both switches stay as they were
// found. The building style goes back to 0 in every month.
void SavannahInSummer(int month) {
  AltBuildingStyle = 0;
  if (month >= 5 && month <= 8) {
    GenSavannah = 1;
    GenArid = 0;
  }
}

// Fills in only the date and the two nations. The result and the draws r1 and r2 are not set here,
// unlike in PickBattleLocation.
PickRec PickOfBattleDate() {
  PickRec p;
  p.year = gScenario.Year;
  p.month = gScenario.Month;
  p.a = gScenario.Nation[0];
  p.b = gScenario.Nation[1];
  return p;
}

}  // namespace loc

void SetDrySeasonByMonth() { loc::DrySeasonByMonth(gScenario.Month); }

void SetSavannahInSummer() { loc::SavannahInSummer(gScenario.Month); }

// Walks the list with one draw per entry, and a later hit overwrites an earlier one: hits on 195
// and 190 alone give 190, and no hit leaves 12. The order therefore weights the outcome, with 71
// surviving whenever its own draw succeeds. All six draws are spent each time.
int16_t RandomMiddleEastRegion(bool skipArid) {
  AltBuildingStyle = 1;
  constexpr int16_t kReplacements[] = {33, 195, 32, 190, 192, 71};
  int16_t region = 12;
  for (int16_t r : kReplacements)
    if (loc::Above(66)) region = r;
  // skipArid leaves the switch as it was; it does not turn arid off.
  if (!skipArid) GenArid = 1;
  return region;
}

namespace loc {
namespace {

// The front nations of the Cold War German front; the Warsaw Pact armies
// count only until 1991.
bool FrontNation(const PickRec& p, int nation, Nations leftOut = {}) {
  // leftOut is tested first, so it beats both lists. It lets a block refuse an opponent that
  // another branch or a later block handles.
  if (IsIn(nation, leftOut)) return false;
  if (IsIn(nation, {7, 11, 12, 13, 27, 28, 30, 36, 44})) return true;
  return Within(p, 1, 45, 12, 91) && IsIn(nation, {2, 37, 38, 39, 87});
}

// --- The Netherlands, Jordan, the Warsaw Pact, Italy ---

void NetherlandsRule(PickRec& p, int other) {
  // Region 64 stands unless a draw moves the battle into Germany. An opponent in neither group,
  // such as 44, keeps 64 and gets no urbanisation here.
  p.result = 64;
  RailwayBelow(90, 20);
  if (IsIn(other, {7, 12, 13, 30, 27})) {
    if (Above(33)) {
      p.result = GermanFrontPick(p);
    } else {
      SetUrbanisation(3);
      if (Above(66)) SetUrbanisation(4 + R(4));
    }
  } else if (Within(p, 1, 45, 12, 91)) {
    if (Above(33)) {
      p.result = NorthGermanyPick(p);
    } else if (Above(66)) {
      p.result = 53;
      if (Above(50)) p.result = 38;
      SetPlace(Place("Northern Germany"));
      if (Above(66)) SetUrbanisation(4 + R(4));
    } else {
      SetUrbanisation(3);
      if (Above(50)) SetUrbanisation(4 + R(4));
    }
  }
}

// Each step needs the one before it, so the town comes up only after two draws above 70. When the
// first fails, the caller's place and urbanisation remain.
void JordanVillagesAndTown() {
  if (!Above(70)) return;
  SetUrbanisation(4);
  SetPlace(Place("Jordan (Villages)"));
  if (!Above(70)) return;
  SetUrbanisation(5);
  SetPlace(Place("Jordan (Town)"));
}

void JordanRule(PickRec& p) {
  const bool skipArid = Below(40);
  const int16_t m = RandomMiddleEastRegion(skipArid);
  SetPlace(Place("Jordan"));
  if (Above(70)) {
    SetUrbanisation(4);
    SetPlace(Place("Jordan (Villages)"));
  }
  // Drawn before the branch but used only in its first half, where 71 or more swaps the
  // Middle-East region m for 70. Moving it inside would change the draws that follow on the
  // farmland path.
  const int16_t d = R(99);
  if (Below(71)) {
    p.result = d >= 71 ? 70 : m;
  } else {
    SetSavannah(true);
    SetPlace(Place("Jordan (Farmland)"));
    JordanVillagesAndTown();
    p.result = 38;
  }
}

struct WarsawPactCountry {
  int16_t nation;
  PlaceId name, city, villages, town;
};
constexpr WarsawPactCountry kWarsawPact[] = {
    {36, Place("DDR"), Place("DDR (City)"), Place("DDR (Villages)"), Place("DDR (Town)")},
    {37, Place("Czechoslovakia"), Place("Czechoslovakia (City)"), Place("Czechoslovakia (Villages)"),
     Place("Czechoslovakia (Town)")},
    {51, Place("Slovakia"), Place("Slovakia (City)"), Place("Slovakia (Villages)"), Place("Slovakia (Town)")},
    {38, Place("Hungary"), Place("Hungary (City)"), Place("Hungary (Villages)"), Place("Hungary (Town)")},
    {39, Place("Romania"), Place("Romania (City)"), Place("Romania (Villages)"), Place("Romania (Town)")},
    {87, Place("Bulgaria"), Place("Bulgaria (City)"), Place("Bulgaria (Villages)"), Place("Bulgaria (Town)")},
    {2, Place("Poland"), Place("Poland (City)"), Place("Poland (Villages)"), Place("Poland (Town)")},
};
// Czechoslovakia's places carry the Czech Republic's names from 1985.
constexpr WarsawPactCountry kCzechRepublic = {37, Place("Czech Republic"), Place("Czech Republic (City)"),
                                              Place("Czech Republic (Villages)"), Place("Czech Republic (Town)")};

// The year 999 leaves the span open-ended. The DDR row at the end is only a fallback: RussiaBlock
// passes no nation that the table lacks.
const WarsawPactCountry& WarsawPactCountryOf(const PickRec& p, int other) {
  if (other == 37 && Within(p, 1, 85, 12, 999)) return kCzechRepublic;
  for (const WarsawPactCountry& c : kWarsawPact)
    if (c.nation == other) return c;
  return kWarsawPact[0];
}

// The country's own region before the band of r1.
int16_t WarsawPactBase(const PickRec& p, int other) {
  int16_t base = 51;  // Czechoslovakia and Slovakia
  switch (other) {
    case 36:
      base = 54;
      if (R(99) <= 24) base = 63;
      break;
    case 38:
      if (R(99) <= 24) {
        base = 63;
      } else {
        base = 52;
        if (R(99) <= 39) base = 19;
      }
      break;
    case 39:
      base = 50;
      if (R(100) <= 24) base = 167;
      break;
    case 87:
      base = 113;
      if (R(100) <= 32) base = 167;
      break;
    case 2:
      base = 49;
      if (R(100) <= 24) base = 167;
      // Later than the draw for 167 and therefore stronger: when both succeed, Poland gets 19.
      if (R(99) <= 24) base = 19;
      if (p.month == 1 || p.month == 2) LocFrozenRiver = 1;
      break;
    default:
      break;
  }
  return base;
}

void WarsawPactRule(PickRec& p, int other) {
  RailwayBelow(90, 20);
  const WarsawPactCountry& c = WarsawPactCountryOf(p, other);
  if (Above(94)) {
    SetUrbanisation(6 + R(4));
    SetPlace(c.city);
    p.result = 19;
  } else {
    SetPlace(c.name);
    int16_t region = WarsawPactBase(p, other);
    // The bands of r1 replace the country's own region: 30 or 60 gives 35, 50 gives 127. From 65
    // to 74 only nations 37, 38, 39 and 51 change, to 16, so with r1 = 70 Hungary gets 16 while
    // Poland keeps its base. Above 74 the base stays for all. The last test needs no lower bound
    // because the first two have taken everything up to 64.
    if (p.r1 >= 46 && p.r1 <= 54) {
      region = 127;
    } else if (p.r1 < 46 || (p.r1 >= 55 && p.r1 <= 64)) {
      region = 35;
    } else if (p.r1 <= 74 && IsIn(other, {37, 38, 39, 51})) {
      region = 16;
      if (Below(30)) SetUrbanisation(3);
    }
    p.result = region;
  }
  // The test for 0 protects the city's urbanisation and the 3 set in the band above. It relies on
  // the chain clearing LocUrbanisation before the block runs.
  if (R(99) <= 29 && LocUrbanisation == 0) {
    SetUrbanisation(3);
    if (R(100) <= 69) {
      SetUrbanisation(4);
      SetPlace(c.villages);
      if (R(99) <= 49) {
        SetUrbanisation(5);
        SetPlace(c.town);
      }
    }
  }
}

constexpr MediterraneanNames kItaly = {Place("Italy"),         Place("Northern Italy"), Place("Italy - Villages"),
                                       Place("Italy - Town"),  Place("Italy - Urban"),  221,
                                       224};

void RussiaAgainstItaly(PickRec& p) {
  SavannahInSummer(p.month);
  RailwayBelow(90, 20);
  p.result = MediterraneanChoice(kItaly, true);
}

// Hands over p.r1 instead of kFreshBandDraw, so the band follows the draw made once at the start
// of the pick.
void RussiaAgainstUkraine(PickRec& p) {
  RailwayBelow(90, 20);
  if (p.month == 1 || p.month == 2) LocFrozenRiver = 1;
  constexpr BorderNames kNames = {Place("Ukraine"),        Place("Ukraine (City)"), Place("Ukraine (Villages)"),
                                  Place("Ukraine (Town)"), Place("Russia"),         Place("Russia (City)"),
                                  Place("Russia (Villages)"), Place("Russia (Town)"), Place("Ukraine/Russia Border")};
  BorderBand(p, kNames, p.r1, true);
}

// --- The chain's blocks ---

void GermanyBlock(PickRec& p, int other) {
  // When the opponent is no front nation the result stays negative, which lets a later block with
  // that nation choose. The next blocks work the same way.
  if (FrontNation(p, other)) p.result = GermanFrontPick(p);
}

void BelgiumBlock(PickRec& p, int other) {
  if (FrontNation(p, other, {27, 28})) {
    SetPlace(Place("North Germany"));
    // 0 counts as a choice here, since the waiting blocks look for a result below 0.
    p.result = F(99) >= 67 ? 0 : 9;
  } else if (IsIn(other, {6, 27, 28})) {
    SetPlace(Place("Belgium"));
    p.result = 14;
  }
}

// Leaving out 30 passes a pair of 12 and 30 on to the block for 30 further down, which also has
// the Alberta ranges to offer.
void UsArmyBlock(PickRec& p, int other) {
  if (FrontNation(p, other, {30})) p.result = CentralGermanyPick(p);
}

void BritainBlock(PickRec& p, int other) {
  if (FrontNation(p, other)) p.result = NorthGermanyPick(p);
}

void FranceBlock(PickRec& p, int other) {
  if (FrontNation(p, other)) p.result = FrenchSectorPick(p);
}

void CanadaBlock(PickRec& p, int other) {
  if (FrontNation(p, other)) {
    // The first pick runs even when the second replaces its region, so whatever overrides it sets
    // are still there when NorthGermanyPick starts.
    p.result = CentralGermanyPick(p);
    if (Below(33)) p.result = NorthGermanyPick(p);
  }
  if (IsIn(other, {7, 12, 13, 30, 44}) && Above(70)) {
    SetPlace(Place("Suffield Ranges, Alberta"));
    p.result = 84;
  }
}

void NetherlandsBlock(PickRec& p, int other) {
  if (FrontNation(p, other)) NetherlandsRule(p, other);
}

// Opponent 4 is skipped here and in the next four blocks, because the block for nation 4 runs
// later whatever the result is and ends the chain.
void SyriaBlock(PickRec& p, int other) {
  if (other == 4) return;
  if (other == 9) {
    p.result = -10;  // the Jordan block decides
    return;
  }
  p.result = RandomMiddleEastRegion(false);
  SetPlace(Place("Middle East"));
}

void JordanBlock(PickRec& p, int other) {
  if (other != 4) JordanRule(p);
}

void EgyptBlock(PickRec& p, int other) {
  if (other == 4) return;
  p.result = RandomMiddleEastRegion(true);
  SetPlace(Place("Middle East"));
}

// A ladder from open country to city in which each failed draw stops at the level reached. The
// last draw changes only the name to Gaza Strip and keeps the city's urbanisation.
void PloBlock(PickRec& p, int other) {
  if (other == 4) return;
  p.result = RandomMiddleEastRegion(false);
  SetUrbanisation(3);
  SetPlace(Place("Middle East"));
  if (!Above(20)) return;
  SetUrbanisation(4);
  SetPlace(Place("Middle East (Villages)"));
  if (!Above(20)) return;
  SetUrbanisation(5);
  SetPlace(Place("Middle East (Town)"));
  if (!Above(40)) return;
  SetUrbanisation(6 + R(2));
  SetPlace(Place("Middle East (City)"));
  if (Above(50)) SetPlace(Place("Gaza Strip"));
}

void LebanonBlock(PickRec& p, int other) {
  if (other == 4) return;
  p.result = RandomMiddleEastRegion(false);
  SetPlace(Place("Lebanon"));
  if (!Above(40)) return;
  SetUrbanisation(4);
  SetPlace(Place("Lebanon (Villages)"));
  if (!Above(40)) return;
  SetUrbanisation(5);
  SetPlace(Place("Lebanon (Town)"));
  if (!Above(50)) return;
  // Only the city swaps the Middle-East region for 38; the steps before it keep the region drawn
  // at the start.
  SetArid(true);
  LocSeasonCode = 96;
  SetUrbanisation(6 + R(2));
  SetPlace(Place("Beirut City"));
  p.result = 38;
}

void RussiaBlock(PickRec& p, int other) {
  if (IsIn(other, {2, 36, 37, 38, 39, 51, 87})) WarsawPactRule(p, other);
  else if (other == 34) RussiaAgainstItaly(p);
  else if (other == 79) RussiaAgainstUkraine(p);
  else if (other == 11) p.result = RussiaPick(p);
}

struct IberianNames {
  PlaceId country, town, urban;
  bool summerCode;  // season code 96
};

// Both region draws are taken first, so they are spent on the town path too, where the region is
// 2. In open country d2 is asked before d1: d1 = 70 with d2 = 80 gives 107, d1 = 70 with d2 = 30
// gives 2, and both at 30 give 16.
void IberianRule(PickRec& p, const IberianNames& n) {
  SavannahInSummer(p.month);
  if (n.summerCode) LocSeasonCode = 96;
  SetPlace(n.country);
  const int16_t d1 = R(99);
  const int16_t d2 = R(99);
  if (Below(71)) {
    p.result = d2 >= 61 ? 107 : d1 >= 61 ? 2 : 16;
    return;
  }
  SetUrbanisation(5);
  SetPlace(n.town);
  if (Above(66)) {
    SetUrbanisation(7 + R(3));
    SetPlace(n.urban);
  }
  p.result = 2;
}

void PortugalBlock(PickRec& p, int) {
  IberianRule(p, {Place("Portugal"), Place("Portugal - Town"), Place("Portugal - Urban"), true});
}

void SpainBlock(PickRec& p, int) {
  IberianRule(p, {Place("Spain"), Place("Spain - Town"), Place("Spain - Urban"), false});
}

void DenmarkBlock(PickRec& p, int) {
  SetPlace(Place("Denmark"));
  WinterRule(p, false);
  // The railway's draw also decides between the islands and Jutland.
  const int16_t d = R(99);
  if (d < 20) SetRailwayChance(90);
  // With d = 10 the railway chance is 90 and the region 14, with d = 50 the region is 14 without
  // that chance, and with d = 80 it is 49. A raised chance thus goes only with region 14, unless
  // the city below sets 19.
  p.result = d < 67 ? 14 : 49;
  if (!Above(80)) return;
  SetUrbanisation(4);
  SetPlace(Place("Denmark - Villages"));
  if (!Above(60)) return;
  SetUrbanisation(5);
  SetPlace(Place("Denmark - Town"));
  if (!Above(80)) return;
  SetUrbanisation(7 + R(3));
  SetPlace(Place("Aarhus, Denmark"));
  p.result = 19;
}

// --- Israel ---

void IsraelAgainstJordan(PickRec& p) {
  const bool skipArid = R(99) < 60;
  const int16_t m = RandomMiddleEastRegion(skipArid);
  SetPlace(Place("Jordan"));
  if (Above(70)) {
    SetUrbanisation(4);
    SetPlace(Place("Jordan (Villages)"));
  }
  if (Below(71)) {
    if (Below(71)) {
      p.result = m;
    } else {
      SetUrbanisation(3);
      SetSavannah(true);
      // RandomMiddleEastRegion may have switched arid on above, so the farmland has to switch it
      // off again along with setting savannah.
      SetArid(false);
      LocSeasonCode = 96;
      SetPlace(Place("Jordan (Farmland)"));
      JordanVillagesAndTown();
      p.result = 38;
    }
  } else {
    p.result = 70;
  }
  // Stands last so that it can override any of the outcomes above. The draw is the final condition
  // and is spent only in June 1967.
  if (p.month == 6 && p.year == 67 && Above(66)) {
    SetPlace(Place("Jerusalem"));
    SetUrbanisation(12);
    p.result = 70;
  }
}

void IsraelAgainstLebanon(PickRec& p) {
  SetPlace(Place("Lebanon"));
  const int16_t m = RandomMiddleEastRegion(false);
  if (Below(61)) {
    if (Below(71)) {
      p.result = m;
    } else {
      SetUrbanisation(1);
      SetSavannah(true);
      SetArid(false);
      LocSeasonCode = 96;
      SetPlace(Place("Lebanon (Farmland)"));
      p.result = 38;
    }
    return;
  }
  SetArid(true);
  LocSeasonCode = 96;
  SetUrbanisation(4);
  SetPlace(Place("Lebanon (Villages)"));
  p.result = 38;
  // Stopping here keeps the villages. Otherwise one more draw chooses between Beirut at 61 or more
  // and a town below that, both still in region 38.
  if (Below(61)) return;
  if (R(99) >= 61) {
    SetUrbanisation(8 + R(2));
    SetPlace(Place("Beirut"));
  } else {
    SetUrbanisation(5);
    SetPlace(Place("Lebanon (Town)"));
  }
}

void IsraelAgainstPalestinians(PickRec& p) {
  p.result = RandomMiddleEastRegion(false);
  const bool gaza = R(99) < 51;
  SetPlace(gaza ? Place("Gaza Strip") : Place("West Bank"));
  const int16_t a = R(99);
  // A draw above 40 starts the climb through villages and town to a named city; stopping on the
  // way keeps Gaza Strip or West Bank as the place. With 40 or less, a second draw may turn the
  // ground into farmland, which replaces the region and the place.
  if (a > 40) {
    SetUrbanisation(4);
    if (!Above(40)) return;
    SetUrbanisation(5);
    if (!Above(40)) return;
    SetUrbanisation(6 + R(3));
    constexpr PlaceId kGaza[] = {Place("Gaza"), Place("Rafah"), Place("Khan Yunis")};
    constexpr PlaceId kWestBank[] = {Place("Nablus"), Place("Ramallah"), Place("Hebron"), Place("Jenin")};
    const PlaceId* cities = gaza ? kGaza : kWestBank;
    // Must match the lengths of the two arrays, since the pointer above no longer carries them.
    const int count = gaza ? 3 : 4;
    SetPlace(cities[0]);
    // The first city is the default and a later hit overwrites an earlier one: on the West Bank,
    // hits for Ramallah and Hebron alone give Hebron.
    for (int i = 1; i < count; ++i)
      if (Above(33)) SetPlace(cities[i]);
  } else if (R(90) > 66) {
    SetUrbanisation(3);
    SetSavannah(true);
    SetArid(false);
    LocSeasonCode = 96;
    SetPlace(Place("Israel (Farmland)"));
    p.result = 38;
  }
}

void IsraelRule(PickRec& p) {
  ResetWithResult(p);
  AltBuildingStyle = 1;
  SetUrbanisation(0);
  const int other = Other(p, {4});
  if (other == 1) {
    SetPlace(Place("Sinai"));
    p.result = RandomMiddleEastRegion(true);
  } else if (other == 3 || other == 17) {
    SetPlace(Place("Golan"));
    p.result = RandomMiddleEastRegion(false);
    if (R(99) >= 71) {
      SetPlace(Place("Golan Heights"));
      p.result = 59;
      if (R(99) >= 51) p.result = 72;
    }
  } else if (other == 9) {
    IsraelAgainstJordan(p);
  } else if (other == 68) {
    IsraelAgainstLebanon(p);
  } else if (other == 8 || other == 4) {
    IsraelAgainstPalestinians(p);
  } else if (other == 90) {
    LocNoPaddies = 1;
    SetSavannah(true);
    SetArid(false);
    // Undoes the style 1 set at the top of the rule for the Middle East.
    AltBuildingStyle = 0;
    LocSeasonCode = 96;
    SetUrbanisation(5);
    SetPlace(Place("Entebbe, Uganda"));
    p.result = 77;
  }
  // A negative result means that no branch above took the opponent, so it gets a general
  // Middle-East region.
  if (p.result >= 0) return;
  p.result = RandomMiddleEastRegion(false);
  SetPlace(Place("Middle East"));
}

void IsraelBlock(PickRec& p, int) { IsraelRule(p); }

void AfghanistanBlock(PickRec& p, int) { AfghanistanRule(p); }

void RestOfWorldBlock(PickRec& p, int) { WorldRules(p); }

void BalkansBlock(PickRec& p, int) {
  p.result = BalkansPick(p);
  WinterRule(p, false);
}

// --- The chain ---

enum class Runs : uint8_t {
  kWhileNegative,  // only while no block has chosen yet
  kAlways,
  kFirstPlayerAlways,  // always when the block's nation is player 1
};

// One step of the chain. The loop in PickBattleLocation follows the order of the rows, and a row's
// clearing and building style take effect just before its apply function runs.
struct ChainBlock {
  int8_t number;
  NationSet nations;  // the pair has one of these
  bool noneOf;        // ... or, inverted, none of them
  Runs runs;
  bool clearsUrbanisation;
  int8_t buildingStyle;  // set first; -1 leaves it
  bool returns;
  void (*apply)(PickRec& p, int other);
};

// Order matters: for a pair matching several waiting rows, the first to produce a region of 0 or
// more shuts out the others. Rows 15 and 16 ignore an earlier choice and overwrite it. Rows 19 and
// 20 test the same four nations in opposite senses, so a pair that gets that far matches exactly
// one of them. Row 19 also runs when a region is already chosen, so WorldRules can receive a
// result that is set.
constexpr ChainBlock kChain[] = {
    {1, {44}, false, Runs::kWhileNegative, true, 0, false, GermanyBlock},
    {2, {27}, false, Runs::kFirstPlayerAlways, true, 0, false, BelgiumBlock},
    {3, {12}, false, Runs::kWhileNegative, true, 0, false, UsArmyBlock},
    {4, {7}, false, Runs::kWhileNegative, true, 0, false, BritainBlock},
    {5, {6}, false, Runs::kWhileNegative, true, 0, false, FranceBlock},
    {6, {30}, false, Runs::kWhileNegative, true, 0, false, CanadaBlock},
    {7, {28}, false, Runs::kWhileNegative, true, 0, false, NetherlandsBlock},
    {8, {3}, false, Runs::kWhileNegative, true, 1, false, SyriaBlock},
    {9, {9}, false, Runs::kWhileNegative, true, 1, false, JordanBlock},
    {10, {1}, false, Runs::kWhileNegative, true, 1, false, EgyptBlock},
    {11, {8}, false, Runs::kWhileNegative, true, 1, false, PloBlock},
    {12, {68}, false, Runs::kWhileNegative, true, 1, false, LebanonBlock},
    {13, {11}, false, Runs::kWhileNegative, true, -1, false, RussiaBlock},
    {14, {73}, false, Runs::kWhileNegative, true, -1, false, PortugalBlock},
    {15, {33}, false, Runs::kAlways, false, -1, false, SpainBlock},
    {16, {35}, false, Runs::kAlways, false, -1, false, DenmarkBlock},
    {17, {4}, false, Runs::kAlways, false, -1, true, IsraelBlock},
    {18, {22, 26}, false, Runs::kAlways, false, -1, true, AfghanistanBlock},
    {19, {41, 57, 60, 55}, true, Runs::kAlways, false, -1, true, RestOfWorldBlock},
    {20, {41, 57, 60, 55}, false, Runs::kAlways, false, -1, true, BalkansBlock},
};

bool BlockApplies(const ChainBlock& block, const PickRec& p) {
  const bool has = block.nations.Has(p.a) || block.nations.Has(p.b);
  // One comparison serves both senses: a normal row is refused when neither nation is in its set,
  // an inverted one when either is.
  if (has == block.noneOf) return false;
  switch (block.runs) {
    case Runs::kWhileNegative: return p.result < 0;
    // With 27 as player 1 against 44, the Germany block may already have chosen, yet the Belgium
    // block still runs and replaces the region. With the sides swapped it runs only if the result
    // is still negative.
    case Runs::kFirstPlayerAlways: return p.result < 0 || block.nations.Has(p.a);
    default: return true;
  }
}

// If both nations are in the set, the second one is returned; for the inverted row, where neither
// is, the first.
int16_t OtherOf(const PickRec& p, const NationSet& own) { return own.Has(p.a) ? p.b : p.a; }

}  // namespace

// --- Pieces the rest-of-world rules share ---

void BorderBand(PickRec& p, const BorderNames& n, int a, bool bandNames) {
  // Without a second country the lambda stops before R(100), so such borders spend no draws on it.
  const bool second = n.second != kNoPlace;
  auto secondChance = [second](int below) { return second && R(100) < below; };
  if (R(99) >= 95) {
    SetUrbanisation(6 + R(4));
    SetPlace(n.firstCity);
    if (secondChance(40)) SetPlace(n.secondCity);
    p.result = 19;
  } else {
    enum NameKind : uint8_t { kNone, kNames, kBorder, kSecondOnly };
    struct Band {
      int8_t last;  // bands end at this value of a
      int16_t region;
      NameKind names;
    };
    // Bands are searched in order and include their last value: a = 45 gives region 8 with the
    // border's name, a = 75 gives 220 and no name. The final 127 ends the search, so a must not be
    // larger than that.
    constexpr Band kBands[] = {{10, 127, kNames},  {19, 47, kNone},   {29, 127, kNames},  {39, 35, kNames},
                               {49, 8, kBorder},    {59, 36, kNames},  {69, 223, kNames},  {74, 167, kSecondOnly},
                               {79, 220, kNone},    {127, 19, kNone}};
    // The band is drawn only here, after the city has been ruled out; a caller's own value is used
    // as it is.
    if (a == kFreshBandDraw) a = R(99);
    const Band* band = &kBands[0];
    while (a > band->last) ++band;
    // Applies even when bandNames is false, and since the urbanisation is then no longer 0, the
    // villages and town below are ruled out.
    if (band->names == kBorder) SetUrbanisation(3);
    if (bandNames) {
      if (band->names == kNames) SetPlace(n.first);
      // In the kSecondOnly band a failed chance sets no name, so the place stays whatever the
      // caller had.
      if ((band->names == kNames || band->names == kSecondOnly) && secondChance(40)) SetPlace(n.second);
      if (band->names == kBorder) SetPlace(n.border);
    }
    p.result = band->region;
  }
  if (R(99) <= 29 && LocUrbanisation == 0) {
    SetUrbanisation(3);
    if (R(100) <= 69) {
      SetUrbanisation(4);
      SetPlace(n.firstVillages);
      if (secondChance(40)) SetPlace(n.secondVillages);
      if (R(99) <= 49) {
        SetUrbanisation(5);
        SetPlace(n.firstTown);
        if (secondChance(40)) SetPlace(n.secondTown);
      }
    }
  }
}

// regionDrawLate changes when the village and town regions are drawn, not how they are chosen.
// When false, the draw is taken before the test and spent even if the search moves on; when true,
// it is taken only where it is used. Switching it for a country would shift the draws after it.
int16_t MediterraneanChoice(const MediterraneanNames& c, bool regionDrawLate) {
  const int16_t a = R(99);
  SetPlace(c.country);
  int16_t base = 239;
  if (Below(81)) {
    base = a < 81 ? c.farmland : c.otherFarmland;
  } else {
    SetPlace(c.hills);
  }
  // Most of the choice ends here, with the country's or the hills' name and no urbanisation set;
  // only the built-up places go on.
  if (Below(81)) return base;
  SetUrbanisation(4);
  int16_t b = regionDrawLate ? 0 : R(99);
  SetPlace(c.villages);
  if (Below(61)) {
    if (regionDrawLate) b = R(99);
    // These regions are fixed for every country, unlike the farmland pair above, which comes from
    // the names record.
    return b < 51 ? 221 : 224;
  }
  SetUrbanisation(5);
  int16_t t = regionDrawLate ? 0 : R(99);
  SetPlace(c.town);
  if (Below(61)) {
    if (regionDrawLate) t = R(99);
    return t < 41 ? 19 : 221;
  }
  SetUrbanisation(6 + R(3));
  SetPlace(c.urban);
  return 19;
}

}  // namespace loc

// Clears the overrides, draws the shared values and walks the chain, where each block that applies
// may replace p.result and write the Loc and Gen settings. The region is returned, while the rest
// of the outcome stays in those globals until the next call.
int16_t PickBattleLocation(int16_t year, int16_t month, int16_t nationA, int16_t nationB) {
  using namespace loc;
  PickRec p;
  p.year = year;
  p.month = month;
  p.a = nationA;
  p.b = nationB;
  p.result = ResetLocationOverrides();
  RailwayChance = 0;
  LocUrbanisation = 0;
  // Not covered by ResetLocationOverrides, as are LocFallowFields and AltBuildingStyle below, so
  // without these lines a previous pick would leak into this one.
  LocNoPaddies = 0;
  LocSeasonCode = 0;
  LocFallowFields = 0;
  GenArid = 0;
  LocFrozenRiver = 0;
  GenSavannah = 0;
  AltBuildingStyle = 0;
  // Both are drawn before any block is tested, so the number of draws spent here doesn't depend on
  // the nations, and blocks that read r1 share one value.
  p.r1 = F(100);
  p.r2 = F(100);
  for (const ChainBlock& block : kChain) {
    if (!BlockApplies(block, p)) continue;
    // Removes what an earlier block that applied may have left, which matters to rules that add
    // villages only while the urbanisation is 0.
    if (block.clearsUrbanisation) SetUrbanisation(0);
    if (block.buildingStyle >= 0) AltBuildingStyle = block.buildingStyle;
    block.apply(p, OtherOf(p, block.nations));
    // Ends the walk whatever the block's result, so the rows for nation 4 and for 22 and 26 keep
    // the rest-of-world rules from running.
    if (block.returns) break;
  }
  return p.result;
}
