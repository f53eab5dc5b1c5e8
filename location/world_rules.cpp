// The rest-of-world rules 1 to 14 of the battle location: Norway, Iran,
// Somalia, Chechnya, Latin America, the Red nation, Sweden, Indochina,
// Thailand, Africa south of the Sahara, Korea, Austria, Switzerland and China.
// The table of all 38 rules and their driver are in closing_rules.cpp.
#include "location/location_picker.h"
#include "location/location_rules.h"
#include "location/world_rules.h"
#include "terrain/buildings.h"
#include "terrain/generator_state.h"

namespace loc {
namespace {

// Shared by the South American members of rule 5, which hand it to SettlementLadder.
constexpr SettlementNames kSouthAmerica = {Place("South America - Villages"), Place("South America - Town"),
                                           Place("South America - Urban")};
constexpr SettlementNames kCentralAmerica = {Place("Central America - Villages"), Place("Central America - Town"),
                                             Place("Central America - Urban")};
// Used twice: by Cuba's African choice in rule 5 and by three rows of kAfrica in rule 10, so a
// change here shows in both.
constexpr SettlementNames kSouthernAfrica = {Place("Southern Africa - Villages"), Place("Southern Africa - Town"),
                                             Place("Southern Africa - Urban")};

bool MayOrJune(const PickRec& p) { return p.month == 5 || p.month == 6; }

// Up into the Andes, with winter in May and June when above t.
int16_t AndesMountains(const PickRec& p, int t) {
  // Callers run this last. It wipes the urbanisation and the name that a settlement ladder may
  // already have set, so a mountain battle never keeps a town's label.
  SetUrbanisation(0);
  SetPlace(Place("Andes Mountains"));
  // The draw against t is taken in May and June only; in other months the season code stays as it
  // was.
  if (MayOrJune(p) && Above(t)) LocSeasonCode = 2;
  return 239;
}

// 65, 78 or 77, and 77, 78 or 65: two draws that choose the landscape.
int16_t TwoDrawRegion(int16_t first, int16_t second, int16_t third) {
  // The second draw is taken only when the first one misses, so this uses up one or two random
  // numbers.
  if (Below(51)) return first;
  if (Below(51)) return second;
  return third;
}

// --- 1 to 4 ---

void Norway(PickRec& p, int16_t) {
  SetUrbanisation(0);
  AltBuildingStyle = 0;
  WinterRule(p, true);
  p.result = 7;
}

void Iran(PickRec& p, int16_t other) {
  AltBuildingStyle = 1;
  // Against nation 17 only the building style changes; the result and the overrides stay as they
  // were before this rule.
  if (other == 17) return;
  ResetLocationOverrides();
  RailwayBelow(60, 10);
  SetUrbanisation(0);
  // The Middle East region is the default for open country. It stands unless the northern draw
  // replaces it with 59: a draw of 80 keeps it, 81 turns the battle into Northern Iran.
  p.result = RandomMiddleEastRegion(false);
  SetPlace(Place("Iran"));
  if (Below(71)) {
    if (R(99) >= 81) {
      SetPlace(Place("Northern Iran"));
      p.result = 59;
    }
    return;
  }
  SetUrbanisation(5);
  SetPlace(Place("Iran - Town"));
  p.result = 192;
  if (R(99) >= 67) {
    // Drawn ahead of the R(3) for the urbanisation. Swapping the two would hand each choice the
    // other's random number.
    const int16_t d = R(99);
    SetUrbanisation(7 + R(3));
    SetPlace(Place("Iran - Urban"));
    p.result = d < 51 ? 192 : 71;
  }
}

void Somalia(PickRec& p, int16_t other) {
  ResetLocationOverrides();
  AltBuildingStyle = 1;
  SetUrbanisation(0);
  SetRailwayChance(0);
  // A ladder holds its base region, then pairs of threshold and region, then the number of pairs.
  // That last number must be kept in step when a pair is added or removed.
  p.result = RollLadder({196, {{71, 159}, {51, 161}, {71, 145}}, 3});
  SetPlace(Place("Somalia"));
  if (other == 78) {
    if (Above(50)) SetPlace(Place("Eritrea"));
    if (Above(90)) {
      SetUrbanisation(4);
      SetPlace(R(99) < 51 ? Place("Somalia - Villages") : Place("Eritrea - Villages"));
    }
  } else if (Above(50)) {
    SetUrbanisation(7 + R(3));
    SetPlace(Place("Mogadishu"));
    // The city has a fixed region, so the landscape from the ladder is dropped here.
    p.result = 192;
  }
}

void Chechnya(PickRec& p, int16_t) {
  // Rule 5 comes after this one in kOpeningRules and would reset the result for a pair that also
  // holds a Latin American nation. This flag makes LatinAmerica return at once.
  p.skipLatinAmerica = true;
  ResetLocationOverrides();
  SetArid(false);
  AltBuildingStyle = 0;
  SetUrbanisation(0);
  SetRailwayChance(0);
  if (Below(51)) {
    p.result = 156;
  } else {
    SetPlace(Place("Chechenya"));
    p.result = R(99) < 51 ? 44 : BalkansPick(p);
  }
  WinterRule(p, true);
  // When this draw fails, the landscape chosen above stands and p.done is left alone. Only the
  // city and settlement choices below mark the pick as done.
  if (!Above(50)) return;
  p.done = true;
  if (Above(60)) {
    SetPlace(Place("Grozny"));
    if (R(99) < 70) SetRailwayChance(60);
    p.result = 43;
    return;
  }
  SetUrbanisation(4);
  SetPlace(Place("Chechenya - Villages"));
  if (Above(60)) {
    SetUrbanisation(5);
    SetPlace(Place("Chechenya - Town"));
  }
  p.result = 156;
}

// --- 5: Latin America, one member after the other ---

void GreenOrRiverPlate(PickRec& p, int16_t) {
  // The landscape is chosen before the ladder, whose return value is ignored, so a town or city
  // here keeps the region of the open country around it.
  p.result = TwoDrawRegion(65, 78, 77);
  SetPlace(Place("South America"));
  SettlementLadder(50, 50, 50, kSouthAmerica);
}

void Falklands(PickRec& p) {
  SetUrbanisation(0);
  LocFallowFields = 1;
  SetRailwayChance(0);
  // Two stages: this draw decides between open country, 240 or rarely 242, and the named hills of
  // region 241 further down. In open country only draws of 96 and above give 242.
  if (Below(81)) {
    if (R(99) < 96) {
      p.result = 240;
      if (Above(90)) {
        SetUrbanisation(1);
        SetPlace(Place("Darwin/Goose Green"));
      }
    } else {
      p.result = 242;
    }
    return;
  }
  p.result = 241;
  const int16_t d = R(99);
  constexpr PlaceId kHills[] = {Place("Mount Tumbledown"), Place("Two Sisters"), Place("Mount Longdon"),
                                Place("Wireless Ridge"), Place("Mount Harriet")};
  // Each hill covers twenty values: 0 to 19 is Mount Tumbledown, 45 gives index 2, Mount Longdon,
  // and 80 to 99 is Mount Harriet. A draw of 100 or more would read past the five names.
  SetPlace(kHills[d / 20]);
}

// Against nation 7 the battle moves to the Falklands and none of the mainland draws are taken.
// Otherwise the lowland region is drawn first and the settlements next. The rare Andes outcome
// comes last, because it must undo both the settlement's name and its urbanisation.
void Argentina(PickRec& p, int16_t other) {
  if (other == 7) {
    Falklands(p);
    return;
  }
  const int16_t base = TwoDrawRegion(77, 78, 65);
  SetPlace(Place("South America"));
  SettlementLadder(50, 50, 50, kSouthAmerica, true);
  p.result = Below(96) ? base : AndesMountains(p, 33);
}

void Brazil(PickRec& p, int16_t) {
  // No country name is set first: LatinAmerica has just cleared the name, and in this member only
  // the ladder is given names to use.
  SettlementLadder(50, 50, 50, kSouthAmerica, true);
  p.result = 65;
}

void Ecuador(PickRec& p, int16_t other) {
  RailwayBelow(60, 10);
  SetPlace(Place("Central America"));
  // The border region is settled before the ladder and returns early, so urbanisation 2 and region
  // 87 are not overwritten by a village or town. The draw is taken only against nation 85.
  if (other == 85 && Above(60)) {
    SetPlace(Place("Cenepa Region"));
    SetUrbanisation(2);
    p.result = 87;
    return;
  }
  SettlementLadder(50, 50, 50, kCentralAmerica);
  p.result = 65;
}

void ElSalvador(PickRec& p, int16_t) {
  RailwayBelow(60, 10);
  SetPlace(Place("Central America - Villages"));
  SettlementLadder(50, 50, 50, kCentralAmerica);
  p.result = 65;
}

void Nicaragua(PickRec& p, int16_t) {
  SetPlace(Place("Central America"));
  SettlementLadder(50, 50, 50, kCentralAmerica, true);
  p.result = 65;
}

void Chile(PickRec& p, int16_t other) {
  LocRoadsideCode = 255;
  // Both landscape draws are taken before the settlement ladder and the Andes test, so they are
  // used up even when the mountains win and their values are discarded.
  const int16_t d1 = R(99);
  const int16_t d2 = R(99);
  SetPlace(Place("South America"));
  SettlementLadder(50, 50, 50, kSouthAmerica, true);
  // Against nation 45 the mountains get a second chance: if the first draw fails, another one with
  // the lower bar of 60 is taken. Other opponents have the first draw only.
  if (Above(85) || (other == 45 && Above(60))) {
    p.result = AndesMountains(p, 66);
    return;
  }
  const int16_t draws[] = {d1, d2};
  p.result = LadderRegion({183, {{67, 152}, {67, 66}}, 2}, draws);
  // Patagonia replaces the name, urbanisation and region that the ladders above have chosen, so it
  // has to stay last. Season code 96 is its default, and 2 may replace it in May or June.
  if (other == 45 && Above(66)) {
    SetPlace(Place("Patagonia"));
    SetRailwayChance(1);
    SetUrbanisation(2);
    LocSeasonCode = 96;
    if (MayOrJune(p) && Above(66)) LocSeasonCode = 2;
    p.result = 38;
  }
}

void Peru(PickRec& p, int16_t other) {
  // Drawn before the border region is tested, so a battle in the Cenepa Region uses up these draws
  // without using their result.
  const int16_t base = TwoDrawRegion(77, 78, 65);
  SetPlace(Place("South America"));
  if (other == 82 && Above(60)) {
    SetUrbanisation(3);
    SetPlace(Place("Cenepa Region"));
    p.result = 4;
    return;
  }
  SettlementLadder(50, 50, 50, kSouthAmerica, true);
  p.result = Below(91) ? base : AndesMountains(p, 33);
}

void CubaInAfrica(PickRec& p) {
  SetPlace(Place("Southern Africa"));
  DrySeasonByMonth(p.month);
  RailwayBelow(60, 10);
  // Set after DrySeasonByMonth, so that 96 is the season code that stands whatever the month.
  // NamibDesert puts it back to 0 if the desert is chosen below.
  LocSeasonCode = 96;
  // Drawn ahead of the settlement ladder but read after it; the ladder's own draws fall in
  // between.
  const int16_t a = R(99);
  SettlementLadder(80, 70, 75, kSouthernAfrica);
  if (Below(66)) {
    p.result = a < 51 ? 77 : 78;
    return;
  }
  p.result = NamibDesert(61);
}

void Cuba(PickRec& p, int16_t other) {
  // These are the same three nations for which rule 10 returns early when 49 is in the pair. The
  // two lists must agree, or Africa would reset the choice made here.
  if (IsIn(other, {52, 75, 86})) {
    CubaInAfrica(p);
    return;
  }
  SetPlace(Place("Central America"));
  SettlementLadder(50, 50, 50, kCentralAmerica);
  p.result = 65;
}

// One row of rule 5. The function receives the nation on the other side of the pair, which several
// members use to pick a border war or an overseas theatre.
struct LatinMember {
  NationSet nations;
  bool keepsName;  // the member does not clear the name and arid ground
  void (*apply)(PickRec& p, int16_t other);
};

// The order of the rows counts. A pair with two members runs both, and the later one's region
// stands: for 45 against 59 Argentina runs first, then Chile clears the name and sets its own
// result.
constexpr LatinMember kLatinAmerica[] = {
    {{42, 91, 92}, false, GreenOrRiverPlate}, {{45}, false, Argentina}, {{48}, false, Brazil},
    {{82}, false, Ecuador},                   {{83}, false, ElSalvador}, {{84}, false, Nicaragua},
    {{59}, false, Chile},                     {{85}, true, Peru},        {{49}, false, Cuba},
};

void LatinAmerica(PickRec& p, int16_t) {
  if (p.skipLatinAmerica) return;
  ResetWithResult(p);
  LocNoPaddies = 1;
  AltBuildingStyle = 0;
  SetUrbanisation(0);
  // Urbanisation and railway chance are reset once, before the loop, not for each member. With 82
  // against 85, what Ecuador sets for either carries over into Peru unless Peru sets it again.
  SetRailwayChance(0);
  for (const LatinMember& m : kLatinAmerica) {
    if (!m.nations.Has(p.a) && !m.nations.Has(p.b)) continue;
    if (!m.keepsName) {
      ClearPlace();
      SetArid(false);
    }
    // If p.a belongs to this member the opponent is p.b, otherwise it is p.a. When both belong to
    // the same row, p.b is passed.
    m.apply(p, m.nations.Has(p.a) ? p.b : p.a);
  }
}

// --- 6: the Red nation ---

void FormerUssr(PickRec& p) {
  // Must come first: the names below are chosen from the urbanisation that is in force after this
  // call.
  p.result = BalkansPick(p);
  // Years are counted from 1900, as 68 is for Tet 1968 below, so 108 is 2008. In that year the
  // names are Georgian and the northern choices open up.
  const bool georgia = p.year == 108;
  const int u = LocUrbanisation;
  // Level 4 means villages, 5 a town and anything above 5 a city; lower levels take the plain
  // country name.
  if (u == 4) SetPlace(georgia ? Place("Georgia (Villages)") : Place("Former USSR (Villages)"));
  else if (u == 5) SetPlace(georgia ? Place("Georgia (Town)") : Place("Former USSR (Town)"));
  else if (u > 5) SetPlace(georgia ? Place("Georgia (City)") : Place("Former USSR (City)"));
  else SetPlace(georgia ? Place("Georgia") : Place("Former USSR"));
  // Outside 2008 the rule ends here without a draw. In 2008 draws of 67 and above go north, each
  // further success replacing the name set before it, and all of them end in region 239.
  if (!georgia || R(99) < 67) return;
  SetPlace(Place("Northern Georgia"));
  SetUrbanisation(2);
  if (Above(50)) {
    SetPlace(Place("South Osssetia"));
    if (Above(50)) {
      SetPlace(Place("Abkhazia"));
      SetUrbanisation(4);
      if (Above(66)) {
        SetPlace(Place("Northern Georgia"));
        if (InMonths(p, 6, 9) && Above(50)) SetPlace(Place("South Osssetia - Town"));
        SetUrbanisation(5);
      }
    }
  }
  p.result = 239;
}

void RedAgainstChina(PickRec& p) {
  const int16_t a = R(99);
  RailwayBelow(60, 10);
  SetPlace(Place("Former USSR"));
  // The two draws are independent: a picks the landscape, b opens the settlement chain at 81. A
  // village, town or city therefore never changes the region, 8 for a up to 60 and 36 above.
  const int16_t b = R(99);
  p.result = a < 61 ? 8 : 36;
  if (b < 81) return;
  SetUrbanisation(4);
  SetPlace(Place("FUSSR (Villages)"));
  if (R(99) < 71) return;
  SetUrbanisation(5);
  SetPlace(Place("FUSSR (town)"));
  if (!Above(70)) return;
  SetUrbanisation(7 + R(2));
  SetPlace(Place("FUSSR (city)"));
}

void Red(PickRec& p, int16_t other) {
  ClearPlace();
  SetUrbanisation(0);
  SetArid(false);
  AltBuildingStyle = 0;
  WinterRule(p, false);
  RailwayBelow(60, 10);
  // From January 1946 to December 1987 the opponent makes no difference and BalkansPick alone
  // decides, so this test has to precede the opponents below.
  if (Within(p, 1, 46, 12, 87)) {
    p.result = BalkansPick(p);
    return;
  }
  if (other == 2) {
    SetPlace(Place("Byelorussia"));
    RailwayBelow(80, 15);
    // The names are matched by position: four for the first country in the order plain, city,
    // villages, town, the same four for the second, and the border last.
    constexpr BorderNames kNames = {
        Place("Poland"),      Place("Poland (City)"),      Place("Poland (Villages)"),      Place("Poland (Town)"),
        Place("Byelorussia"), Place("Byelorussia (City)"), Place("Byelorussia (Villages)"), Place("Byelorussia (Town)"),
        Place("Poland/Byelorussia Border")};
    BorderBand(p, kNames, p.r1, true);
  } else if (other == 79) {
    SetPlace(Place("Byelorussia"));
    constexpr BorderNames kNames = {
        Place("Ukraine"),     Place("Ukraine (City)"),     Place("Ukraine (Villages)"),     Place("Ukraine (Town)"),
        Place("Byelorussia"), Place("Byelorussia (City)"), Place("Byelorussia (Villages)"), Place("Byelorussia (Town)"),
        Place("Ukraine/Byelorussia Border")};
    BorderBand(p, kNames, p.r1, true);
  } else if (other == 11 || other == 32) {
    FormerUssr(p);
  } else if (other == 14) {
    RedAgainstChina(p);
  } else {
    p.result = BalkansPick(p);
  }
}

// --- 7: Sweden ---

int16_t SwedishMountains(const PickRec& p) {
  SetPlace(Place("Sweden (Mountains)"));
  if (Above(60)) SetPlace(Place("Hothagen"));
  // Later names replace earlier ones. In 1940 the name is always Riksgransen and the extra draw is
  // skipped; in other years it needs a success on that draw.
  if (p.year == 40 || Above(75)) SetPlace(Place("Riksgransen"));
  return 239;
}

int16_t Kiruna() {
  SetUrbanisation(5);
  SetPlace(Place("Kiruna, Sweden"));
  if (R(99) >= 41) SetPlace(Place("Arvika, Sweden "));
  return 17;
}

int16_t SwedenAgainstTheEast(const PickRec&) {
  // One draw splits the landscapes: 0 to 39 the plain region 15 or a town in 141, 40 to 79 hills,
  // 80 to 94 the north east, and 95 upwards Kiruna's town.
  const int16_t a = R(99);
  if (a <= 39) {
    if (Below(81)) return 15;
    SetUrbanisation(5);
    if (Above(40)) SetPlace(Place("Haparanda"));
    return 141;
  }
  if (a <= 79) {
    SetPlace(Place("Sweden (Hills)"));
    return 231;
  }
  if (a <= 94) {
    SetPlace(Place("North Eastern Sweden"));
    return 19;
  }
  return Kiruna();
}

int16_t SwedenAtHome(const PickRec& p) {
  const int16_t a = R(99);
  // Draws of 0 to 33 match none of the bands below and keep region 17 with no name of its own. A
  // draw of 34 is the first to reach the mountains.
  int16_t region = 17;
  if (a >= 34 && a <= 44) {
    region = SwedishMountains(p);
  } else if (a >= 45 && a <= 69) {
    SetPlace(Place("Sweden (Forests)"));
    if (Above(60)) SetPlace(Place("Dalsland"));
    region = 227;
  } else if (a >= 70 && a <= 84) {
    SetPlace(Place("Sweden (Hills)"));
    region = 44;
  } else if (a >= 85 && a <= 94) {
    SetPlace(Place("Northern Sweden"));
    region = 19;
  } else if (a >= 95) {
    region = Kiruna();
  }
  // Villages and towns are added only to open country. Mountains are kept out by region 239.
  // Kiruna also returns 17, so it is the urbanisation test that protects its level 5 and its name.
  if (region != 239 && Above(70) && LocUrbanisation == 0) {
    SetUrbanisation(4);
    SetPlace(Place("Sweden (Villages)"));
    if (Above(60)) {
      SetUrbanisation(5);
      SetPlace(Place("Sweden (Town)"));
    }
  }
  return region;
}

void Sweden(PickRec& p, int16_t other) {
  ResetLocationOverrides();
  SetUrbanisation(0);
  SetArid(false);
  AltBuildingStyle = 0;
  RailwayBelow(70, 15);
  WinterRule(p, true);
  // A failed draw falls through to SwedenAtHome. Against nation 29 a draw of 20 gives a battle at
  // home and 34 one in the mountains; no second draw is made, since the next test asks for 11 or
  // 65.
  if (other == 29 && R(99) >= 34) p.result = SwedishMountains(p);
  else if ((other == 11 || other == 65) && R(99) >= 34) p.result = SwedenAgainstTheEast(p);
  else p.result = SwedenAtHome(p);
}

// --- 8 and 9: Indochina and Thailand ---

struct IndochinaNames {
  PlaceId country, highlands;
  SettlementNames settlements;
};
constexpr IndochinaNames kSouthVietnam = {
    Place("South Vietnam"), Place("South Vietnam (Highlands)"),
    {Place("South Vietnam - Villages"), Place("South Vietnam - Town"), Place("South Vietnam - Urban")}};
constexpr IndochinaNames kVietnam = {
    Place("Vietnam"), Place("Vietnam (Highlands)"),
    {Place("Vietnam - Villages"), Place("Vietnam - Town"), Place("Vietnam - Urban")}};
constexpr IndochinaNames kIndoChina = {
    Place("Indo-China"), Place("Indo-China (Highlands)"),
    {Place("Indo-China (Villages)"), Place("Indo-China (Town)"), Place("Indo-China (City)")}};

// The side of a war in Vietnam: its jungle, settlements and the battle for
// Hue at Tet 1968.
struct VietnamSide {
  int16_t nation;
  int8_t jungle;            // the jungle chain's threshold
  bool lowlandHamlets;      // urbanisation 2 in the lowlands
  int8_t ladder[3];         // the settlement ladder
  int16_t urbanRegion;      // the region of its urban step
  NationSet tetAgainst;     // the opponents of the Tet choice
  int8_t tetUrbanisation;   // plus R(2)
  int16_t tetRegion;
};
// The rows run in this order, and a pair with two of these nations runs both. For 23 against 24
// the second row sets the name and region anew, so its choice is the one that remains.
constexpr VietnamSide kVietnamSides[] = {
    {23, 81, true, {50, 70, 70}, 81, {12, 13, 24}, 8, 200},
    {24, 71, true, {70, 60, 70}, 88, {72, 24}, 7, 88},
    {72, 71, false, {80, 70, 70}, 88, {12, 13, 24}, 7, 88},
};

// Nation 6 in the pair comes before everything else. Sides 24 and 72 always fight in South
// Vietnam. Side 23 does so from January 1948 to April 1975 except against 14: in 1968 it gets
// South Vietnam against 13, but Vietnam against 14.
const IndochinaNames& NamesOf(const PickRec& p, const VietnamSide& side, int16_t other) {
  if (PairHas(p, 6)) return kIndoChina;
  if (side.nation != 23) return kSouthVietnam;
  return Within(p, 1, 48, 4, 75) && other != 14 ? kSouthVietnam : kVietnam;
}

void VietnamSideRule(PickRec& p, const VietnamSide& side) {
  const int16_t other = Other(p, {side.nation});
  const IndochinaNames& names = NamesOf(p, side, other);
  SetPlace(names.country);
  const int16_t a = R(99);
  if (a < 71) {
    if (side.lowlandHamlets) SetUrbanisation(2);
    const LadderRec chain = JungleChain(side.jungle);
    int16_t draws[kMaxLadderDraws];
    // The draws are taken before the Mekong test, so both branches use up the same random numbers
    // even though the delta ignores them.
    DrawLadder(chain, draws);
    if (Below(71)) {
      p.result = LadderRegion(chain, draws);
    } else {
      SetPlace(Place("Mekong Delta Area"));
      p.result = 168;
    }
    // A return of 3 means that the ladder reached its urban step. The city's region then replaces
    // the jungle or the delta; villages and towns keep the landscape.
    if (SettlementLadder(side.ladder[0], side.ladder[1], side.ladder[2], names.settlements) == 3)
      p.result = side.urbanRegion;
  } else {
    SetPlace(names.highlands);
    p.result = 219;
  }
  // Limited to February 1968. It stands at the end because it overrides the name, urbanisation and
  // region from either branch above.
  if (side.tetAgainst.Has(other) && Within(p, 2, 68, 2, 68)) {
    SetUrbanisation(side.tetUrbanisation + R(2));
    SetPlace(Place("Tet 68 - Hue City"));
    p.result = side.tetRegion;
  }
}

void Cambodia(PickRec& p) {
  // Indochina calls this after the Vietnam sides, so for a pair such as 23 against 58 the
  // overrides are reset again here and Cambodia's name and region replace theirs.
  ResetLocationOverrides();
  SetPlace(Place("Cambodia"));
  SetRailwayChance(0);
  if (Above(50)) {
    SetPlace(Place("Cambodia (Highlands)"));
    p.result = 219;
    return;
  }
  p.result = RollLadder(JungleChain(81));
  constexpr SettlementNames kCambodia = {Place("Cambodia - Villages"), Place("Cambodia - Town"),
                                         Place("Cambodia - Urban")};
  if (SettlementLadder(70, 70, 70, kCambodia) == 3) p.result = 88;
}

void Indochina(PickRec& p, int16_t) {
  ResetLocationOverrides();
  AltBuildingStyle = 0;
  LocNoPaddies = 0;
  SetRailwayChance(0);
  if (!PairHas(p, 23)) p.result = 73;
  for (const VietnamSide& side : kVietnamSides)
    if (PairHas(p, side.nation)) VietnamSideRule(p, side);
  if (PairHas(p, 58)) Cambodia(p);
}

}  // namespace

void Thailand(PickRec& p, int16_t) {
  ResetLocationOverrides();
  SetPlace(Place("SE Asia"));
  LocNoPaddies = 0;
  AltBuildingStyle = 0;
  SetRailwayChance(0);
  // The highlands end the rule at once, without the jungle ladder or any settlement.
  if (!Below(51)) {
    SetPlace(Place("SE Asia (Highlands)"));
    p.result = 219;
    return;
  }
  const LadderRec chain = JungleChain(81);
  int16_t draws[kMaxLadderDraws];
  DrawLadder(chain, draws);
  // Drawn after the ladder's numbers but tested only once the region is known. Settlements start
  // at 61, and of these only the city changes the region, to 88.
  const int16_t e = R(99);
  p.result = LadderRegion(chain, draws);
  if (e <= 60) return;
  SetUrbanisation(4);
  SetPlace(Place("SE Asia - Villages"));
  if (!Above(60)) return;
  SetUrbanisation(5);
  SetPlace(Place("SE Asia - Town"));
  if (!Above(70)) return;
  SetUrbanisation(7 + R(2));
  SetPlace(Place("SE Asia - City"));
  p.result = 88;
}

// Callers use this as their last step: it takes back the season code, dry ground, savannah and
// urbanisation they set before. The bar for the hills differs by caller: a second draw of 55 gives
// 72 for Cuba, which passes 61, but 174 for Angola, which passes 51.
int16_t NamibDesert(int hillsFrom) {
  SetPlace(Place("Namib Desert"));
  LocSeasonCode = 0;
  SetArid(false);
  SetSavannah(false);
  SetUrbanisation(0);
  if (R(99) < 61) return 34;
  SetPlace(Place("Namibia (Hills)"));
  return R(99) < hillsFrom ? 72 : 174;
}

namespace {

// --- 10: Africa ---

enum class DrySeason : uint8_t { kAlways, kBelow40 };

// One row of rule 10, carried out by AfricanLandRule. The flags stand for the steps in which the
// lands differ, so a new land normally needs a row and no code.
struct AfricanLand {
  NationSet nations;
  PlaceId name;
  SettlementNames settlements;
  LadderRec ladder;
  DrySeason dry;
  bool summerCode;    // season code 96
  bool highlandGate;  // below 91 the ladder, otherwise the highlands
  bool namib;         // the Namib choice of Angola
};

constexpr LadderRec kSouthernLadder = {77, {{51, 78}, {71, 93}, {91, 238}}, 3};
// The southern ladder with two more steps, shared by Angola and Mozambique. The step count at the
// end rises from 3 to 5 with them.
constexpr LadderRec kAngolanLadder = {77, {{51, 78}, {71, 93}, {91, 238}, {56, 116}, {81, 200}}, 5};

constexpr AfricanLand kAfrica[] = {
    {{86}, Place("Southern Africa"), kSouthernAfrica, kSouthernLadder, DrySeason::kAlways, true, false, false},
    {{52}, Place("Southern Africa"), kSouthernAfrica, kSouthernLadder, DrySeason::kAlways, true, false, false},
    {{75}, Place("Southern Africa"), kSouthernAfrica, {77, {{51, 78}, {71, 93}, {81, 200}, {91, 238}}, 4},
     DrySeason::kAlways, true, false, false},
    {{61, 89, 90}, Place("Central Africa"),
     {Place("Central Africa - Villages"), Place("Central Africa - Town"), Place("Central Africa - Urban")},
     {77, {{51, 78}, {71, 93}, {91, 238}, {81, 200}, {51, 116}}, 5}, DrySeason::kBelow40, false, true, false},
    {{56}, Place("Angola"), {Place("Angola - Villages"), Place("Angola - Town"), Place("Angola - Urban")},
     kAngolanLadder, DrySeason::kAlways, true, false, true},
    {{81}, Place("Mozambique"),
     {Place("Mozambique - Villages"), Place("Mozambique - Town"), Place("Mozambique - Urban")}, kAngolanLadder,
     DrySeason::kAlways, true, false, false},
};

void AfricanLandRule(PickRec& p, const AfricanLand& land) {
  SetPlace(land.name);
  // Lands that are always dry skip the draw through the short circuit. Central Africa draws for it
  // and gets the dry season by month only on a success.
  if (land.dry == DrySeason::kAlways || Below(40)) DrySeasonByMonth(p.month);
  if (land.summerCode) LocSeasonCode = 96;
  // Drawn ahead of the highland gate, so the highlands use up the ladder's numbers too.
  int16_t draws[kMaxLadderDraws];
  DrawLadder(land.ladder, draws);
  if (land.highlandGate && !Below(91)) {
    SetPlace(Place("Central Africa - Highlands"));
    p.result = 219;
    return;
  }
  p.result = LadderRegion(land.ladder, draws);
  if (SettlementLadder(60, 70, 70, land.settlements, true) == 3) p.result = 77;
  // The desert comes after the settlements because NamibDesert undoes them. Against nation 52 a
  // failed first draw is followed by a second one with the lower bar of 70.
  if (land.namib && (Above(90) || (Other(p, {56}) == 52 && Above(70)))) {
    SetRailwayChance(0);
    p.result = NamibDesert(51);
  }
}

void Africa(PickRec& p, int16_t) {
  // With Cuba, Rhodesia, South Africa and Zimbabwe keep the Cuban choice.
  if (PairHas(p, 49) && PairHasAny(p, {86, 52, 75})) return;
  ResetWithResult(p);
  LocNoPaddies = 1;
  LocRoadsideCode = 255;
  SetRailwayChance(0);
  AltBuildingStyle = 0;
  // Every row that matches is applied in table order, starting again from a cleared name and
  // urbanisation 0. For 56 against 81 Angola runs first and Mozambique's region stands.
  for (const AfricanLand& land : kAfrica) {
    if (!land.nations.Has(p.a) && !land.nations.Has(p.b)) continue;
    ClearPlace();
    SetUrbanisation(0);
    // Only the Central African row has the highland gate, so the flag also serves to find it here.
    // Nations 89 and 90 against each other from October 1978 to May 1979 take EastAfricaPick
    // instead of the row's own ladder.
    if (land.highlandGate && PairHas(p, 89) && PairHas(p, 90) && Within(p, 10, 78, 5, 79)) {
      p.result = EastAfricaPick(p);
      continue;
    }
    AfricanLandRule(p, land);
  }
}

// --- 11: Korea ---

void Korea(PickRec& p, int16_t) {
  const bool china = PairHas(p, 14);
  // Nation 14 alone brings the battle to Korea only from January 1950 to December 1953. At other
  // times the rule changes nothing, and rule 14 can still place that nation.
  if (!PairHasAny(p, {19, 20}) && !(china && Within(p, 1, 50, 12, 53))) return;
  ResetLocationOverrides();
  LocNoPaddies = 0;
  LocSeasonCode = 99;
  AltBuildingStyle = 0;
  SetUrbanisation(0);
  RailwayBelow(60, 10);
  // True from October to December 1950; it only selects between the northern and the general
  // names.
  const bool northOfTheParallel = Within(p, 10, 50, 12, 50);
  SetPlace(china && northOfTheParallel ? Place("Korea, North of the Yalu") : Place("Korea"));
  constexpr LadderRec kKorea = {209, {{51, 208}, {71, 207}, {91, 205}, {71, 239}, {81, 200}}, 5};
  int16_t draws[kMaxLadderDraws];
  DrawLadder(kKorea, draws);
  // The range wraps round the new year: November to February. It replaces the paddies and season
  // code 99 set above.
  if (p.month >= 11 || p.month <= 2) {
    LocNoPaddies = 1;
    LocSeasonCode = 2;
  }
  p.result = LadderRegion(kKorea, draws);
  if (Above(60)) {
    SetUrbanisation(4);
    SetPlace(northOfTheParallel ? Place("North Korea - Villages") : Place("Korea - Villages"));
    // In October and November 1950 settlements stop at villages. December 1950 still has the
    // northern names but can go on to a town.
    if (Above(70) && !Within(p, 10, 50, 11, 50)) {
      SetUrbanisation(5);
      SetPlace(northOfTheParallel ? Place("North Korea - Town") : Place("Korea - Town"));
      if (Above(70)) {
        SetUrbanisation(7 + R(2));
        SetPlace(northOfTheParallel ? Place("North Korea - Urban") : Place("Korea - Urban"));
        if (Within(p, 9, 50, 9, 50) && Above(33)) SetPlace(Place("Pyongyang City, N. Korea"));
        p.result = 209;
      }
    }
  }
  // September 1950 and March 1951 only. This follows the settlement steps so that the city
  // overrides whatever they chose.
  if ((Within(p, 9, 50, 9, 50) || Within(p, 3, 51, 3, 51)) && Above(25)) {
    SetUrbanisation(7 + R(3));
    SetPlace(Place("Seoul City, Korea"));
    p.result = 209;
  }
  // Nation 14 is also on the list of rule 14, so the pick is marked done once Korea has placed it.
  if (china) p.done = true;
}

// --- 12 to 14: Austria, Switzerland, China ---

void Austria(PickRec& p, int16_t) {
  ResetLocationOverrides();
  LocNoPaddies = 1;
  AltBuildingStyle = 0;
  WinterRule(p, false);
  RailwayBelow(60, 10);
  // A single draw splits the country: 0 to 39 settled hills, 40 to 59 region 66, 60 to 69 region
  // 63, 70 to 89 mostly Tyrol, and 90 upwards the Danube basin. Only the first band uses the
  // settlement ladder.
  const int16_t a = R(99);
  if (a <= 39) {
    constexpr SettlementNames kAustria = {Place("Austria - Villages"), Place("Austria - Town"),
                                          Place("Austria - Urban")};
    SettlementLadder(50, 50, 50, kAustria);
    p.result = 231;
  } else if (a <= 59) {
    SetPlace(Place("Austria"));
    LocRoadsideCode = 255;
    if (Below(70)) SetUrbanisation(3);
    p.result = 66;
  } else if (a <= 69) {
    SetPlace(Place("Austria"));
    p.result = 63;
  } else if (a <= 89) {
    SetPlace(Place("Austria"));
    if (Above(39)) {
      SetPlace(Place("Austria - Tyrol"));
      p.result = 239;
    } else {
      SetUrbanisation(3);
      p.result = 235;
    }
  } else {
    SetPlace(Place("Austria - Danube Basin"));
    p.result = 38;
  }
}

void Switzerland(PickRec& p, int16_t) {
  ResetLocationOverrides();
  LocNoPaddies = 1;
  SetRailwayChance(0);
  AltBuildingStyle = 0;
  WinterRule(p, false);
  LocRoadsideCode = 255;
  // Set before the draw as the default name; the bands that name nothing themselves, such as 90
  // and above, keep it.
  SetPlace(Place("Switzerland"));
  const int16_t a = R(99);
  if (a <= 39) {
    constexpr SettlementNames kSwiss = {Place("Switzerland - Villages"), Place("Switzerland - Town"),
                                        Place("Switzerland - Urban")};
    SettlementLadder(50, 60, 80, kSwiss);
    p.result = 66;
  } else if (a <= 59) {
    if (Below(70)) SetUrbanisation(3);
    p.result = 231;
  } else if (a <= 69) {
    SetPlace(Place("Switzerland - Farmland"));
    if (Above(70)) {
      SetUrbanisation(5);
      SetPlace(Place("Switzerland (Town)"));
    }
    p.result = 63;
  } else if (a <= 89) {
    SetPlace(Place("Switzerland - Alpine"));
    p.result = 239;
  } else {
    p.result = 201;
  }
}

// Sets its own railway, urbanisation, roadside and paddy values, because China returns right after
// this call and skips its general defaults.
void Himalayas(PickRec& p) {
  SetRailwayChance(0);
  SetUrbanisation(1);
  LocRoadsideCode = -1;
  LocNoPaddies = 1;
  // October to March, wrapping round the new year, gets season code 2 without arid ground. From
  // April to September the ground is arid and the season code is left alone.
  if (p.month >= 10 || p.month <= 3) {
    LocSeasonCode = 2;
    SetArid(false);
  } else {
    SetArid(true);
  }
  SetPlace(Place("Himalayas"));
  if (Above(49)) {
    p.result = 59;
  } else {
    SetSavannah(false);
    p.result = 239;
  }
}

// The landscape draw a comes from China, which takes it before deciding between north and south.
void NorthChina(PickRec& p, int16_t a) {
  LocNoPaddies = 1;
  if (a <= 39) {
    p.result = 13;
  } else if (a <= 79) {
    p.result = 106;
  } else if (a <= 94) {
    SetPlace(Place("China - Farmland"));
    if (Above(70)) {
      SetUrbanisation(5);
      SetPlace(Place("China (Town)"));
    }
    p.result = 63;
  } else {
    WinterRule(p, false);
    SetPlace(Place("China - Mountains"));
    p.result = 239;
  }
  // Only the two open landscapes go on to villages, towns and cities. Farmland has already had its
  // own chance of a town, and the mountains get no settlement.
  if (p.result != 13 && p.result != 106) return;
  if (R(99) < 51) return;
  SetUrbanisation(4);
  SetPlace(Place("China - Villages"));
  if (R(99) < 61) return;
  SetUrbanisation(5);
  SetPlace(Place("China - Town"));
  if (!Above(70)) return;
  SetUrbanisation(7 + R(3));
  SetPlace(Place("China - Urban"));
}

}  // namespace

// South China and Taiwan: the lowlands, the jungle hills, a town or a city.
int16_t SubtropicalLowlands(const SubtropicalNames& n, int hamlets, int16_t highlands) {
  int16_t base = 116;
  if (R(99) >= 91) {
    SetUrbanisation(hamlets);
    base = 101;
  }
  int16_t region = base;
  if (n.twoDraws) {
    const int16_t d1 = R(99);
    const int16_t d2 = R(99);
    // Both draws are already taken, so the alternative region 86 uses up as many numbers as the
    // ladder does.
    if (Below(81)) {
      const int16_t draws[] = {d1, d2};
      region = LadderRegion({base, {{81, 94}, {81, 200}}, 2}, draws);
    } else {
      SetUrbanisation(hamlets);
      region = 86;
    }
    if (Above(80)) region = highlands;
  } else {
    const int16_t d1 = R(99);
    if (Below(81)) {
      region = d1 >= 81 ? 94 : base;
    } else {
      SetUrbanisation(hamlets);
      region = 86;
    }
    // Unlike the branch above, the highlands here also lower the urbanisation to 1. The draw after
    // them can still replace the region with 200.
    if (Above(80)) {
      SetUrbanisation(1);
      region = highlands;
    }
    if (Above(80)) region = 200;
  }
  if (R(99) < 51) return region;
  SetUrbanisation(4);
  SetPlace(n.settlements.villages);
  // The highlands never grow beyond villages. With 163 passed as the highlands, a result of 163
  // returns here, before the town's draw is taken.
  if (region == highlands || R(99) < 61) return region;
  SetUrbanisation(5);
  SetPlace(n.settlements.town);
  // Region 200 can hold a town but no city.
  if (region == 200 || !Above(n.urbanAbove)) return region;
  SetUrbanisation(7 + R(2));
  SetPlace(n.settlements.urban);
  return region;
}

namespace {

void China(PickRec& p, int16_t other) {
  ResetWithResult(p);
  AltBuildingStyle = 0;
  RailwayBelow(60, 10);
  if (other == 18) {
    Himalayas(p);
    return;
  }
  SetUrbanisation(0);
  LocRoadsideCode = -1;
  LocSeasonCode = 0;
  // Drawn before the choice between north and south. Only NorthChina reads it; the south draws
  // afresh in SubtropicalLowlands.
  const int16_t a = R(99);
  if (Below(71)) {
    NorthChina(p, a);
    return;
  }
  LocNoPaddies = 0;
  SetPlace(Place("South China"));
  constexpr SubtropicalNames kSouthChina = {
      {Place("South China - Villages"), Place("South China - Town"), Place("South China - Urban")}, true, 70};
  p.result = SubtropicalLowlands(kSouthChina, 2, 163);
}

}  // namespace

// The order of the rows carries meaning: Chechnya must precede Latin America to make it stand
// aside, Cuba's African choice must precede Africa, and Korea must precede China, since both list
// nation 14. The two flags are whileNegative and returns; only Somalia and Indochina set the
// second.
const WorldRule kOpeningRules[] = {
    {1, {29}, {}, false, false, Norway},
    {2, {10}, {}, false, false, Iran},
    {3, {88}, {}, false, true, Somalia},
    {4, {70}, {}, false, false, Chechnya},
    {5, {42, 45, 48, 82, 83, 84, 85, 91, 92, 49, 59}, {}, false, false, LatinAmerica},
    {6, {43}, {}, false, false, Red},
    {7, {66}, {}, false, false, Sweden},
    {8, {23, 24, 58, 72}, {}, false, true, Indochina},
    {9, {54}, {}, false, false, Thailand},
    {10, {52, 56, 61, 75, 81, 89, 90, 86}, {}, false, false, Africa},
    {11, {19, 20, 14}, {}, false, false, Korea},
    {12, {46}, {}, false, false, Austria},
    {13, {53}, {}, false, false, Switzerland},
    {14, {14}, {20, 23, 24, 43, 58, 72}, false, false, China},
};
// The header declares the array without a size, so other sources cannot work out its length and
// need this count.
const int kOpeningRuleCount = static_cast<int>(std::size(kOpeningRules));

}  // namespace loc
