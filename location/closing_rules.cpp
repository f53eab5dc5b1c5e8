// The closing rules 15 to 38 of the battle location: Taiwan, Australia,
// Libya, Chad, Algeria and Sudan, Kenya, Pakistan, Indonesia and Malaysia,
// Finland, Cyprus, the U.S. Marines against Russia, Turkey and Greece, Japan,
// Iraq and Kuwait, Arabia, Yemen, Ukraine, India, Eastern Europe, Italy,
// Eritrea, Ethiopia, Thailand again, United Nations missions and
// Czechoslovakia in 1968; and the driver of all 38 rules.
#include <iterator>

#include "location/location_picker.h"
#include "location/location_rules.h"
#include "location/world_rules.h"
#include "terrain/buildings.h"
#include "terrain/generator_state.h"

namespace loc {
namespace {

// The opening every North African rule shares.
void DesertOpening() {
  // Libya calls this directly and SaharanStates calls it before each matching state, so with two
  // such states the second starts from these settings and not from what the first left.
  ResetLocationOverrides();
  SetUrbanisation(0);
  LocRoadsideCode = -1;
  LocSeasonCode = 0;
  AltBuildingStyle = 1;
  RailwayBelow(60, 10);
  LocNoPaddies = 1;
}

// A town on a draw above its chance, then a city on another: urbanisation 5
// and 6 + R(2) (or 7 + R(2) with cityBase 7).
bool TownThenCity(int townAbove, PlaceId town, int cityAbove, int cityBase, PlaceId city) {
  // True comes back only when the city is reached; a town alone leaves urbanisation 5, the town's
  // name and false. A failed first draw changes nothing and skips the second.
  if (!Above(townAbove)) return false;
  SetUrbanisation(5);
  SetPlace(town);
  if (!Above(cityAbove)) return false;
  SetUrbanisation(cityBase + R(2));
  SetPlace(city);
  return true;
}

// --- 15 to 19 ---

void Taiwan(PickRec& p, int16_t) {
  ResetWithResult(p);
  AltBuildingStyle = 0;
  RailwayBelow(60, 10);
  SetUrbanisation(0);
  LocRoadsideCode = -1;
  LocSeasonCode = 0;
  LocNoPaddies = 0;
  SetPlace(Place("Taiwan"));
  constexpr SubtropicalNames kTaiwan = {
      {Place("Taiwan - Villages"), Place("Taiwan - Town"), Place("Taiwan - Urban")}, false, 60};
  p.result = SubtropicalLowlands(kTaiwan, 3, 163);
}

void Australia(PickRec& p, int16_t other) {
  // Region 0 is a stopgap: rule 21 also covers nation 71 and comes later in the table, so
  // Indonesia sets the final region for this pair.
  if (other == 71) {
    AltBuildingStyle = 0;
    SetRailwayChance(0);
    p.result = 0;
    return;
  }
  ResetLocationOverrides();
  LocNoPaddies = 0;
  SetUrbanisation(0);
  LocSeasonCode = 0;
  SetRailwayChance(0);
  AltBuildingStyle = 0;
  LocRoadsideCode = 255;
  if (other == 51) {
    LocNoPaddies = 1;
    SetUrbanisation(2);
    RailwayBelow(60, 10);
    p.result = 18;
  } else {
    RailwayBelow(60, 15);
    LocNoPaddies = 1;
    SetArid(true);
    SetUrbanisation(2);
    p.result = Below(61) ? 88 : 18;
    SetPlace(Place("Northern Australia"));
    if (Above(70)) {
      SetUrbanisation(5);
      SetPlace(Place("Northern Australia (Town)"));
      if (Above(70)) {
        SetUrbanisation(7);
        SetPlace(Place("Darwin, Australia"));
      }
    }
    DrySeasonByMonth(p.month);
    // A draw of 71 or more drops Northern Australia again, including any town or Darwin set above,
    // so arid, savannah, season, urbanisation and place are all set anew.
    if (R(99) >= 71) {
      const int16_t d = R(99);
      SetArid(false);
      SetSavannah(false);
      SetUrbanisation(1);
      LocSeasonCode = 0;
      LocNoPaddies = 1;
      SetPlace(Place("Australian Outback"));
      p.result = d < 61 ? 153 : 34;
    }
  }
  // Region 88 is left alone and takes no draw. Otherwise 91 or more sets urbanisation 3 in regions
  // 153 and 34 and 5 in region 18, the pair with nation 51 included.
  if (p.result != 88 && R(99) >= 91) SetUrbanisation(p.result == 153 || p.result == 34 ? 3 : 5);
}

void Libya(PickRec& p, int16_t other) {
  DesertOpening();
  SetPlace(Place("Libya"));
  // base carries the opponent's effect into LadderRegion: nation 6 can give 3 or 72, nation 1 can
  // give 157, and others keep 3.
  int16_t base = 3;
  if (other == 6 && Above(20)) {
    SetPlace(Place("Chad"));
    base = R(99) < 51 ? 3 : 72;
  }
  if (other == 1 && Above(60)) {
    SetPlace(Place("Egyptian Border"));
    base = 157;
  }
  constexpr LadderRec kLibya = {3, {{91, 33}, {81, 34}, {81, 72}}, 3};
  // The ladder draws are made before the Below(81) test, even when the ladder goes unused; moving
  // them inside the branch would change the random sequence.
  int16_t draws[kMaxLadderDraws];
  DrawLadder(kLibya, draws);
  if (Below(81)) {
    p.result = LadderRegion(kLibya, draws, base);
  } else {
    SetUrbanisation(1);
    p.result = 143;
  }
  if (other != 6 && Above(50)) {
    SetUrbanisation(4);
    // Region 72 does not go with villages here, so it is exchanged for 143 before the settlement
    // draws.
    if (p.result == 72) p.result = 143;
    SetPlace(Place("Libya - Villages"));
    if (TownThenCity(60, Place("Libya - Town"), 60, 7, Place("Libya - Benghazi City")) && R(9) > 4)
      SetPlace(Place("Libya - Sirte City"));
  }
  if (other == 89) {
    AltBuildingStyle = 0;
    // From October 1978 to May 1979 against nation 89 the East African pick replaces the Libyan
    // region chosen above.
    if (Within(p, 10, 78, 5, 79)) p.result = EastAfricaPick(p);
  }
}

void Chad(PickRec& p, int16_t other) {
  SetPlace(Place("Chad"));
  if (other == 40 && Above(20)) SetPlace(Place("Libyan Border"));
  int16_t draws[kMaxLadderDraws];
  DrawLadder(kDesertChain, draws);
  if (Below(81)) {
    p.result = LadderRegion(kDesertChain, draws);
  } else {
    SetUrbanisation(1);
    p.result = 162;
  }
  // Against nation 6 the test ends before the draw, so the region stands without a settlement and
  // no random number is used.
  if (other == 6 || R(99) <= 50) return;
  SetUrbanisation(4);
  SetPlace(Place("Chad - Villages"));
  TownThenCity(60, Place("Chad - Town"), 60, 6, Place("Chad - Urban"));
}

void Algeria(PickRec& p, int16_t other) {
  SetPlace(Place("Algeria"));
  if (other == 6 && Above(20)) {
    SetPlace(Place("Aller Plateau, Algeria"));
    SetUrbanisation(1);
    p.result = 3;
    return;
  }
  // SaharanStates runs Chad before Algeria, so for nations 50 and 62 this branch replaces Chad's
  // result.
  if (other == 62) {
    SetPlace(Place("Western Sahara"));
    constexpr LadderRec kSahara = {3, {{91, 142}, {81, 143}, {81, 145}, {81, 162}, {71, 33}, {81, 174}}, 6};
    int16_t draws[kMaxLadderDraws];
    DrawLadder(kSahara, draws);
    SetUrbanisation(1);
    p.result = LadderRegion(kSahara, draws);
    if (Above(80)) {
      SetUrbanisation(4);
      SetPlace(Place("Western Sahara - Villages"));
    }
    return;
  }
  int16_t draws[kMaxLadderDraws];
  DrawLadder(kDesertChain, draws);
  // The region waits in a local because three later draws can still alter the outcome: 162 may
  // replace it, settlements may be added, and the Atlas branch at the end drops it for 72 with
  // urbanisation 1.
  int16_t region = 174;
  if (Below(81)) {
    region = LadderRegion(kDesertChain, draws);
  } else {
    SetUrbanisation(1);
  }
  if (Above(80)) {
    SetUrbanisation(1);
    region = 162;
  }
  if (Above(60)) {
    SetUrbanisation(4);
    SetPlace(Place("Algeria - Villages"));
    TownThenCity(60, Place("Algeria - Town"), 60, 6, Place("Algeria - Urban"));
  }
  if (Below(81)) {
    p.result = region;
  } else {
    SetPlace(Place("Atlas Mountains"));
    SetUrbanisation(1);
    p.result = 72;
  }
}

void Sudan(PickRec& p, int16_t other) {
  SetPlace(Place("Sudan"));
  if (other == 40 && Above(20)) SetPlace(Place("Libyan Border"));
  int16_t draws[kMaxLadderDraws];
  DrawLadder(kDesertChain, draws);
  // Settlements come up only where the ladder is not used; Chad makes that a separate draw, so
  // there a ladder region can have a town.
  if (Below(81)) {
    p.result = LadderRegion(kDesertChain, draws);
    return;
  }
  SetUrbanisation(1);
  SetPlace(Place("Sudan - Villages"));
  p.result = 162;
  TownThenCity(60, Place("Sudan - Town"), 60, 6, Place("Sudan - Urban"));
}

void SaharanStates(PickRec& p, int16_t) {
  struct Saharan {
    int16_t nation;
    void (*apply)(PickRec& p, int16_t other);
  };
  // The order decides pairs of two listed states, since each match runs in full and overwrites the
  // last: nations 62 and 67 end with Sudan's region.
  constexpr Saharan kStates[] = {{62, Chad}, {50, Algeria}, {67, Sudan}};
  for (const Saharan& s : kStates) {
    if (!PairHas(p, s.nation)) continue;
    DesertOpening();
    s.apply(p, Other(p, {s.nation}));
  }
}

void Kenya(PickRec& p, int16_t other) {
  ResetLocationOverrides();
  AltBuildingStyle = 0;
  SetUrbanisation(0);
  LocRoadsideCode = -1;
  SetSavannah(true);
  LocSeasonCode = 96;
  LocNoPaddies = 1;
  SetPlace(Place("Kenya"));
  int16_t base = 39;
  if (other == 90 && Above(20)) {
    SetPlace(Place("Ugandan Border"));
    base = R(99) < 51 ? 39 : 46;
  }
  RailwayBelow(60, 10);
  constexpr LadderRec kKenya = {39, {{91, 19}, {81, 176}, {81, 183}}, 3};
  int16_t draws[kMaxLadderDraws];
  DrawLadder(kKenya, draws);
  if (Below(81)) {
    p.result = LadderRegion(kKenya, draws, base);
  } else {
    SetUrbanisation(1);
    SetPlace(Place("Kenya - Villages"));
    p.result = 240;
  }
}

// --- 20 and 31: Pakistan and India ---

struct SouthAsianLand {
  PlaceId country, north;
  SettlementNames settlements;
  int8_t villagesAbove, townAbove, cityAbove;  // the settlement ladder
};

int16_t SouthAsianChoice(const SouthAsianLand& c) {
  SetPlace(c.country);
  int16_t base = 177;
  // Two separate draws settle the land, and the second outranks the first: 85 then 95 gives 72 in
  // the north, 85 then 50 gives 238, and 40 then 50 goes on to the settlement ladder with 177.
  if (R(99) >= 81) base = 238;
  if (R(99) >= 91) {
    SetPlace(c.north);
    SetArid(true);
    SetSavannah(false);
    return 72;
  }
  // Region 238 takes no settlements, so it leaves before the ladder is called.
  if (base == 238) return base;
  return SettlementLadder(c.villagesAbove, c.townAbove, c.cityAbove, c.settlements) == 3 ? 15 : base;
}

void Pakistan(PickRec& p, int16_t other) {
  ResetWithResult(p);
  RailwayBelow(60, 10);
  AltBuildingStyle = 1;
  if (other == 18 && R(99) > 60) {
    if (p.year == 71 && Above(80)) {
      LocNoPaddies = 1;
      // Both draws are taken before use. With d2 at 61 or more the region is 86 whatever d1 is;
      // with d2 at 40, d1 of 50 gives 81 and 70 gives 80.
      const int16_t d1 = R(99);
      const int16_t d2 = R(99);
      SetRailwayChance(30);
      SetPlace(Place("East Pakistan"));
      SetUrbanisation(4);
      p.result = d2 >= 61 ? 86 : d1 < 61 ? 81 : 80;
      // Rule 31 covers this pair as well; done stops the driver so that India cannot replace East
      // Pakistan.
      p.done = true;
      return;
    }
    // The India rule decides.
    LocNoPaddies = 1;
    DrySeasonByMonth(p.month);
    return;
  }
  LocNoPaddies = 1;
  DrySeasonByMonth(p.month);
  constexpr SouthAsianLand kPakistan = {
      Place("Pakistan"), Place("Northern Pakistan"),
      {Place("Pakistan - Villages"), Place("Pakistan - Town"), Place("Pakistan - Urban")}, 50, 70, 90};
  p.result = SouthAsianChoice(kPakistan);
}

void India(PickRec& p, int16_t) {
  ResetLocationOverrides();
  LocNoPaddies = 1;
  DrySeasonByMonth(p.month);
  AltBuildingStyle = 1;
  constexpr SouthAsianLand kIndia = {Place("India"), Place("Northern India"),
                                     {Place("India - Villages"), Place("India - Town"), Place("India - City")},
                                     50, 70, 70};
  p.result = SouthAsianChoice(kIndia);
}

// --- 21: Indonesia, then Malaysia ---

void Indonesia(PickRec& p, int16_t other) {
  ResetLocationOverrides();
  LocNoPaddies = 0;
  AltBuildingStyle = 0;
  // January 1946 to December 1966. Both outcomes return, so the later Timor and highland draws are
  // left to other opponents and dates.
  if (IsIn(other, {7, 15, 18, 74}) && Within(p, 1, 46, 12, 66)) {
    LocNoPaddies = 1;
    SetRailwayChance(0);
    if (Below(34)) {
      SetPlace(Place("Malaya"));
      SetUrbanisation(2);
      if (Above(60)) SetUrbanisation(4);
      p.result = 74;
    } else {
      SetUrbanisation(1);
      SetPlace(Place("Borneo"));
      p.result = 73;
    }
    return;
  }
  if (other == 15 && Above(80)) {
    LocNoPaddies = 1;
    SetPlace(Place("Timor"));
    SetUrbanisation(1);
    p.result = 219;
    return;
  }
  if (!Below(91)) {
    SetPlace(Place("Indonesia (Highlands)"));
    SetUrbanisation(1);
    p.result = 219;
    return;
  }
  SetUrbanisation(2);
  SetPlace(Place("Indonesia"));
  RailwayBelow(60, 10);
  p.result = RollLadder({116, {{81, 101}, {81, 83}, {81, 81}, {81, 238}, {81, 200}}, 5});
  constexpr SettlementNames kIndonesia = {Place("Indonesia - Villages"), Place("Indonesia - Town"),
                                          Place("Indonesia - Urban")};
  // A return of 3 puts region 81 in place of whatever the ladder rolled; other returns keep the
  // rolled region.
  if (SettlementLadder(50, 70, 90, kIndonesia) == 3) p.result = 81;
}

void Malaysia(PickRec& p, int16_t other) {
  ResetLocationOverrides();
  SetUrbanisation(2);
  LocNoPaddies = 1;
  AltBuildingStyle = 0;
  SetPlace(Place("Malaysia"));
  RailwayBelow(60, 10);
  p.result = RollLadder({80, {{51, 78}, {71, 93}, {91, 238}, {56, 116}, {81, 200}}, 5});
  // Borneo against the powers of the confrontation with Indonesia.
  if (IsIn(other, {7, 15, 18, 71}) && (Within(p, 1, 46, 12, 66) ? Above(33) : Above(50))) {
    SetUrbanisation(1);
    SetPlace(Place("Borneo"));
    p.result = 73;
    return;
  }
  constexpr SettlementNames kMalaysia = {Place("Malaysia - Villages"), Place("Malaysia - Town"),
                                         Place("Malaysia - Urban")};
  if (SettlementLadder(60, 70, 70, kMalaysia) == 3) p.result = 81;
}

void MalayArchipelago(PickRec& p, int16_t) {
  // For nations 71 and 74 both calls run, and Malaysia, coming second, sets the final region and
  // place.
  if (PairHas(p, 71)) Indonesia(p, Other(p, {71}));
  if (PairHas(p, 74)) Malaysia(p, Other(p, {74}));
}

// --- 22 to 26 ---

void Finland(PickRec& p, int16_t other) {
  ResetWithResult(p);
  AltBuildingStyle = 0;
  RailwayBelow(60, 10);
  WinterRule(p, true);
  if (other == 29 && Above(75)) {
    p.result = 7;
    return;
  }
  LocNoPaddies = 1;
  constexpr LadderRec kFinland = {
      15, {{81, 23}, {81, 24}, {81, 25}, {81, 22}, {81, 123}, {81, 124}, {81, 125}}, 7};
  int16_t draws[kMaxLadderDraws];
  DrawLadder(kFinland, draws);
  if (Below(81)) {
    p.result = LadderRegion(kFinland, draws);
  } else {
    SetPlace(Place("Finland"));
    p.result = 19;
  }
  // Region 19 ends here. After this each failed draw returns and leaves the step reached so far,
  // for instance villages with urbanisation 4 and the ladder's region.
  if (p.result == 19 || !Above(50)) return;
  SetUrbanisation(4);
  SetPlace(Place("Finland - Villages"));
  if (!Above(70)) return;
  SetUrbanisation(5);
  SetPlace(Place("Finland - Town"));
  if (!Above(90)) return;
  if (R(99) < 56) {
    SetUrbanisation(7 + R(2));
    SetPlace(Place("Finland - Urban"));
    p.result = 15;
  } else {
    p.result = 141;
  }
}

void Cyprus(PickRec& p, int16_t) {
  ResetLocationOverrides();
  SetRailwayChance(0);
  AltBuildingStyle = 0;
  SetPlace(Place("Cyprus"));
  const int16_t d1 = R(99);
  SetUrbanisation(3);
  LocNoPaddies = 1;
  const int16_t d2 = R(99);
  // d1 picks the default region and d2 whether settlements come up. With d1 at 80 and d2 at 70 the
  // region starts as 221, and two passed draws on the settlement side turn it into 217.
  int16_t region = d1 < 67 ? 104 : 221;
  if (d2 < 67) {
    if (Above(75)) {
      region = R(99) < 51 ? 225 : 239;
    } else if (Above(75)) {
      SetUrbanisation(3);
      SetPlace(Place("Cyprus - Farmland"));
      region = 63;
    }
  } else {
    SetUrbanisation(4);
    SetPlace(Place("Cyprus - Villages"));
    if (Above(50)) {
      SetPlace(Place("Cyprus - Town"));
      SetUrbanisation(5);
      if (Above(50)) region = 217;
    }
  }
  SavannahInSummer(p.month);
  p.result = region;
}

void Marines(PickRec& p, int16_t other) {
  AltBuildingStyle = 0;
  RailwayBelow(60, 15);
  // Any opponent but nation 11 keeps the region found so far; only the building style and the
  // railway setting are touched.
  if (other != 11) return;
  SetUrbanisation(0);
  int16_t region = 7;
  if (!Below(51)) {
    SetPlace(Place("Kamchatka"));
    region = 8;
  }
  if (Above(85)) {
    SetPlace(Place("The Baltic"));
    region = 53;
  }
  // October to December 1962 overrides the draws above, and returning here also keeps the winter
  // rule away from Cuba.
  if (Within(p, 10, 62, 12, 62)) {
    LocNoPaddies = 1;
    SetPlace(Place("Cuba"));
    p.result = 65;
    return;
  }
  p.result = region;
  WinterRule(p, false);
}

constexpr MediterraneanNames kGreece = {Place("Greece"),        Place("Northern Greece"), Place("Greece - Villages"),
                                        Place("Greece - Town"), Place("Greece - Urban"),  107,
                                        224};
constexpr MediterraneanNames kTurkey = {Place("Turkey"),        Place("Turkey (Hills)"), Place("Turkey - Villages"),
                                        Place("Turkey - Town"), Place("Turkey - Urban"), 67,
                                        38};
constexpr MediterraneanNames kItaly = {Place("Italy"),        Place("Northern Italy"), Place("Italy - Villages"),
                                       Place("Italy - Town"), Place("Italy - Urban"),  221,
                                       224};

// Turkey calls this for nation 31 alone. Every path sets a non-negative region, so Turkey returns
// right after and skips its own choice.
void TurkishCyprus(PickRec& p) {
  SavannahInSummer(p.month);
  SetPlace(Place("Cyprus"));
  SetUrbanisation(3);
  LocNoPaddies = 1;
  if (Below(67)) {
    p.result = R(99) < 76 ? 104 : 225;
    return;
  }
  SetUrbanisation(4);
  if (Below(67)) {
    p.result = 104;
    return;
  }
  SetPlace(Place("Cyprus - Town"));
  SetUrbanisation(5);
  p.result = R(99) < 51 ? 104 : 217;
}

void Turkey(PickRec& p, int16_t other) {
  if (other == 47) {
    // The Cyprus rule, 23, has already run for this pair; done keeps its region from being
    // replaced by a Turkish one.
    p.done = true;
    return;
  }
  ResetWithResult(p);
  RailwayBelow(60, 10);
  if (other == 31) {
    // Against nation 31 the first draw can pick Greece and the second Cyprus; if both fail and the
    // result is still negative, the Turkish choice below is made.
    if (Above(50)) {
      SavannahInSummer(p.month);
      p.result = MediterraneanChoice(kGreece, false);
    } else if (Above(40)) {
      TurkishCyprus(p);
    }
  }
  if (p.result >= 0) return;
  SavannahInSummer(p.month);
  AltBuildingStyle = 1;
  p.result = MediterraneanChoice(kTurkey, false);
}

void Japan(PickRec& p, int16_t other) {
  ResetLocationOverrides();
  AltBuildingStyle = 0;
  RailwayBelow(60, 10);
  if (other != 11) {
    p.result = 5;
    return;
  }
  LocNoPaddies = 1;
  SetUrbanisation(0);
  if (!Below(71)) {
    SetPlace(Place("Kuriles"));
    WinterRule(p, false);
    p.result = 8;
    return;
  }
  int16_t base = 10;
  if (R(99) >= 51) {
    SetPlace(Place("Northern Japan"));
    base = 14;
  }
  SetUrbanisation(3);
  if (Above(60)) {
    SetUrbanisation(4);
    if (Above(60)) {
      SetUrbanisation(5);
      SetPlace(Place("Japan - Town"));
    }
  }
  p.result = base;
}

// --- 27: Iraq ---

// A town of Iraq, or its city: 192 or 71.
int16_t IraqiTownOrCity() {
  SetUrbanisation(5);
  SetPlace(Place("Iraq - Town"));
  if (R(99) < 76) return 192;
  // d is drawn before the city's urbanisation. With a first draw of 80, d at 60 gives the city
  // region 71, while d at 50 keeps 192.
  const int16_t d = R(99);
  SetUrbanisation(7 + R(3));
  SetPlace(Place("Iraq - Urban"));
  return d < 51 ? 192 : 71;
}

// Runs when IranIraqWarPick returns 0. x comes in as the region already drawn and goes out
// unchanged unless a town or city comes up; the swaps between Iranian and Iraqi names never alter
// the region.
int16_t IraqAgainstIranInPeace(int16_t x) {
  RailwayBelow(60, 10);
  if (Below(51)) {
    SetPlace(Place("Iraq"));
    RailwayBelow(60, 10);
    if (R(99) >= 81) {
      SetUrbanisation(5);
      SetPlace(Place("Iraq - Town"));
      x = 192;
      if (Above(75)) {
        const int16_t d = R(99);
        SetUrbanisation(7 + R(3));
        SetPlace(Place("Iraq - Urban"));
        x = d < 51 ? 192 : 71;
      }
    }
    return x;
  }
  SetPlace(Place("Iran"));
  if (Above(80)) SetPlace(Place("Iraq"));
  if (R(99) >= 71) {
    SetUrbanisation(5);
    SetPlace(Place("Iran - Town"));
    if (Above(80)) SetPlace(Place("Iraq - Town"));
    x = 192;
    if (Above(66)) {
      const int16_t d = R(99);
      SetUrbanisation(7 + R(3));
      SetPlace(Place("Iran - Urban"));
      x = d < 51 ? 192 : 71;
      if (R(99) >= 81) SetPlace(Place("Iraq - Urban"));
    }
  }
  return x;
}

int16_t IraqAtHome(int16_t x) {
  RailwayBelow(60, 10);
  SetPlace(Place("Iraq"));
  if (Above(80)) {
    SetPlace(Place("Northern Iraq"));
    x = 59;
  }
  // This draw comes last, so a town or city replaces both the northern place name and region 59.
  if (R(99) >= 81) x = IraqiTownOrCity();
  return x;
}

// Kuwait from August 1990 to February 1991.
int16_t Kuwait(const PickRec& p, int16_t other, int16_t x) {
  SetRailwayChance(0);
  SetArid(false);
  SetSavannah(false);
  SetPlace(Place("Kuwait"));
  // The three dated cases cover different months, so at most one applies; from September to
  // December 1990 x passes through under the plain name Kuwait.
  if (other == 16 && Within(p, 8, 90, 8, 90)) {
    SetUrbanisation(4);
    if (Below(51)) {
      if (Above(50)) {
        SetUrbanisation(5);
        SetPlace(Place("Kuwait (Urban)"));
        if (Above(50)) SetPlace(Place("Al Jahra, Kuwait"));
      }
    } else {
      SetUrbanisation(7 + R(3));
      SetPlace(Place("Kuwait City"));
      if (Above(50)) SetPlace(Place("Dasman Palace, Kuwait City"));
      x = 71;
    }
  }
  if ((other == 13 || other == 16) && Within(p, 2, 91, 2, 91) && Above(50)) {
    SetUrbanisation(7 + R(3));
    SetPlace(Place("Kuwait City"));
    x = 71;
  }
  const bool january1991 = Within(p, 1, 91, 1, 91);
  // A draw of 15 leaves nation 64 in Kuwait and 21 or more moves it to Al Khafji; nations 12 and
  // 13 need a draw above 50.
  if (january1991 && (((other == 12 || other == 13) && Above(50)) || (other == 64 && R(99) >= 21))) {
    SetUrbanisation(5);
    SetPlace(Place("Al Khafji, Saudi Arabia"));
    x = 71;
  }
  return x;
}

// Iraq after the Gulf war.
int16_t IraqAfterKuwait(const PickRec& p, int16_t x) {
  SetPlace(Place("Iraq"));
  SetRailwayChance(0);
  if (Within(p, 3, 91, 3, 91)) {
    if (Below(51)) {
      SetPlace(Place("Southern Iraq"));
    } else {
      SetUrbanisation(7 + R(3));
      SetPlace(Place("Basra City, Iraq"));
      x = 71;
    }
    return x;
  }
  if (Above(80)) x = IraqiTownOrCity();
  if (R(99) >= 81) {
    SetPlace(Place("Northern Iraq"));
    // Urbanisation goes back to 0 because the town or city step just above may have raised it.
    SetUrbanisation(0);
    x = 59;
  }
  return x;
}

// The cities of the Sunni triangle, by a draw of F(9).
void SunniCity() {
  constexpr PlaceId kCities[] = {Place("Baghdad City"), Place("Baghdad City - Airport Area"), Place("Ramadi City"),
                                 Place("Fallujah City"), Place("Samarra City"), Place("Tikrit City"),
                                 Place("Balad City"), Place("Karbala City"), Place("Fallujah City")};
  const int16_t c = F(9);
  // The index needs c from 1 to 9, so a change to the list must change the argument of F as well.
  // Fallujah stands twice and so holds two of the nine slots.
  SetPlace(kCities[c - 1]);
  // The first two entries, the Baghdad ones, take 9 + R(3); the other cities keep the 6 + R(3) set
  // by OccupiedIraq.
  if (c <= 2) SetUrbanisation(9 + R(3));
}

// Iraq from March 2003.
int16_t OccupiedIraq(const PickRec& p, int16_t other) {
  // The region is drawn once here and returned as it is; the settlement steps change just the
  // urbanisation and the place name.
  const int16_t result = RandomMiddleEastRegion(false);
  SetPlace(Place("Iraq"));
  RailwayBelow(60, 10);
  SetUrbanisation(2);
  if (Below(70)) SetUrbanisation(3);
  if (Above(30)) {
    SetUrbanisation(4);
    SetPlace(Place("Iraq - Urban"));
    if (Above(50)) {
      SetUrbanisation(5);
      SetPlace(Place("Iraq - Town"));
      if (Above(66)) {
        SetUrbanisation(7 + R(3));
        SetPlace(Place("Iraq - City"));
      }
    }
  }
  // July 2003 to December 2020. The test on LocUrbanisation lets this in only when the steps above
  // stopped short of 4, so a town they chose is not overwritten.
  if ((other == 12 || other == 13) && Within(p, 7, 103, 12, 120) && LocUrbanisation < 4 && R(99) < 88) {
    SetUrbanisation(4);
    SetPlace(Place("Sunni Triangle, Iraq"));
    if (Above(40)) {
      SetUrbanisation(5);
      SetPlace(Place("Iraq - Town"));
      if (Above(50)) {
        SetUrbanisation(6 + R(3));
        SetPlace(Place("Iraq - City"));
        if (Above(50)) SunniCity();
      }
    }
  }
  return result;
}

void Iraq(PickRec& p, int16_t other) {
  SetUrbanisation(0);
  const int16_t m = RandomMiddleEastRegion(false);
  AltBuildingStyle = 1;
  SetPlace(Place("Middle East"));
  int16_t x = m;
  if (other == 10) {
    // 0 from the war pick means it made no choice, and the peacetime choice then starts from the
    // region drawn above.
    const int16_t war = IranIraqWarPick(p);
    if (war != 0) x = war;
    else x = IraqAgainstIranInPeace(x);
  } else if (IsIn(other, {11, 17, 32})) {
    x = IraqAtHome(x);
  }
  if (IsIn(other, {6, 7, 12, 13, 16, 64}) && Within(p, 8, 90, 1, 120)) {
    // This inner span ends in February 1991, so IraqAfterKuwait takes March 1991 to January 2020.
    if (Within(p, 8, 90, 2, 91)) x = Kuwait(p, other, x);
    else x = IraqAfterKuwait(p, x);
  }
  // From March 2003 to December 2020 x is dropped whoever the opponent is, though the steps above
  // have still run and used their random numbers.
  p.result = Within(p, 3, 103, 12, 120) ? OccupiedIraq(p, other) : x;
}

// --- 28 to 38 ---

void Arabia(PickRec& p, int16_t) {
  ResetLocationOverrides();
  AltBuildingStyle = 1;
  SetUrbanisation(0);
  if (Below(71)) p.result = RollLadder({32, {{51, 3}, {51, 34}, {51, 151}, {51, 33}}, 4});
  else p.result = RandomMiddleEastRegion(false);
  SetPlace(Place("Middle East"));
  // The inner draw is made only when the first passes: 7 if it passes too, 5 if not, and no change
  // when the first fails.
  if (Above(85)) SetUrbanisation(Above(70) ? 7 : 5);
}

void Yemen(PickRec& p, int16_t) {
  ResetLocationOverrides();
  AltBuildingStyle = 1;
  SetPlace(Place("Yemen"));
  const int16_t m = RandomMiddleEastRegion(false);
  const int16_t d1 = R(99);
  const int16_t d2 = R(99);
  p.result = d1 < 67 ? m : 72;
  if (d2 > 80) {
    SetUrbanisation(4);
    SetPlace(Place("Yemen - Urban"));
  }
}

void Ukraine(PickRec& p, int16_t) {
  ResetLocationOverrides();
  AltBuildingStyle = 0;
  SetPlace(Place("Ukraine"));
  RailwayBelow(90, 20);
  if (p.month == 1 || p.month == 2) LocFrozenRiver = 1;
  constexpr BorderNames kUkraine = {Place("Ukraine"),        Place("Ukraine (City)"), Place("Ukraine (Villages)"),
                                    Place("Ukraine (Town)"), kNoPlace,                kNoPlace,
                                    kNoPlace,                kNoPlace,                kNoPlace};
  // The bands of the border rule on a draw of their own, without names.
  BorderBand(p, kUkraine, kFreshBandDraw, false);
}

void EasternEurope(PickRec& p, int16_t) {
  ResetLocationOverrides();
  AltBuildingStyle = 0;
  RailwayBelow(70, 15);
  SetPlace(Place("Eastern Europe"));
  p.result = RollLadder({51, {{71, 1}, {71, 231}, {81, 19}}, 3});
  if (!Above(50)) return;
  SetUrbanisation(4);
  TownThenCity(70, Place("Eastern Europe - Town"), 70, 7, Place("Eastern Europe - City"));
}

void Italy(PickRec& p, int16_t) {
  // A region from an earlier rule is kept, and then neither the reset nor the Italian choice runs;
  // just the railway setting is touched.
  if (p.result < 0) ResetWithResult(p);
  RailwayBelow(60, 10);
  if (p.result >= 0) return;
  SavannahInSummer(p.month);
  AltBuildingStyle = 0;
  p.result = MediterraneanChoice(kItaly, false);
}

void Eritrea(PickRec& p, int16_t) {
  ResetLocationOverrides();
  AltBuildingStyle = 1;
  // -1 withdraws a region chosen by an earlier rule; ChooseBattleLocation keeps its own table row
  // on a negative pick.
  p.result = -1;
}

void Ethiopia(PickRec& p, int16_t) {
  ResetLocationOverrides();
  AltBuildingStyle = 1;
  // This draw leaves -1 or 161, and the next one, when above 50, puts 72 in place of either.
  if (Below(81)) {
    p.result = -1;
  } else {
    SetPlace(Place("Ethiopia"));
    p.result = 161;
  }
  if (Above(50)) {
    SetPlace(Place("Ethiopia"));
    p.result = 72;
  }
  if (Above(80)) SetUrbanisation(4);
}

void UnitedNations(PickRec& p, int16_t other) {
  if (!IsIn(other, {6, 7, 11, 12, 13, 44}) || R(99) < 61) return;
  ResetLocationOverrides();
  SetRailwayChance(10);
  p.result = BalkansPick(p);
  AltBuildingStyle = 0;
}

void PragueSpring(PickRec& p, int16_t other) {
  // Set before the year test, so nation 37 gets style 0 in other years too.
  AltBuildingStyle = 0;
  if (p.year != 68 || !IsIn(other, {2, 11, 87})) return;
  ResetLocationOverrides();
  constexpr LadderRec kBohemia = {16, {{51, 19}, {51, 239}, {51, 51}}, 3};
  int16_t draws[kMaxLadderDraws];
  DrawLadder(kBohemia, draws);
  SetRailwayChance(10);
  const int16_t e = R(99);
  p.result = LadderRegion(kBohemia, draws);
  if (e < 30) SetUrbanisation(3);
  SetPlace(Place("Czechoslovakia"));
  // This second chance is for maps that the draw e left at 0; the new draw comes first in the test
  // and so is used up even when urbanisation is already 3.
  if (R(99) <= 29 && LocUrbanisation == 0) {
    SetUrbanisation(3);
    // With the next three draws at 60, 30 and 50 the result is a town with urbanisation 5.
    if (R(100) < 70) {
      SetUrbanisation(4);
      SetPlace(Place("Czechoslovakia (Villages)"));
      if (R(100) < 40) {
        SetUrbanisation(5);
        SetPlace(Place("Czechoslovakia (Town)"));
        if (R(100) < 40) {
          SetUrbanisation(8);
          SetPlace(Place("Czechoslovakia (City)"));
        }
      }
    }
  }
  p.done = true;
}

// Order matters: the driver goes from top to bottom, and a later rule may replace an earlier
// result. Nation 37 stands under both 32 and 38, so in 1968 PragueSpring has the last word against
// nation 2, 11 or 87.
constexpr WorldRule kClosingRules[] = {
    {15, {21}, {20, 23, 24, 58, 72}, false, false, Taiwan},
    {16, {15}, {4, 8, 14, 17, 19, 22, 23, 24, 25, 26, 40, 43, 52, 54, 62, 69, 70, 72, 75, 86, 88, 90}, false, false,
     Australia},
    {17, {40}, {}, false, false, Libya},
    {18, {62, 50, 67}, {}, false, false, SaharanStates},
    {19, {69}, {}, false, false, Kenya},
    {20, {25}, {22, 26, 41, 43, 88}, false, false, Pakistan},
    {21, {71, 74}, {}, false, false, MalayArchipelago},
    {22, {65}, {66}, false, false, Finland},
    {23, {47}, {}, false, false, Cyprus},
    {24, {13}, {}, false, false, Marines},
    {25, {32}, {}, false, false, Turkey},
    {26, {5}, {}, false, false, Japan},
    {27, {17}, {}, false, false, Iraq},
    {28, {64, 16, 1, 3, 40}, {}, true, false, Arabia},
    {29, {77, 76}, {}, false, false, Yemen},
    {30, {79}, {}, true, false, Ukraine},
    {31, {18}, {}, true, false, India},
    {32, {51, 2, 37, 38, 39, 87, 36}, {}, true, false, EasternEurope},
    {33, {34}, {}, false, false, Italy},
    {34, {78}, {}, false, false, Eritrea},
    {35, {63}, {}, false, false, Ethiopia},
    {36, {54}, {}, false, false, Thailand},
    {37, {80}, {}, true, false, UnitedNations, true},
    {38, {37}, {}, false, false, PragueSpring},
};

// Runs one table; true when a rule has returned the pick.
bool RunRules(PickRec& p, const WorldRule* rules, int count) {
  for (int i = 0; i < count; ++i) {
    const WorldRule& rule = rules[i];
    if (!rule.nations.Has(p.a) && !rule.nations.Has(p.b)) continue;
    // If both nations belong to the rule, a counts as its nation and b as the opponent.
    const int16_t other = rule.nations.Has(p.a) ? p.b : p.a;
    if (rule.skip.Has(other)) continue;
    if (rule.whileNegative && p.result >= 0) continue;
    if (rule.notInEditor && MapEditorLocationRules) continue;
    rule.apply(p, other);
    // Without returns or done the loop goes on, so the next matching rule sees this one's result
    // in p and may overwrite it.
    if (rule.returns || p.done) return true;
  }
  return false;
}

}  // namespace

void WorldRules(PickRec& p) {
  // Once an opening rule has returned the pick the closing rules must not run, as they could
  // overwrite it.
  if (RunRules(p, kOpeningRules, kOpeningRuleCount)) return;
  RunRules(p, kClosingRules, static_cast<int>(std::size(kClosingRules)));
}

}  // namespace loc
