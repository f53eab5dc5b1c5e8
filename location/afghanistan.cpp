// The Afghanistan block: the Soviet war from December 1979 to March 1988 as
// one row per month span of the war, modern Afghanistan at other dates, and
// the Sahel and West Africa for Afghan forces abroad.
//
// A war row starts the same way each time: a draw h chooses the mountains
// (59) or the arid hills (72), a second draw the arid ground, and a row in
// the mountains may move the battle up to region 239. Then the row's pattern
// places it:
//   V  villages now and then, or open country;
//   T  villages, open country or, now and then, the province's town and its
//      city;
//   O  villages, the town on a draw of its own, or open country;
//   a place of its own (urbanisation and name) in the region drawn.
// The November 1985, January and February 1986 and other months without a
// row keep the first choice of the block.
#include "location/location_picker.h"
#include "location/location_rules.h"
#include "terrain/buildings.h"
#include "terrain/generator_state.h"

namespace loc {
namespace {

enum class WarPattern : uint8_t { kVillages, kTown, kOutpost, kPlace, kSpecial };

// The row's arid ground test.
enum class AridTest : uint8_t {
  k49,      // arid when R(99) is 49 or less
  k59,      // ... 59 or less
  k79,      // ... 79 or less
  kAlways,  // arid without a draw
  kNone,    // no arid ground, no draw
};

// Where the town lies.
enum class TownRegion : uint8_t {
  kUsual,            // 148 when R(99) is below 60, else the row's region
  kHills,            // 148
  kFoothills,        // 231 without arid ground
  kFoothillsOrHills, // 231 when R(99) <= 49, else 148 when R(99) <= 59, else the row's
  kGreenFoothills,   // 231 without arid ground when R(99) <= 32, else 148 when R(99) <= 59, else the row's
  kRiverGreen,       // 220 without arid ground when R(99) < 60, else the row's
  kRiverArid,        // 220 with arid ground when R(99) < 60, else the row's
  kMagistral,        // 231 without arid ground when R(100) <= 69, else the usual
};

struct NamedChance {
  PlaceId place = kNoPlace;
  int8_t below = 0;       // a draw of R(99) below this
  bool savannah = false;  // the place brings savannah and no arid ground
};

struct MonthSpan {
  int8_t firstMonth, firstYear, lastMonth, lastYear;
};

struct WarMonthRow {
  MonthSpan span;
  WarPattern pattern;
  PlaceId place = kNoPlace;
  AridTest arid = AridTest::k49;
  int8_t mountain = -1;        // R(100) at most this: region 239 without arid ground
  bool mountainFirst = false;  // the mountain draw comes first and spares the arid test
  bool savannah = false;
  NamedChance altPlace = {};   // V: another name, drawn before the villages
  int16_t region = -1;         // V and place rows: this region instead of the row's
  int8_t urbanisation = 0;     // place rows
  int8_t urbanisationRandom = 0;
  NamedChance villageNames[2] = {};  // O: names of the villages, each replacing the last
  PlaceId town = kNoPlace;
  int8_t townBelow = 25;       // O: the town's chance
  TownRegion townRegion = TownRegion::kUsual;
  bool townArid = false;
  NamedChance altTown = {};
  NamedChance cities[3] = {};  // the first makes the city, the others replace its name
  int8_t cityRandom = 5;       // the city's urbanisation is 6 + R(cityRandom)
  int8_t cityArid = -1;        // -1 leaves the arid ground, 0 clears it, 1 sets it
  bool cityGreenFoothills = false;  // the city lies in 231 without arid ground when R(99) <= 32
  int16_t (*special)(int16_t w) = nullptr;
};

int16_t KabulAndSalang(int16_t w) {
  if (R(2) == 1) {
    SetUrbanisation(6 + R(4));
    SetPlace(Place("Kabul"));
    SetSavannah(true);
    return R(99) > 59 ? 19 : 231;
  }
  SetUrbanisation(3);
  SetPlace(Place("Salang Tunnel Area"));
  return R(100) <= 59 ? 239 : w;
}

int16_t KandaharTaken(int16_t) {
  SetUrbanisation(6 + R(4));
  SetPlace(Place("Kandahar"));
  return R(99) > 59 ? 12 : 231;
}

int16_t KunarAndAsadabad(int16_t w) {
  SetPlace(Place("Kunar"));
  if (Below(33)) {
    SetUrbanisation(4);
    if (Below(20)) {
      SetUrbanisation(5 + R(5));
      SetPlace(Place("Asadabad City, Kunar Province"));
      SetArid(true);
    }
  }
  return w;
}

constexpr NamedChance kHeratCity[3] = {{Place("Herat City"), 20}, {Place("Islam Qata City, Herat Province"), 30}};
constexpr NamedChance kKhostOrGardez[3] = {{Place("Khost City, Paktia Province"), 20},
                                           {Place("Gardez City, Paktia Province"), 33}};
constexpr NamedChance kPaktiaCities[3] = {{Place("Khost City, Paktia Province"), 20},
                                          {Place("Gardez City, Paktia Province"), 33},
                                          {Place("Zawahr City, Paktia Province"), 33}};

using P = WarPattern;
using A = AridTest;
using T = TownRegion;

constexpr WarMonthRow kWarMonths[] = {
    {.span = {12, 79, 12, 79}, .pattern = P::kSpecial, .special = KabulAndSalang},
    {.span = {1, 80, 1, 80}, .pattern = P::kSpecial, .special = KandaharTaken},
    {.span = {2, 80, 2, 80}, .pattern = P::kOutpost, .place = Place("Kunar Valley"), .mountain = 59,
     .town = Place("Kunar Valley (Town)"), .townBelow = 15, .townRegion = T::kHills,
     .altTown = {Place("Shindand"), 15}},
    {.span = {3, 80, 3, 80}, .pattern = P::kOutpost, .place = Place("Paktia Province"),
     .town = Place("Paktia Province (Town)"), .townBelow = 15, .townRegion = T::kHills,
     .cities = {{Place("Khost City"), 33}}},
    {.span = {4, 80, 5, 80}, .pattern = P::kOutpost, .place = Place("Pandshir Valley"), .arid = A::k59,
     .town = Place("Pandshir Valley (Town)")},
    {.span = {6, 80, 8, 80}, .pattern = P::kTown, .place = Place("Ghazni Province"), .arid = A::k79,
     .town = Place("Ghazni Province (Town)"), .townArid = true},
    {.span = {9, 80, 10, 80}, .pattern = P::kOutpost, .place = Place("Pandshir I Operation"),
     .town = Place("Pandshir I - Town")},
    {.span = {11, 80, 12, 80}, .pattern = P::kTown, .place = Place("Lowgar Valley Offensive"), .mountain = 59,
     .town = Place("Lowgar Valley (Town)"), .townRegion = T::kFoothillsOrHills},
    {.span = {1, 81, 1, 81}, .pattern = P::kTown, .place = Place("Kandahar Province"), .mountain = 59,
     .town = Place("Kandahar Province (Town)"), .townRegion = T::kFoothills, .townArid = true,
     .cities = {{Place("Kandahar City"), 15}}, .cityRandom = 4},
    {.span = {2, 81, 3, 81}, .pattern = P::kTown, .place = Place("Kandahar Province"),
     .town = Place("Kandahar Province (Town)"), .townArid = true, .cities = {{Place("Kandahar City"), 15}},
     .cityRandom = 4},
    {.span = {4, 81, 4, 81}, .pattern = P::kOutpost, .place = Place("Pandshir III Operation"),
     .town = Place("Pandshir III - Town")},
    {.span = {5, 81, 5, 81}, .pattern = P::kTown, .place = Place("Kandahar Province"),
     .town = Place("Kandahar Province (Town)"), .townArid = true, .cities = {{Place("Kandahar City"), 15}},
     .cityRandom = 4},
    {.span = {6, 81, 7, 81}, .pattern = P::kTown, .place = Place("Nangarhar Province"),
     .town = Place("Nangarhar Province (Town)"), .townArid = true, .cities = {{Place("Jalalabad City"), 15}},
     .cityRandom = 4},
    {.span = {8, 81, 8, 81}, .pattern = P::kOutpost, .place = Place("Pandshir IV Operation"),
     .town = Place("Pandshir IV - Town")},
    {.span = {9, 81, 9, 81}, .pattern = P::kOutpost, .place = Place("Farah Province"),
     .town = Place("Farah Province - Town"), .cities = {{Place("Farah City"), 20}}, .cityArid = 0},
    {.span = {10, 81, 11, 81}, .pattern = P::kOutpost, .place = Place("Herat Province"), .mountain = 59,
     .town = Place("Herat Province - Town"), .townRegion = T::kGreenFoothills,
     .cities = {kHeratCity[0], kHeratCity[1]}, .cityGreenFoothills = true},
    {.span = {12, 81, 12, 81}, .pattern = P::kOutpost, .place = Place("Nangarhar Province"), .mountain = 59,
     .town = Place("Nangarhar Province - Town"), .townRegion = T::kRiverGreen,
     .cities = {{Place("Jalalabad City"), 20}}, .cityArid = 1},
    {.span = {1, 82, 1, 82}, .pattern = P::kOutpost, .place = Place("Herat Province"), .mountain = 59,
     .town = Place("Herat Province - Town"), .townRegion = T::kRiverArid, .cities = {kHeratCity[0], kHeratCity[1]}},
    {.span = {2, 82, 2, 82}, .pattern = P::kPlace, .place = Place("Kandahar City"), .arid = A::kAlways, .region = 148,
     .urbanisation = 6, .urbanisationRandom = 5},
    {.span = {3, 82, 4, 82}, .pattern = P::kTown, .place = Place("Kandahar Province"),
     .town = Place("Kandahar Province (Town)"), .townArid = true, .cities = {{Place("Kandahar City"), 15}},
     .cityRandom = 4},
    {.span = {5, 82, 6, 82}, .pattern = P::kOutpost, .place = Place("Pandshir V Operation"),
     .town = Place("Pandshir V - Town")},
    {.span = {7, 82, 7, 82}, .pattern = P::kVillages, .place = Place("Paghman Hills"), .arid = A::kAlways},
    {.span = {8, 82, 10, 82}, .pattern = P::kOutpost, .place = Place("Pandshir VI Operation"),
     .town = Place("Pandshir VI - Town")},
    {.span = {11, 82, 12, 82}, .pattern = P::kVillages, .place = Place("Laghman Valley")},
    {.span = {1, 83, 3, 83}, .pattern = P::kVillages, .place = Place("Lowgar Valley"), .mountain = 59},
    {.span = {4, 83, 5, 83}, .pattern = P::kOutpost, .place = Place("Herat Province"),
     .town = Place("Herat Province - Town"), .townArid = true, .cities = {kHeratCity[0], kHeratCity[1]}},
    {.span = {6, 83, 7, 83}, .pattern = P::kTown, .place = Place("Ghazni Province"), .arid = A::kAlways,
     .town = Place("Ghazni Province (Town)"), .townArid = true},
    {.span = {8, 83, 10, 83}, .pattern = P::kTown, .place = Place("Paktia Province"),
     .town = Place("Paktia Province (Town)"), .townArid = true, .cities = {kKhostOrGardez[0], kKhostOrGardez[1]}},
    {.span = {11, 83, 3, 84}, .pattern = P::kVillages, .place = Place("Shomali Valley"), .arid = A::kNone,
     .region = 239},
    {.span = {4, 84, 5, 84}, .pattern = P::kOutpost, .place = Place("Pandshir VII Operation"),
     .villageNames = {{Place("Alishang Valley"), 45}, {Place("Andarab Valley"), 45}},
     .town = Place("Pandshir VII - Town"), .townArid = true},
    {.span = {6, 84, 6, 84}, .pattern = P::kOutpost, .place = Place("Herat Province"), .arid = A::kNone,
     .savannah = true, .town = Place("Herat Province - Town"), .cities = {kHeratCity[0], kHeratCity[1]}},
    {.span = {7, 84, 7, 84}, .pattern = P::kVillages, .place = Place("Shomali Valley"),
     .altPlace = {Place("Lowgar Valley"), 40}},
    {.span = {8, 84, 8, 84}, .pattern = P::kTown, .place = Place("Paktia Province"),
     .town = Place("Paktia Province (Town)"), .townArid = true,
     .cities = {kKhostOrGardez[0], {Place("Gardez City, Paktia Province"), 33, true}}},
    {.span = {9, 84, 9, 84}, .pattern = P::kOutpost, .place = Place("Pandshir VIII Operation"),
     .town = Place("Pandshir VIII - Town")},
    {.span = {10, 84, 10, 84}, .pattern = P::kOutpost, .place = Place("Herat Province"),
     .town = Place("Herat Province - Town"), .cities = {kHeratCity[0], kHeratCity[1]}},
    {.span = {11, 84, 11, 84}, .pattern = P::kTown, .place = Place("Paktia Province"), .mountain = 59,
     .town = Place("Paktia Province (Town)"), .townArid = true, .cities = {kKhostOrGardez[0], kKhostOrGardez[1]}},
    {.span = {12, 84, 1, 85}, .pattern = P::kVillages, .place = Place("Kunar Valley"), .mountain = 59,
     .mountainFirst = true},
    {.span = {2, 85, 3, 85}, .pattern = P::kVillages, .place = Place("Kunar Valley")},
    {.span = {4, 85, 4, 85}, .pattern = P::kVillages, .place = Place("Maidan Valley")},
    {.span = {5, 85, 5, 85}, .pattern = P::kSpecial, .special = KunarAndAsadabad},
    {.span = {6, 85, 6, 85}, .pattern = P::kOutpost, .place = Place("Pandshir IX Operation"),
     .town = Place("Pandshir IX - Town")},
    {.span = {7, 85, 7, 85}, .pattern = P::kTown, .place = Place("Kandahar Province"),
     .town = Place("Kandahar Province (Town)"), .townArid = true, .cities = {{Place("Kandahar City"), 15}},
     .cityRandom = 4},
    {.span = {8, 85, 10, 85}, .pattern = P::kTown, .place = Place("Paktia Province"),
     .town = Place("Paktia Province (Town)"), .townArid = true,
     .cities = {kPaktiaCities[0], kPaktiaCities[1], kPaktiaCities[2]}},
    {.span = {3, 86, 3, 86}, .pattern = P::kPlace, .place = Place("Andkhoy"), .arid = A::kAlways, .urbanisation = 5},
    {.span = {4, 86, 4, 86}, .pattern = P::kTown, .place = Place("Paktia Province"),
     .town = Place("Paktia Province (Town)"), .townArid = true,
     .cities = {kPaktiaCities[0], kPaktiaCities[1], kPaktiaCities[2]}},
    {.span = {5, 86, 5, 86}, .pattern = P::kPlace, .place = Place("Arghandab Area"), .urbanisation = 4},
    {.span = {6, 86, 6, 86}, .pattern = P::kPlace, .place = Place("Khejob Valley"), .urbanisation = 4},
    {.span = {8, 86, 8, 86}, .pattern = P::kPlace, .place = Place("Lowgar Valley"), .urbanisation = 4},
    {.span = {11, 86, 12, 86}, .pattern = P::kPlace, .place = Place("Naizan Valley"), .arid = A::kNone,
     .mountain = 69},
    {.span = {5, 87, 6, 87}, .pattern = P::kTown, .place = Place("Paktia Province"),
     .town = Place("Paktia Province (Town)"), .townArid = true,
     .cities = {kPaktiaCities[0], kPaktiaCities[1], kPaktiaCities[2]}},
    {.span = {11, 87, 1, 88}, .pattern = P::kTown, .place = Place("Operation Magistral (Paktia)"), .mountain = 69,
     .town = Place("Paktia Province (Town)"), .townRegion = T::kMagistral, .townArid = true,
     .cities = {kPaktiaCities[0], kPaktiaCities[1], kPaktiaCities[2]}},
    {.span = {3, 88, 3, 88}, .pattern = P::kPlace, .place = Place("Urgun, Paktia Province"), .arid = A::kAlways,
     .urbanisation = 5},
};

void AridTestOf(AridTest test) {
  switch (test) {
    case AridTest::k49: if (R(99) <= 49) SetArid(true); break;
    case AridTest::k59: if (R(99) <= 59) SetArid(true); break;
    case AridTest::k79: if (R(99) <= 79) SetArid(true); break;
    case AridTest::kAlways: SetArid(true); break;
    case AridTest::kNone: SetArid(false); break;
  }
}

// The row's start: the mountains or the arid hills, the arid ground, the
// high mountains.
int16_t StartWarRow(const WarMonthRow& row) {
  const int16_t h = R(99);
  int16_t w = h > 32 ? 59 : 72;
  auto mountain = [&row, &w] {
    if (row.mountain < 0 || R(100) > row.mountain) return false;
    w = 239;
    SetArid(false);
    return true;
  };
  if (row.mountainFirst) {
    if (!mountain()) AridTestOf(row.arid);
  } else {
    AridTestOf(row.arid);
    mountain();
  }
  if (row.savannah) SetSavannah(true);
  if (row.place != kNoPlace) SetPlace(row.place);
  return w;
}

int16_t TownRegionOf(const WarMonthRow& row, int16_t w) {
  switch (row.townRegion) {
    case TownRegion::kHills: return 148;
    case TownRegion::kFoothills: SetArid(false); return 231;
    case TownRegion::kFoothillsOrHills:
      if (R(99) <= 49) return 231;
      return R(99) <= 59 ? 148 : w;
    case TownRegion::kGreenFoothills:
      if (R(99) <= 32) {
        SetArid(false);
        return 231;
      }
      return R(99) <= 59 ? 148 : w;
    case TownRegion::kRiverGreen:
    case TownRegion::kRiverArid:
      if (R(99) >= 60) return w;
      SetArid(row.townRegion == TownRegion::kRiverArid);
      return 220;
    case TownRegion::kMagistral:
      if (R(100) <= 69) {
        SetArid(false);
        return 231;
      }
      [[fallthrough]];
    case TownRegion::kUsual: return R(99) < 60 ? 148 : w;
  }
  return w;
}

// The province's city, when its chance comes up; gives the region.
int16_t CityOf(const WarMonthRow& row, int16_t region) {
  if (row.cities[0].place == kNoPlace || !Below(row.cities[0].below)) return region;
  SetUrbanisation(6 + R(row.cityRandom));
  SetPlace(row.cities[0].place);
  for (int i = 1; i < 3; ++i) {
    const NamedChance& c = row.cities[i];
    if (c.place == kNoPlace || !Below(c.below)) continue;
    SetPlace(c.place);
    if (c.savannah) {
      SetSavannah(true);
      SetArid(false);
    }
  }
  if (row.cityArid >= 0) SetArid(row.cityArid == 1);
  if (row.cityGreenFoothills && R(99) <= 32) {
    SetArid(false);
    return 231;
  }
  return 148;
}

int16_t TownAndCity(const WarMonthRow& row, int16_t w) {
  SetUrbanisation(5);
  SetPlace(row.town);
  if (row.altTown.place != kNoPlace && Below(row.altTown.below)) SetPlace(row.altTown.place);
  if (row.townArid) SetArid(true);
  const int16_t region = TownRegionOf(row, w);
  return CityOf(row, region);
}

int16_t PlaceWarRow(const WarMonthRow& row, int16_t w) {
  switch (row.pattern) {
    case WarPattern::kVillages:
      if (row.altPlace.place != kNoPlace && Below(row.altPlace.below)) SetPlace(row.altPlace.place);
      if (Below(33)) SetUrbanisation(4);
      return row.region >= 0 ? row.region : w;
    case WarPattern::kTown: {
      const int16_t v = R(100);
      if (v < 33) {
        SetUrbanisation(4);
        return w;
      }
      if (v > 44) return w;
      return TownAndCity(row, w);
    }
    case WarPattern::kOutpost:
      if (Below(33)) {
        SetUrbanisation(4);
        for (const NamedChance& n : row.villageNames)
          if (n.place != kNoPlace && Below(n.below)) SetPlace(n.place);
        return w;
      }
      if (!Below(row.townBelow)) return w;
      return TownAndCity(row, w);
    case WarPattern::kPlace:
      // R(0) draws nothing, so a row without a random part makes no draw.
      if (row.urbanisation > 0) SetUrbanisation(row.urbanisation + R(row.urbanisationRandom));
      return row.region >= 0 ? row.region : w;
    case WarPattern::kSpecial: return row.special(w);
  }
  return w;
}

const WarMonthRow* WarMonthOf(const PickRec& p) {
  for (const WarMonthRow& row : kWarMonths)
    if (Within(p, row.span.firstMonth, row.span.firstYear, row.span.lastMonth, row.span.lastYear)) return &row;
  return nullptr;
}

void SovietWar(PickRec& p) {
  int16_t w = 59;
  if (!Above(32)) {
    w = 72;
    SetArid(true);
  }
  const WarMonthRow* row = WarMonthOf(p);
  if (row) w = PlaceWarRow(*row, StartWarRow(*row));
  p.result = w;
}

void ModernAfghanistan(PickRec& p) {
  if (R(99) >= 90) {
    SetPlace(Place("Afghanistan"));
    p.result = 59;
    return;
  }
  const int16_t h = R(99);
  p.result = h >= 33 ? 59 : 72;
  if (Below(50)) SetArid(true);
  if (Below(30)) {
    SetPlace(Place("Afghanistan (green zone)"));
    p.result = 74;
    SetArid(true);
    SetUrbanisation(3);
    if (Below(33)) {
      SetUrbanisation(4);
      if (Below(20)) SetUrbanisation(5);
    }
    SavannahInSummer(p.month);
    AltBuildingStyle = 1;
  }
  if (Below(30) && LocUrbanisation == 0) {
    SetUrbanisation(3);
    if (R(100) < 70) {
      SetUrbanisation(4);
      SetPlace(Place("Afghanistan (villages)"));
      if (Below(45)) SetArid(true);
      if (Below(50)) {
        SetUrbanisation(5);
        SetPlace(Place("Afghanistan (town)"));
        SetArid(true);
      }
    }
  }
}

void SahelAndWestAfrica(PickRec& p) {
  AltBuildingStyle = 1;
  SetPlace(Place("Sahel"));
  SetUrbanisation(2);
  if (Below(45)) {
    SetUrbanisation(4);
    SetPlace(Place("Sahel (Villages)"));
  }
  if (Below(25)) {
    SetUrbanisation(5);
    SetPlace(Place("Sahel (Town)"));
  }
  if (Above(79)) {
    p.result = 148;
  } else {
    if (Below(71)) {
      DrySeasonByMonth(p.month);
      LocSeasonCode = 96;
    } else {
      SetArid(true);
      SetSavannah(false);
    }
    const int16_t d1 = R(99);
    const int16_t d2 = R(99);
    const int16_t d3 = R(99);
    if (LocUrbanisation == 4) SetPlace(Place("West Africa (Villages)"));
    else if (LocUrbanisation == 5) SetPlace(Place("West Africa (Town)"));
    else SetPlace(Place("West Africa"));
    const int16_t d4 = R(99);
    int16_t region = 77;
    if (d1 >= 51) region = 78;
    if (d2 >= 71) region = 93;
    if (d3 >= 91) region = 238;
    if (d4 < 10) {
      SetUrbanisation(6);
      SetPlace(Place("West Africa (City)"));
    }
    p.result = region;
  }
  if (R(99) <= 14) {
    SetPlace(Place("W. Africa (agricultural)"));
    SetArid(true);
    SetUrbanisation(4);
    if (Below(30)) SetUrbanisation(5);
    SavannahInSummer(p.month);
    AltBuildingStyle = 1;
    p.result = 74;
  }
}

}  // namespace

void AfghanistanRule(PickRec& p) {
  ResetLocationOverrides();
  AltBuildingStyle = 1;
  SetUrbanisation(0);
  SetPlace(Place("Afghanistan"));
  LocNoPaddies = 1;
  SetRailwayChance(0);
  const int16_t other = Other(p, {22, 26});
  if ((other == 6 && Within(p, 1, 113, 12, 120)) || other == 61) SahelAndWestAfrica(p);
  else if (Within(p, 12, 79, 3, 88)) SovietWar(p);
  else ModernAfghanistan(p);
}

}  // namespace loc
