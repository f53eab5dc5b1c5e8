// The regional sub-pickers several rules share: the sectors of the Cold War
// German front and the dispatcher between them, the Franco-German border,
// Russia, the Balkans and the Tanzania-Uganda war. The German and French
// pickers are one pattern over tables: a band of a first draw gives the
// place and region, and a settlement step may then turn it into villages, a
// town or a city of the sector.
#include "location/location_picker.h"
#include "location/location_rules.h"
#include "terrain/generator_state.h"

namespace loc {
namespace {

// Works as a "no change" mark because the region numbers in these tables are all positive. Test
// for it before using a table value as a region.
constexpr int16_t kKeepRegion = -1;

// A band of the sector draw e (1..100).
struct SectorBand {
  // Rows stand in ascending order and each starts one past the row before it, so 59 after 49
  // covers e from 50 to 59. The final row has to be 100, the highest draw, because RowFor has no
  // other stop.
  int8_t last;      // the band ends at this value of e
  PlaceId place;    // kNoPlace: the region's own name
  int16_t region;
  int16_t editorRegion;  // the map editor's region, kKeepRegion: the same
  bool noRoadside;       // no roadside planting
  int8_t hamletsBelow;   // urbanisation 3 when a draw is below this (0: never)
  int8_t altBelow;       // a draw below this gives the alternative (0: none)
  PlaceId altPlace;      // kNoPlace keeps the name
  int16_t altRegion;     // kKeepRegion keeps the region
  bool altHamlets;       // the alternative also brings hamlets
  bool altRailway;       // the alternative also brings railway 40
  bool altForest;        // the alternative's region is 237 when a further draw is above 50
  bool notInEditor;      // the map editor has no alternative here
};

// A place of a settlement step, chosen by a draw of F(100).
struct SettlementRow {
  // Same ascending scheme as a sector band, ending in 100. The fields with defaults let a row stop
  // at the last value it needs; rows are filled by position, so a new field belongs at the end.
  int8_t last;
  PlaceId place;
  int16_t region = kKeepRegion;
  int16_t editorRegion = kKeepRegion;
  bool railway = false;      // railway 40
  bool bigCity = false;      // urbanisation 9 + R(5), region 9
  int8_t altBelow = 0;       // a draw of R(99) below this gives the alternative
  PlaceId altPlace = kNoPlace;
  int8_t altUrbanisation = 0;  // the alternative's urbanisation (0 keeps it)
  int8_t altTownFrom = 0;      // after the alternative, urbanisation 5 when R(99) is at least this
};

// The tables are passed without lengths, so each has to end in a row whose last is 100. A pick
// reads the bands first and then at most one of the other three.
struct SectorRec {
  const SectorBand* bands;
  const SettlementRow* cities;
  const SettlementRow* towns;
  const SettlementRow* villages;
};

// An e of 30 falls in the first row: region 38 under the region's own name, and a further draw
// below 20 turns it into Soltau with railway 40.
constexpr SectorBand kNorthBands[] = {
    {49, kNoPlace, 38, kKeepRegion, false, 0, 20, Place("Soltau"), kKeepRegion, false, true, false, false},
    {59, Place("Koenigslutter"), 9, kKeepRegion, false, 0, 20, Place("Bad Pyrmont"), kKeepRegion, false, false,
     false, false},
    {69, Place("Teutoburger Wald"), 227, kKeepRegion, false, 0, 30, Place("Seesen"), 236, false, false, true, true},
    {74, Place("Osnabrueck"), 230, 227, false, 0, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {79, Place("Vogelsang"), 16, kKeepRegion, true, 80, 50, Place("Detmold"), kKeepRegion, false, false, false,
     false},
    {84, Place("Hildesheim"), 63, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {89, Place("Weserbergland"), 35, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {100, kNoPlace, 9, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false, false},
};

// A draw of 92 gives Dortmund with railway 40, urbanisation 9 + R(5) and region 9; a second draw
// below 50 changes just the name, to Hannover.
constexpr SettlementRow kNorthCities[] = {
    {19, Place("Muenster"), kKeepRegion, kKeepRegion, false, false, 55, Place("Bad Nenndorf")},
    {39, Place("Hameln")},
    {59, Place("Paderborn"), kKeepRegion, kKeepRegion, false, false, 55, Place("Bielefeld")},
    {79, Place("Braunschweig"), kKeepRegion, kKeepRegion, false, false, 55, Place("Hamm"), 0, 76},
    {89, Place("Unna"), kKeepRegion, kKeepRegion, false, true},
    {94, Place("Dortmund"), kKeepRegion, kKeepRegion, true, true, 50, Place("Hannover")},
    {100, Place("Germany (City)")},
};

// Only the last row, draws 80 to 100, moves the region: to 199, or to 227 in the map editor. The
// others keep the band's region.
constexpr SettlementRow kNorthTowns[] = {
    {19, Place("Solthau")},
    {39, Place("Braunschweig")},
    {59, Place("Lueneburg")},
    {79, Place("Diepholz")},
    {100, Place("Osnabrueck"), 199, 227},
};

// A draw of 75 gives Ruhr in region 57 with railway 40. If R(99) then falls below 40 the name
// becomes Ruhr (Town) and urbanisation rises from the villages' 4 to 5.
constexpr SettlementRow kNorthVillages[] = {
    {19, Place("Vechta")},
    {29, Place("Padereborn")},
    {39, Place("Diepholz")},
    {49, Place("Recklinghausen")},
    {59, Place("Rheine"), kKeepRegion, kKeepRegion, true},
    {69, Place("Stadthagen")},
    {79, Place("Ruhr"), 57, kKeepRegion, true, false, 40, Place("Ruhr (Town)"), 5},
    {90, Place("Osnabrueck"), 186, 227},
    {100, Place("Germany (Villages)")},
};

// Bavaria, e from 80 to 89, has the one alternative here: a draw below 40 keeps the name but
// brings region 235 and urbanisation 3.
constexpr SectorBand kCentralBands[] = {
    {19, Place("Alsfeld"), 38, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {29, Place("Steinau"), 63, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {39, Place("Huenfeld"), 35, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {49, Place("Gelnhausen"), 227, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {59, Place("Bad Homburg"), 66, kKeepRegion, false, 70, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {79, Place("Fulda Gap"), 63, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {89, Place("Bavaria"), 239, kKeepRegion, false, 0, 40, kNoPlace, 235, true, false, false, false},
    {94, Place("Southern Germany"), 38, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false,
     false},
    {100, Place("Hof Gap"), 9, kKeepRegion, false, 70, 0, kNoPlace, kKeepRegion, false, false, false, false},
};

// The central sector's places follow the northern pattern band for band.
constexpr SettlementRow kCentralCities[] = {
    {19, Place("Fulda"), kKeepRegion, kKeepRegion, false, false, 55, Place("Hanau")},
    {39, Place("Giessen"), kKeepRegion, kKeepRegion, false, false, 55, Place("Wetzlar")},
    {59, Place("Offenbach"), kKeepRegion, kKeepRegion, false, false, 55, Place("Darmstadt")},
    {79, Place("Wiesbaden"), kKeepRegion, kKeepRegion, false, false, 55, Place("Munich")},
    {89, Place("Karlsruhe"), kKeepRegion, kKeepRegion, false, true},
    {94, Place("Frankfurt am Main"), kKeepRegion, kKeepRegion, true, true, 50, Place("German City")},
    {100, Place("Germany (Urban)")},
};

constexpr SettlementRow kCentralTowns[] = {
    {19, Place("Hilders")}, {39, Place("Bayreuth")}, {59, Place("Steinau")},
    {79, Place("Pforzheim")}, {100, Place("Germany (Town)")},
};

constexpr SettlementRow kCentralVillages[] = {
    {19, Place("Bischofsheim")}, {39, Place("Bad Kreuznach")}, {59, Place("Heilbronn")},
    {79, Place("Ramstein")}, {100, Place("Germany (Villages)")},
};

// No row has an alternative, so ApplyBand stops at its altBelow test for all of them. There is no
// SectorRec for these bands because FrenchSectorPick has its own settlement step in code.
constexpr SectorBand kFrenchBands[] = {
    {14, Place("Mulhouse"), 38, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {24, Place("Starsbourg"), 63, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {39, Place("Colmar"), 35, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {49, Place("Rethel"), 227, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {59, Place("Selestat"), 66, kKeepRegion, true, 70, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {69, Place("Montcornet"), 63, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false, false},
    {74, Place("Franco-German Border"), 63, kKeepRegion, false, 0, 0, kNoPlace, kKeepRegion, false, false, false,
     false},
    {94, Place("Alsace-Lorraine"), 235, kKeepRegion, false, 70, 0, kNoPlace, kKeepRegion, false, false, false,
     false},
    {100, Place("Sissone"), 9, kKeepRegion, false, 70, 0, kNoPlace, kKeepRegion, false, false, false, false},
};

constexpr SectorRec kNorthSector = {kNorthBands, kNorthCities, kNorthTowns, kNorthVillages};
constexpr SectorRec kCentralSector = {kCentralBands, kCentralCities, kCentralTowns, kCentralVillages};

// Finds the first row whose last reaches the value, so a value equal to last still belongs to that
// row. There is no bounds check: a value above the final row's last would run off the table.
template <typename Row>
const Row& RowFor(const Row* rows, int value) {
  while (value > rows->last) ++rows;
  return *rows;
}

// The editor's number counts only when the program is the map editor and the row has one;
// otherwise both programs use the same region.
int16_t RegionOf(int16_t region, int16_t editorRegion) {
  return MapEditorLocationRules && editorRegion != kKeepRegion ? editorRegion : region;
}

// The band's place and region.
int16_t ApplyBand(const SectorBand& band) {
  if (band.place != kNoPlace) SetPlace(band.place);
  int16_t region = RegionOf(band.region, band.editorRegion);
  if (band.noRoadside) LocRoadsideCode = 255;
  // The zero test comes first, so a band without hamlets takes no draw here. A settlement step
  // later overwrites this 3 with its own urbanisation.
  if (band.hamletsBelow > 0 && Below(band.hamletsBelow)) SetUrbanisation(3);
  // Returns before the alternative's draw, so in the map editor a band marked notInEditor takes
  // one draw fewer than in the game.
  if (band.altBelow == 0 || (band.notInEditor && MapEditorLocationRules)) return region;
  if (!Below(band.altBelow)) return region;
  if (band.altPlace != kNoPlace) SetPlace(band.altPlace);
  if (band.altHamlets) SetUrbanisation(3);
  if (band.altRailway) SetRailwayChance(40);
  if (band.altRegion != kKeepRegion) region = band.altRegion;
  // Has to follow the altRegion step, which it overrides. For e of 65 the region starts at 227,
  // becomes 236 with Seesen, and ends at 237 if this draw is above 50.
  if (band.altForest && Above(50)) region = 237;
  return region;
}

// A settlement step's place; gives the region it leaves.
int16_t ApplySettlement(const SettlementRow& row, int16_t region) {
  SetPlace(row.place);
  if (row.altBelow > 0 && R(99) < row.altBelow) {
    SetPlace(row.altPlace);
    if (row.altUrbanisation > 0) SetUrbanisation(row.altUrbanisation);
    // A second, separate draw, taken only once the alternative is chosen. Hamm thus keeps the city
    // urbanisation of 6 + R(3) unless this draw is 76 or more, when it drops to 5.
    if (row.altTownFrom > 0 && R(99) >= row.altTownFrom) SetUrbanisation(5);
  }
  if (row.railway) SetRailwayChance(40);
  // Comes after the alternative, so the big city's urbanisation holds whichever of the two names
  // was taken.
  if (row.bigCity) {
    SetUrbanisation(9 + R(5));
    region = 9;
  }
  // Last, so a region given in the row wins over both the band's region and the big city's 9.
  if (row.region != kKeepRegion) region = RegionOf(row.region, row.editorRegion);
  return region;
}

// The German front family's opening: the overrides cleared, the sector draw
// e and one further draw; battles with Russia after 1991 are Russian ones.
bool OpenGermanFront(const PickRec& p, int16_t& e, int16_t& result) {
  ResetLocationOverrides();
  SetUrbanisation(0);
  LocRoadsideCode = -1;
  e = F(100);
  // The value goes nowhere, but the call takes its turn in the sequence of draws; removing it
  // would shift the draws that follow.
  const int16_t unused = F(100);
  (void)unused;
  // 91 itself still gets a German or French place; 92 is the first year sent to RussiaPick. On
  // true the caller must return result at once, since RussiaPick has already made a complete pick.
  if (p.year > 91 && PairHas(p, 11)) {
    result = RussiaPick(p);
    return true;
  }
  return false;
}

// Places the battle in a band first, then lets a settlement replace the name and urbanisation.
// Roadside and railway settings made by the band stay in force unless the settlement row sets its
// own railway.
int16_t GermanSector(const PickRec& p, const SectorRec& sector, int railway) {
  int16_t e = 0, result = -1;
  if (OpenGermanFront(p, e, result)) return result;
  RailwayBelow(railway, 20);
  int16_t region = ApplyBand(RowFor(sector.bands, e));
  // Draws 1 to 32 go on to a settlement. Each test below is a fresh draw, not a further cut of
  // this one: 81 to 100 gives a city, then 60 to 100 a town, and the rest villages.
  if (F(100) > 32) return region;
  if (F(100) > 80) {
    SetUrbanisation(6 + R(3));
    const int16_t h = F(100);
    // Cities start from region 38 rather than the band's region, while towns and villages carry
    // the band's region on.
    return ApplySettlement(RowFor(sector.cities, h), 38);
  }
  if (F(100) >= 60) {
    SetUrbanisation(5);
    const int16_t t = F(100);
    return ApplySettlement(RowFor(sector.towns, t), region);
  }
  SetUrbanisation(4);
  const int16_t v = F(100);
  return ApplySettlement(RowFor(sector.villages, v), region);
}

// A city of the French sector, by a draw of F(100).
int16_t FrenchCity(int16_t region) {
  // Replaces the roadside code the band left, including the 255 of the Selestat band.
  LocRoadsideCode = 0;
  const int16_t c = F(100);
  if (c < 30) {
    SetPlace(Place("Freiburg"));
  } else if (c < 90) {
    // Draws 30 to 89. This name and Freiburg keep the urbanisation of 6 + R(3) that the caller
    // set; only draws 90 to 94 raise it and move the region.
    SetPlace(Place("France - Urban"));
  } else if (c <= 94) {
    SetPlace(Place("Reims"));
    SetUrbanisation(9 + R(5));
    if (Below(50)) SetPlace(Place("France City"));
    region = 38;
  } else {
    // Draws 95 to 100 drop the name the band set, leaving the region's own name.
    ClearPlace();
  }
  return region;
}

}  // namespace

// Besides the tables, the sectors differ in the first value handed to RailwayBelow: 90 here, 80
// for the central one.
int16_t NorthGermanyPick(const PickRec& p) { return GermanSector(p, kNorthSector, 90); }

int16_t CentralGermanyPick(const PickRec& p) { return GermanSector(p, kCentralSector, 80); }

// The sector picker it calls opens afresh, with its own reset and its own e, so the e drawn here
// selects nothing. The Russian case is settled before the choice of sector.
int16_t GermanFrontPick(const PickRec& p) {
  int16_t e = 0, result = -1;
  if (OpenGermanFront(p, e, result)) return result;
  RailwayBelow(90, 20);
  // Draws 50 to 100 go north and 1 to 49 to the centre, 51 values against 49.
  if (F(100) >= 50) return NorthGermanyPick(p);
  return CentralGermanyPick(p);
}

int16_t FrenchSectorPick(const PickRec& p) {
  int16_t e = 0, result = -1;
  if (OpenGermanFront(p, e, result)) return result;
  RailwayBelow(90, 20);
  int16_t region = ApplyBand(RowFor(kFrenchBands, e));
  // Only draws 1 to 24 go on to a settlement, fewer than the 32 of the German sectors.
  if (F(100) >= 25) return region;
  // Set ahead of the choice for the sake of FrenchCity; the town and village branches overwrite it
  // with 5 or 4.
  SetUrbanisation(6 + R(3));
  if (F(100) <= 80) {
    if (F(100) >= 60) {
      SetUrbanisation(5);
      SetPlace(Place("France (Town)"));
    } else {
      SetUrbanisation(4);
      SetPlace(Place("France (Urban)"));
    }
    return region;
  }
  return FrenchCity(region);
}

int16_t RussiaPick(const PickRec& p) {
  ResetLocationOverrides();
  // Comes before the draws, so in January and February it applies to cities and open country
  // alike.
  if (p.month == 1 || p.month == 2) LocFrozenRiver = 1;
  // Presets in bands of five of a draw of R(115); the band after the
  // fifteenth preset, which names none, keeps the steppe as 103..114 do.
  int16_t region = 36;
  if (R(99) >= 90) {
    SetUrbanisation(6 + R(4));
    SetPlace(Place("Russia (City)"));
    region = 35;
    if (R(99) <= 34) region = 40;
  } else {
    constexpr int16_t kPresets[] = {36, 39, 37, 40, 41, 44, 45, 170, 176, 182, 183, 186, 187, 193, 205};
    const int16_t a = R(115);
    // The limit protects the array: 74 / 5 is 14, its last index. A draw of 12 gives index 2,
    // region 37, the one preset that sets an urbanisation of its own.
    if (a < 75) {
      region = kPresets[a / 5];
      if (region == 37) SetUrbanisation(Below(60) ? 4 : 3);
    } else if (a >= 95 && a <= 99) {
      SetPlace(Place("Russian Forest"));
      region = 127;
    } else if (a >= 100 && a <= 102) {
      SetPlace(Place("Ural Mountains"));
      SetUrbanisation(3);
      region = 239;
    }
  }
  // The draw stands first so that it is taken even when the urbanisation is already set. The zero
  // test then keeps cities, region 37 and the Urals as they are. Villages and towns change the
  // name and urbanisation but not the region, so a forest pick can become Russia (Villages) and
  // still lie in region 127.
  if (Below(35) && LocUrbanisation == 0) {
    SetUrbanisation(3);
    if (R(100) < 70) {
      SetPlace(Place("Russia (Villages)"));
      SetUrbanisation(4);
      if (Below(50)) {
        SetPlace(Place("Russia (Town)"));
        SetUrbanisation(5);
      }
    }
  }
  RailwayBelow(90, 20);
  return region;
}

// The date is ignored. A first draw chooses the open country, region 18, 51 or 67, and b may then
// lay a town, villages or another region over it.
int16_t BalkansPick(const PickRec&) {
  ResetLocationOverrides();
  int16_t region = 18;
  if (R(99) >= 67) {
    SetPlace(Place("The Balkans"));
    region = 51;
    if (Below(67)) region = 67;
  }
  const int16_t b = F(100);
  // Draws of 10, 30 and 50 upwards match no branch and keep the first draw's place and region. A
  // town keeps that region too; only the city step changes it, to 35.
  if (b <= 9) {
    SetUrbanisation(5);
    SetPlace(Place("The Balkans (Town)"));
    if (Above(70)) {
      SetUrbanisation(6 + R(4));
      SetPlace(Place("The Balkans (City)"));
      region = 35;
    }
  } else if (b >= 11 && b <= 29) {
    SetUrbanisation(4);
    SetPlace(Place("The Balkans (Villages)"));
  } else if (b >= 31 && b <= 49) {
    SetPlace(Place("The Balkans"));
    region = 225;
    if (R(99) > 70) region = 239;
  }
  // The band that moves to region 225 or 239 takes no railway draw.
  if (!(b >= 31 && b <= 49)) RailwayBelow(90, 15);
  return region;
}

// The draws settle the region and the date settles the name and urbanisation: none of the date
// windows below touches the region.
int16_t EastAfricaPick(const PickRec& p) {
  SetPlace(Place("Tanzania"));
  SetSavannah(true);
  SetRailwayChance(0);
  SetUrbanisation(1);
  const int16_t d1 = R(99);
  const int16_t d2 = R(99);
  const int16_t d3 = R(99);
  // The last draw is tested first. With d3 at 85 the region is 200 whatever the others are; with
  // d3 at 40 and d2 at 75 it is 93; only when both fall short does d1 choose between 78 and 77.
  int16_t region = d3 >= 81 ? 200 : d2 >= 71 ? 93 : d1 >= 51 ? 78 : 77;
  // The arguments run month, year, month, year. The windows follow one another from October 78 to
  // June 79 without overlap; a date outside them keeps Tanzania and urbanisation 1.
  if (Within(p, 10, 78, 12, 78)) {
    SetPlace(Place("Kagera Region, Tanzania"));
    SetUrbanisation(2);
    if (Above(70)) {
      SetUrbanisation(5);
      SetPlace(Place("Kyaka town, Tanzania"));
    }
  } else if (Within(p, 1, 79, 2, 79)) {
    SetPlace(Place("Uganda"));
    SetUrbanisation(2);
    if (Above(50)) SetUrbanisation(3);
  } else if (Within(p, 3, 79, 3, 79)) {
    SetPlace(Place("Lukaya Region, Uganda"));
    SetUrbanisation(3);
    if (Above(66)) {
      SetUrbanisation(5);
      SetPlace(Place("Lukaya, Uganda"));
      // Changes the name alone; the town urbanisation of 5 set just above stays.
      if (Above(66)) SetPlace(Place("Musaka, Uganda"));
    }
  } else if (Within(p, 4, 79, 4, 79)) {
    SetPlace(Below(51) ? Place("Outskirts of Kampala, Uganda") : Place("Near Entebbe, Uganda"));
    SetUrbanisation(4);
    if (Above(66)) {
      SetUrbanisation(5);
      SetPlace(Place("Entebbe, Uganda"));
    }
  } else if (Within(p, 5, 79, 6, 79)) {
    SetPlace(Place("Jinja Region, Uganda"));
    SetUrbanisation(2);
  }
  return region;
}

}  // namespace loc

// The four values fill PickRec by position and share one type, so swapping two of them would still
// compile.
int16_t PickNorthGermanyLocation(int16_t year, int16_t month, int16_t nationA, int16_t nationB) {
  return loc::NorthGermanyPick({year, month, nationA, nationB});
}

int16_t PickCentralGermanyLocation(int16_t year, int16_t month, int16_t nationA, int16_t nationB) {
  return loc::CentralGermanyPick({year, month, nationA, nationB});
}

int16_t PickGermanFrontLocation(int16_t year, int16_t month, int16_t nationA, int16_t nationB) {
  return loc::GermanFrontPick({year, month, nationA, nationB});
}

int16_t PickFrenchSectorLocation(int16_t year, int16_t month, int16_t nationA, int16_t nationB) {
  return loc::FrenchSectorPick({year, month, nationA, nationB});
}

int16_t PickRussiaLocation(int16_t year, int16_t month, int16_t nationA, int16_t nationB) {
  return loc::RussiaPick({year, month, nationA, nationB});
}

// Takes no arguments: the record comes from PickOfBattleDate instead of the caller.
int16_t PickBalkansLocation() { return loc::BalkansPick(loc::PickOfBattleDate()); }

int16_t PickIranIraqWarLocation() { return loc::IranIraqWarPick(loc::PickOfBattleDate()); }

int16_t PickEastAfricaLocation() { return loc::EastAfricaPick(loc::PickOfBattleDate()); }
