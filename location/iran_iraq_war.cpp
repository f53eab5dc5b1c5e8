// The Iran-Iraq war from September 1980 to July 1988, one row per month
// span. Most rows follow one of two patterns:
//   operation  an Iranian offensive: on the first draw s below 60 the
//              operation's marshes or hills (region 250, or a Middle-East
//              region), otherwise the village or town it was fought for;
//   sector     a quiet front: one region and name, and on a low s a second
//              place.
// The rest are small handlers of their own. M is a Middle-East region with
// arid ground; "the 71 step" makes the region 71 (a city) when R(99) is
// above 60.
#include "location/location_picker.h"
#include "location/location_rules.h"
#include "terrain/generator_state.h"

namespace loc {
namespace {

// Passing false makes RandomMiddleEastRegion switch GenArid on, and it also sets AltBuildingStyle
// to 1. A caller that then replaces the region with 250 or 72 still keeps both settings, so a call
// whose value seems to be thrown away can't simply be dropped; it also spends that function's six
// draws.
int16_t M() { return RandomMiddleEastRegion(false); }

// The higher the threshold, the rarer region 71: Khorramshahr passes 40, Fao1988 passes 66 and the
// other callers 60.
int16_t Step71(int16_t x, int above) { return Above(above) ? 71 : x; }

// Urbanisation 4, or 5 when above t, and the place.
void NearPlace(int t, PlaceId place) {
  SetUrbanisation(4);
  if (Above(t)) SetUrbanisation(5);
  SetPlace(place);
}

// Decides which WarRow fields count: Operation and Sector each read their own group besides name
// and place, while a special row needs only its span and its function.
enum class RowKind : uint8_t { kOperation, kSector, kSpecial };

// Years count from 1900, and a one-month row repeats its month at both ends: {9, 80, 9, 80} stands
// for September 1980.
struct MonthSpan {
  int8_t firstMonth, firstYear, lastMonth, lastYear;
};

// The table fills these fields with designated initialisers, which must follow the order of
// declaration, so moving a field here means reordering the rows too. A row names only what differs
// from the defaults.
struct WarRow {
  MonthSpan span;
  RowKind kind;
  PlaceId name = kNoPlace;   // the operation, or the sector's place
  PlaceId place = kNoPlace;  // the place fought for, or the sector's second place
  // operation rows
  bool no71 = false;         // without the 71 step
  bool opLate = false;       // the operation's marshes only when R(99) is above 66
  bool placeLate = false;    // the place's marshes when R(99) is above 50
  bool opUrbOne = false;     // the operation's urbanisation is 1 rather than F(2)
  bool fao = false;          // after the operation, above 66 the Fao peninsula
  bool majnun = false;       // the other branch is Majnun Island
  bool bostan = false;       // after the place, above 75 Bostan
  bool ends72 = false;       // each branch ends with region 72 when above 66
  // sector rows
  int16_t region = 0;
  // The default 0 is for rows without a second place: no s of 0 or more is below it, so such a row
  // keeps its first name and urbanisation 1.
  int8_t limit = 0;          // s below this gives the second place
  int8_t secondUrbanisation = 0;
  // Must be set on a kSpecial row, since WarMonth calls it without testing for null. The function
  // gets the month's draw s and returns the region.
  int16_t (*special)(int16_t s) = nullptr;
};

// The region is settled by overwriting: a Middle-East region first, perhaps 71, then whatever the
// branch puts over it. For August 1983 with s = 30 the region becomes 250, and only the draw above
// 60 turns it back into a Middle-East one; with s = 80 the first choice stands and the place is
// near Mehran.
int16_t Operation(const WarRow& r, int16_t s) {
  int16_t x = M();
  if (!r.no71) x = Step71(x, 60);
  if (s < 60) {
    // Without opLate the test stops early, so no draw is spent and the marshes are certain at this
    // point. With it, a draw of 66 or less keeps the region chosen above.
    if (!r.opLate || Above(66)) x = 250;
    SetUrbanisation(r.opUrbOne ? 1 : F(2));
    // Takes the operation out of the marshes again: the new M() replaces 250 and also an earlier
    // 71, and the urbanisation is drawn anew from F(3) instead of F(2). The operation's name stays
    // the same either way.
    if (Above(60)) {
      x = M();
      SetUrbanisation(F(3));
    }
    SetPlace(r.name);
    if (r.fao && Above(66)) {
      x = 250;
      SetUrbanisation(F(2));
      SetPlace(Place("Fao Peninsula, Iraq"));
    }
  } else if (r.majnun) {
    // The row with majnun set has no place of its own, so this branch has to be tested before the
    // one that hands r.place to NearPlace.
    x = 250;
    SetUrbanisation(1);
    SetPlace(Place("Majnun Island, Iraq"));
  } else {
    if (r.placeLate && Above(50)) x = 250;
    NearPlace(66, r.place);
    if (r.bostan && Above(75)) {
      x = 192;
      SetUrbanisation(7);
      SetPlace(Place("Bostan, Iran"));
    }
  }
  // Comes after both branches because it replaces only the region; the urbanisation and place they
  // set are kept.
  if (r.ends72 && Above(66)) x = 72;
  return x;
}

// Calls no M(), so the arid ground comes from IranIraqWarPick and the building style stays as it
// was. The first place is written, then overwritten on a low s, while the region is the same for
// both: in July 1985, s = 10 gives Kurdistan (Town) with urbanisation 5 and s = 40 plain Kurdistan
// with 1, both in region 72.
int16_t Sector(const WarRow& r, int16_t s) {
  SetUrbanisation(1);
  SetPlace(r.name);
  if (s < r.limit) {
    SetUrbanisation(r.secondUrbanisation);
    SetPlace(r.place);
  }
  return r.region;
}

// September 1980 and the winter after: the invasion of Khuzestan.
int16_t KhuzestanFront(int16_t s, int limit, PlaceId open, PlaceId otherTown) {
  // The 71 step is drawn before s is looked at, so its draw is spent even when the open country
  // below sets 250. Only the fighting near a town keeps 192 or 71.
  int16_t x = Step71(192, 60);
  if (s < limit) {
    x = 250;
    SetUrbanisation(1);
    SetPlace(open);
  } else {
    SetUrbanisation(4);
    if (Above(75)) SetUrbanisation(5);
    SetPlace(Above(50) ? Place("Near Ahvaz, Iran") : otherTown);
  }
  return x;
}

int16_t September1980(int16_t s) {
  return KhuzestanFront(s, 80, Place("Khuzestan province, Iran"), Place("Near Susangerd, Iran"));
}

// The draw s has no part here, but the parameter must stay so that the function fits WarRow's
// special pointer.
int16_t Khorramshahr(int16_t) {
  const int16_t x = Step71(192, 40);
  SetUrbanisation(12);
  SetPlace(Place("Khorramshahr, Iran"));
  return x;
}

int16_t Winter1980(int16_t s) {
  return KhuzestanFront(s, 50, Place("Near Abadan, Iran"), Place("Near Dezful, Iran"));
}

// The counter-attacks of 1981: near the town, or in it.
int16_t TownCounterattack(int16_t s, PlaceId near, PlaceId town) {
  int16_t x = M();
  x = Step71(x, 60);
  if (s < 50) {
    NearPlace(75, near);
  } else {
    // In the town the region is fixed at 71, so the draws above matter for the region only in the
    // fighting near it.
    x = 71;
    SetUrbanisation(9);
    SetPlace(town);
  }
  return x;
}

int16_t Susangerd(int16_t s) { return TownCounterattack(s, Place("Near Susangerd, Iran"), Place("Susangerd, Iran")); }

int16_t QuasrEShirin(int16_t s) {
  return TownCounterattack(s, Place("Near Dehloran, Iran"), Place("Quasr-e-Shirin, Iran"));
}

int16_t Abadan1981(int16_t s) {
  int16_t x = M();
  x = Step71(x, 60);
  if (s < 50) {
    NearPlace(75, Place("Near Abadan, Iran"));
  } else {
    // No place is set here, so the name "Iran" that IranIraqWarPick wrote before calling the row
    // remains.
    x = 250;
    SetUrbanisation(1);
  }
  return x;
}

// Bostan won back near a front town, or the named offensive.
int16_t BostanOrOffensive(int16_t s, bool step71, PlaceId near, int bostanAbove, PlaceId offensive,
                          bool offensiveF2) {
  // step71 changes the region only for the offensive, because the Bostan half overwrites x with 72
  // or 192. It still decides whether a draw is spent before that.
  int16_t x = M();
  if (step71) x = Step71(x, 60);
  if (s < 50) {
    x = 72;
    SetUrbanisation(4);
    SetPlace(near);
    if (Above(bostanAbove)) {
      x = 192;
      SetUrbanisation(5);
      SetPlace(Place("Bostan, Iran"));
    }
  } else {
    SetUrbanisation(offensiveF2 ? F(2) : 1);
    SetPlace(offensive);
  }
  return x;
}

int16_t JerusalemWay(int16_t s) {
  return BostanOrOffensive(s, true, Place("Near Quasr-e Shirin, Iran"), 66, Place("Op. Jerusalem Way"), false);
}

int16_t UndeniableVictory(int16_t s) {
  return BostanOrOffensive(s, false, Place("Near Dezful, Iran"), 75, Place("Op. Undeniable Victory"), true);
}

// Close to an operation row, but the flags can't express it: the urbanisation comes from F(3) at
// once, the marshes are never given up for a fresh region, and the village threshold is 75 instead
// of 66.
int16_t OperationJerusalem(int16_t s) {
  int16_t x = M();
  x = Step71(x, 60);
  if (s < 60) {
    x = 250;
    SetUrbanisation(F(3));
    SetPlace(Place("Operation Jerusalem"));
  } else {
    NearPlace(75, Place("Near Khorramshahr, Iran"));
  }
  return x;
}

int16_t DawnII(int16_t s) {
  int16_t x = M();
  if (s < 60) {
    x = 250;
    SetUrbanisation(F(2));
    if (Above(60)) {
      x = M();
      SetUrbanisation(F(3));
    }
    // Placed after the possible return to a Middle-East region, so 72 wins over both that and 250.
    // The urbanisation already drawn is kept.
    if (Above(50)) x = 72;
    SetPlace(Place("Operation Dawn II"));
  } else {
    x = 72;
    SetUrbanisation(4);
    SetPlace(Place("Near Hajj Omran, Kurdistan"));
  }
  return x;
}

int16_t Winter1985(int16_t s) {
  int16_t x = M();
  if (s < 60) {
    x = 72;
    SetUrbanisation(3);
  } else {
    SetUrbanisation(4);
    if (Above(66)) SetUrbanisation(5);
  }
  SetPlace(Place("Near Quasr-e Shirin, Iran"));
  return x;
}

// The opening choice between 72 and a Middle-East region lasts only when s is 66 or more; below
// that a second M() and the town replace region, urbanisation and place.
int16_t MehranFighting(int16_t s, PlaceId near, int townUrbanisation) {
  int16_t x = 72;
  if (F(99) > 50) x = M();
  SetUrbanisation(3);
  SetPlace(near);
  if (s < 66) {
    x = M();
    SetUrbanisation(townUrbanisation);
    SetPlace(Place("Mehran, Iran"));
  }
  return x;
}

int16_t Mehran1986(int16_t s) { return MehranFighting(s, Place("Near Mehran, Iran"), 10); }

int16_t KarbalaII(int16_t s) { return MehranFighting(s, Place("Op Karbala II (Mehran)"), 11); }

int16_t Fao1988(int16_t) {
  const int16_t x = Step71(250, 66);
  SetUrbanisation(2);
  SetPlace(Place("Fao Peninsula, Iraq"));
  return x;
}

int16_t Shalamcheh(int16_t s) {
  if (s < 66) {
    SetUrbanisation(10);
    SetPlace(Place("Shalamcheh, Iraq"));
    return 71;
  }
  SetUrbanisation(4);
  SetPlace(Place("Near Shalamcheh, Iraq"));
  return 250;
}

int16_t July1988(int16_t) {
  const int16_t x = M();
  SetUrbanisation(2);
  SetPlace(Place("Iran"));
  return x;
}

using K = RowKind;

// The first row whose span holds the date wins, and the spans don't overlap. Months between them,
// such as April 1981 or January 1984, have no row on purpose of the lookup: WarMonth then returns
// 0 and IranIraqWarPick treats the month as quiet.
constexpr WarRow kWarMonths[] = {
    {.span = {9, 80, 9, 80}, .kind = K::kSpecial, .special = September1980},
    {.span = {10, 80, 10, 80}, .kind = K::kSpecial, .special = Khorramshahr},
    {.span = {11, 80, 12, 80}, .kind = K::kSpecial, .special = Winter1980},
    {.span = {1, 81, 3, 81}, .kind = K::kSpecial, .special = Susangerd},
    {.span = {5, 81, 6, 81}, .kind = K::kSpecial, .special = QuasrEShirin},
    {.span = {9, 81, 9, 81}, .kind = K::kSpecial, .special = Abadan1981},
    {.span = {11, 81, 12, 81}, .kind = K::kSpecial, .special = JerusalemWay},
    {.span = {3, 82, 3, 82}, .kind = K::kSpecial, .special = UndeniableVictory},
    {.span = {5, 82, 5, 82}, .kind = K::kSpecial, .special = OperationJerusalem},
    {.span = {7, 82, 8, 82}, .kind = K::kOperation, .name = Place("Operation Ramadan"),
     .place = Place("Near Basra, Iraq"), .opUrbOne = true},
    {.span = {10, 82, 10, 82}, .kind = K::kOperation, .name = Place("Operation Muslim Ibn Aqil"),
     .place = Place("Near Mandali, Iraq")},
    {.span = {11, 82, 11, 82}, .kind = K::kOperation, .name = Place("Operation Muharram"),
     .place = Place("Near Amara, Iraq")},
    {.span = {2, 83, 2, 83}, .kind = K::kOperation, .name = Place("Operation Before Dawn"),
     .place = Place("Near Musian, Iran")},
    {.span = {3, 83, 3, 83}, .kind = K::kOperation, .name = Place("Operation Dawn"),
     .place = Place("Near Amara, Iraq")},
    {.span = {7, 83, 7, 83}, .kind = K::kSpecial, .special = DawnII},
    {.span = {8, 83, 8, 83}, .kind = K::kOperation, .name = Place("Operation Dawn III"),
     .place = Place("Near Mehran, Iran")},
    {.span = {10, 83, 11, 83}, .kind = K::kOperation, .name = Place("Operation Dawn IV"),
     .place = Place("Near Penjwin, Iraq"), .ends72 = true},
    {.span = {2, 84, 2, 84}, .kind = K::kOperation, .name = Place("Operation Dawn V/VI"),
     .place = Place("Near Mehran, Iran"), .bostan = true},
    {.span = {3, 84, 3, 84}, .kind = K::kOperation, .name = Place("Operation Khaibar"),
     .place = Place("Near Basra, Iraq"), .opLate = true, .placeLate = true},
    {.span = {10, 84, 10, 84}, .kind = K::kOperation, .name = Place("Operation Dawn VII"),
     .place = Place("Near Mehran, Iran"), .opLate = true},
    {.span = {1, 85, 2, 85}, .kind = K::kSpecial, .special = Winter1985},
    {.span = {3, 85, 3, 85}, .kind = K::kOperation, .name = Place("Operation Badr"),
     .place = Place("Near Basra, Iraq"), .opLate = true, .placeLate = true},
    {.span = {6, 85, 6, 85}, .kind = K::kSector, .name = Place("Majnun Island, Iraq"), .region = 71},
    {.span = {7, 85, 7, 85}, .kind = K::kSector, .name = Place("Kurdistan"), .place = Place("Kurdistan (Town)"),
     .region = 72, .limit = 25, .secondUrbanisation = 5},
    {.span = {1, 86, 1, 86}, .kind = K::kSector, .name = Place("Majnun Island, Iraq"), .region = 71},
    {.span = {2, 86, 2, 86}, .kind = K::kOperation, .name = Place("Operation Dawn VIII"),
     .place = Place("Near Abadan, Iran"), .opLate = true, .placeLate = true, .fao = true},
    {.span = {3, 86, 3, 86}, .kind = K::kSector, .name = Place("Operation Dawn IX"),
     .place = Place("Kurdistan (Town)"), .region = 72, .limit = 25, .secondUrbanisation = 5},
    {.span = {5, 86, 5, 86}, .kind = K::kSpecial, .special = Mehran1986},
    {.span = {6, 86, 7, 86}, .kind = K::kSpecial, .special = KarbalaII},
    {.span = {8, 86, 8, 86}, .kind = K::kSector, .name = Place("Op Karbala II (Kurdistan)"),
     .place = Place("Kurdistan (Town)"), .region = 72, .limit = 25, .secondUrbanisation = 5},
    {.span = {9, 86, 9, 86}, .kind = K::kOperation, .name = Place("Operation Karbala III"), .opLate = true,
     .fao = true, .majnun = true},
    {.span = {12, 86, 2, 87}, .kind = K::kOperation, .name = Place("Operation Karbala IV/V"),
     .place = Place("Near Basra, Iraq"), .no71 = true, .opLate = true, .placeLate = true},
    {.span = {3, 87, 3, 87}, .kind = K::kSector, .name = Place("Op Karbala VII (Kurdistan)"),
     .place = Place("Near Hajj Omran, Kurdistan"), .region = 72, .limit = 15, .secondUrbanisation = 4},
    {.span = {4, 87, 4, 87}, .kind = K::kOperation, .name = Place("Operation Karbala VIII"),
     .place = Place("Near Basra, Iraq"), .no71 = true, .opLate = true, .placeLate = true},
    {.span = {4, 88, 4, 88}, .kind = K::kSpecial, .special = Fao1988},
    {.span = {5, 88, 5, 88}, .kind = K::kSpecial, .special = Shalamcheh},
    {.span = {6, 88, 6, 88}, .kind = K::kSector, .name = Place("Majnun Island, Iraq"), .region = 250},
    {.span = {7, 88, 7, 88}, .kind = K::kSpecial, .special = July1988},
};

int16_t WarMonth(const PickRec& p, int16_t s) {
  for (const WarRow& r : kWarMonths) {
    if (!Within(p, r.span.firstMonth, r.span.firstYear, r.span.lastMonth, r.span.lastYear)) continue;
    switch (r.kind) {
      case RowKind::kOperation: return Operation(r, s);
      case RowKind::kSector: return Sector(r, s);
      case RowKind::kSpecial: return r.special(s);
    }
  }
  // 0 means that no row matched, so a row or special function must not return 0 as a region, or
  // its choice would be replaced by the quiet month's.
  return 0;
}

}  // namespace

int16_t IranIraqWarPick(const PickRec& p) {
  int16_t x = 0;
  // Drawn before the date test, so a call outside the war also uses up one draw. The same s then
  // serves whichever row applies.
  const int16_t s = F(100);
  if (!Within(p, 9, 80, 7, 88)) return 0;
  RailwayBelow(60, 10);
  SetArid(true);
  // A default that the rows overwrite; it has to come before WarMonth, or it would wipe out the
  // place chosen there.
  SetPlace(Place("Iran"));
  x = WarMonth(p, s);
  if (x == 0) {
    // A quiet month of the war: the marshes of the southern front.
    x = 250;
    // Region and urbanisation use separate draws, so 71 can come with urbanisation 1 and 250 with
    // urbanisation 4.
    if (R(99) > 80) x = 71;
    SetUrbanisation(1);
    if (R(99) > 80) SetUrbanisation(4);
    SetPlace(Within(p, 6, 82, 6, 83) ? Place("Khuzestan Province, Iran") : Place("Basra Province, Iraq"));
  }
  return x;
}

}  // namespace loc
