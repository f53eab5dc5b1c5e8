/*
 * Turns an order-of-battle formation into units, leaders and formation rows in play.
 * BuildFormationBuyList resolves the formation's entries to unit types and leaves them in the
 * shared FormationBuyList with their total cost; BuyFormation then walks that same list, so it
 * must follow a build for the same side and formation. Both read columns of the file image that
 * LoadOobFile provides. Substitute types are drawn at random, weighted by cost and weight code, so
 * two builds of one formation can differ. BuildTypeAvailability draws nothing: it fills the tables
 * from which FormationBuyCategory answers.
 */
#include "forces/purchase_engine.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>

#include "core/presenter.h"
#include "flow/tables.h"
#include "ai/tables.h"
#include "core/scenario_record.h"
#include "forces/cost_rules.h"
#include "forces/formation_table.h"
#include "forces/leaders.h"
#include "forces/nation_tables.h"
#include "forces/oob_loading.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "core/game_records.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "core/settings.h"
#include "core/hex_map.h"

namespace {

namespace U = ObatUnitColumns;
namespace F = ObatFormationColumns;

bool IsIn(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

int UnitByte(int column, int slot, int width = 1, int index = 0) {
  return OobByte(column, slot, kObatUnitSlots, width, index);
}
int TypeCost(int slot) { return OobWord(U::kCost, slot, kObatUnitSlots); }
int TypeClass(int slot) { return UnitByte(U::kClass, slot); }
// The radio byte carries two values: 72 means weight code 2 here and a radio value of 70 in
// BuyFormation.
int WeightCode(int slot) { return UnitByte(U::kRadio, slot) % 10; }
// A type dearer than 999 points belongs to no nation's purchase.
int TypeNation(int slot) { return TypeCost(slot) > 999 ? -1 : UnitByte(U::kNation, slot); }

int FormByte(int column, int slot) { return OobByte(column, slot, kObatFormationSlots); }
// An entry below 1000 is a unit slot; from 1000 up it is formation slot entry - 1000. Entries are
// two-byte words, hence the doubled row width.
int FormSubUnit(int slot, int i) { return OobWord(F::kSubUnits, slot, kObatFormationSlots, 2 * kObatSubUnits, i); }
// The modifiers are signed: a stored byte of 251 reads as -5.
int FormExperience(int slot) { return static_cast<int8_t>(FormByte(F::kExperience, slot)); }
int FormMorale(int slot) { return static_cast<int8_t>(FormByte(F::kMorale, slot)); }

int SideIndex(int side) { return side == 1 ? 1 : 0; }
bool SideAttacks(int side) { return gScenario.Mission[SideIndex(side)] <= 1; }

bool FormationDatesHold(int slot) {
  return DateInRange(FormByte(F::kFirstMonth, slot), FormByte(F::kFirstYear, slot), FormByte(F::kLastMonth, slot),
                     FormByte(F::kLastYear, slot));
}

// The type's last service year for this battle, 0 when it is not in service
// at the date (or may not serve on this map). Every list weighs every type of
// a class with it: each test that rules the type out ends the look.
int ServiceLastYear(int slot, int side) {
  const int year = gScenario.Year, month = gScenario.Month;
  // A first year below 10 counts as 10, so no type serves in a battle year below 10.
  const int first = std::max(UnitByte(U::kFirstYear, slot), 10);
  if (first > year) return 0;
  if (first == year && UnitByte(U::kFirstMonth, slot) > month) return 0;
  // A last year already past is still returned as it is, for example 50 in battle year 60, so
  // callers compare the result with the battle year and not with 0.
  const int last = UnitByte(U::kLastYear, slot);
  if (last == year && UnitByte(U::kLastMonth, slot) < month) return 0;
  // A type whose first weapon is of class 10 serves only the attacker on a beach map, and there it
  // displaces the off-map artillery classes that lack such a weapon.
  const bool beachAssault = gBeach && SideAttacks(side);
  const int weapon = UnitByte(U::kWeapons, slot, 4, 0);
  const bool naval = weapon > 0 && OobByte(ObatWeaponColumns::kClass, weapon, kObatWeaponSlots) == 10;
  if (naval && !beachAssault) return 0;
  if (beachAssault && !naval &&
      IsIn(TypeClass(slot), {kClassOffMapArtillery, kClassOffMapMediumArty, kClassOffMapHeavyArty,
                             kClassOffMapMineletMrl, kClassOffMapMineletArty}))
    return 0;
  return last;
}

// The clamp comes before the narrowing: 40000 cast straight to 16 bits would turn negative.
int16_t DrawBelow(int32_t n) { return RandomBelow(static_cast<int16_t>(std::clamp<int32_t>(n, 0, 32767))); }

// The unit slots of the loaded file grouped by class, in slot order within
// a class (a counting sort): slots[first[c]] up to slots[first[c + 1]] are
// those of class c. A list weighs only types of one class at a time, and the
// purchase builds hundreds of lists from one file: the grouping is kept with
// the columns it was made from (the class and, for the weighing, the last
// year) and made again only when they differ.
struct SlotsByClass {
  uint8_t classes[kObatUnitSlots];
  uint8_t lastYears[kObatUnitSlots];
  int16_t first[257];
  int16_t slots[kObatUnitSlots];
};

// The grouping kept between lists, rebuilt when the loaded file's columns
// differ from the ones it was made from.
struct SlotsByClassCache {
  SlotsByClass index;
  // Needed besides the column comparison: a zeroed index would match a file whose columns are all
  // zero, though its ranges were never computed.
  bool made;
};
SlotsByClassCache gSlotsByClass;

const SlotsByClass& SlotsGroupedByClass() {
  SlotsByClass& index = gSlotsByClass.index;
  bool& made = gSlotsByClass.made;
  // Both columns of every slot lie within the loaded image.
  const uint8_t* classes = OobImage.bytes.data() + U::kClass;
  const uint8_t* lastYears = OobImage.bytes.data() + U::kLastYear;
  // Comparing contents, not the nation number, also catches an image that changed under the same
  // nation.
  if (made && std::memcmp(index.classes, classes, kObatUnitSlots) == 0 &&
      std::memcmp(index.lastYears, lastYears, kObatUnitSlots) == 0)
    return index;
  std::memcpy(index.classes, classes, kObatUnitSlots);
  std::memcpy(index.lastYears, lastYears, kObatUnitSlots);
  // Counts sit one place up so that the running sum gives each class its start. Slots of classes
  // 5, 0, 5 give first[0] = 0, first[5] = 1, first[6] = 3 and the order 1, 0, 2.
  int count[257] = {};
  for (int t = 0; t < kObatUnitSlots; ++t) ++count[classes[t] + 1];
  index.first[0] = 0;
  for (int c = 0; c < 256; ++c) index.first[c + 1] = static_cast<int16_t>(index.first[c] + count[c + 1]);
  // The write cursors are a copy because first must keep the class starts for later lookups.
  int16_t next[256];
  std::copy(index.first, index.first + 256, next);
  for (int t = 0; t < kObatUnitSlots; ++t) index.slots[next[classes[t]]++] = static_cast<int16_t>(t);
  made = true;
  return index;
}

// The type that stands for unit slot u in this list: the one already chosen
// for its class, else the last type of its nation and class still in service
// that survives the weighted draws against the choice before it.
int ResolveType(int u, int side, int16_t chosen[256], const SlotsByClass*& grouped) {
  if (u <= 0 || u >= kObatUnitSlots) return 0;
  const int c = TypeClass(u);
  // One choice serves the whole list, so a formation's units of one class come out as the same
  // type even when its entries name different slots.
  if (chosen[c] != 0) return chosen[c];
  // No type of these classes is ever chosen.
  if (c == kClassAssaultBoat || c == kClassNoUnitError) return 0;
  // Fetched at most once per list, which spares comparing the columns again for every class.
  if (grouped == nullptr) grouped = &SlotsGroupedByClass();
  const SlotsByClass& byClass = *grouped;
  const int nation = UnitByte(U::kNation, u);
  const int year = gScenario.Year;
  int choice = 0, lastStar = 0;
  bool have = false;
  for (int i = byClass.first[c]; i < byClass.first[c + 1]; ++i) {
    const int t = byClass.slots[i];
    // Another type whose last year is before the battle's is neither chosen
    // nor drawn against (ServiceLastYear gives that year or 0): the many
    // empty slots of a file, all of class 0, are passed over here.
    if (t != u && byClass.lastYears[t] < year) continue;
    // The requested type keeps its nation even above 999 points; TypeNation bars only dearer
    // substitutes.
    const int tn = t == u ? UnitByte(U::kNation, t) : TypeNation(t);
    if (tn != nation) continue;
    const int code = WeightCode(t);
    // Code 3 types never stand in for another. When requested, one is taken at once without a
    // draw, except in the aircraft classes listed here, where it is passed over.
    if (code == 3) {
      if (IsIn(c, {kClassFighterBomber, kClassHelicopter, kClassAttackHelicopter, kClassLightHelicopter,
                   kClassHeavyHelicopter, kClassSeadAircraft, kClassLtAttackHelicopter, kClassCoinArmedHelo,
                   kClassCoinFighter}))
        continue;
      if (t == u) {
        choice = t;
        break;
      }
      continue;
    }
    const int last = ServiceLastYear(t, side);
    // The lower draw wins, so a small bound favours a type. The 4 added keeps a free type from
    // having a bound of 0, and the requested type's bound is quartered: cost 96 gives 100, then
    // 25.
    int32_t a = TypeCost(t) + 4;
    if (t == u)
      a /= 4;
    else if (code == 1)
      a *= 10;
    else if (code == 2)
      a /= 2;
    else if (have && last < lastStar - 4)
      a *= 2;
    if (have && last >= year) {
      int32_t b = TypeCost(choice) + 4;
      const int choiceCode = WeightCode(choice);
      if (choice == u)
        b /= 3;
      else if (choiceCode == 1)
        b *= 9;
      else if (choiceCode == 2)
        b = b * 6 / 10;
      else if (ServiceLastYear(choice, side) < lastStar - 4)
        b *= 3;
      const int held = DrawBelow(b);
      const int challenger = DrawBelow(a);
      // The newcomer wins ties. A holder bound of 100 against a newcomer bound of 50 lets the
      // newcomer through in about three of four even draws.
      if (held < challenger) continue;
    }
    if (last >= year) {
      choice = t;
      lastStar = last;
      have = true;
    }
  }
  // A choice of 0 means nothing suitable is in service; it reads as unset, so the next entry of
  // the class looks again.
  chosen[c] = static_cast<int16_t>(choice);
  return choice;
}

// Unit 0 is stored too: the entry keeps its place and group but costs nothing and is skipped when
// buying.
void AddEntry(int unit, int group, int templ) {
  if (BuyListLength >= kFormationBuyEntries) return;
  FormationBuyList[BuyListLength++] = {static_cast<int16_t>(unit), static_cast<int16_t>(group),
                                       static_cast<int16_t>(templ)};
}

// Adds to the rally the leader already has and stops at 255, since the byte would otherwise wrap.
void AddRally(int unitRow, int amount) {
  const int leader = gUnit[unitRow].leader;
  if (leader < 0 || leader >= kLeaderRows) return;
  gLeader[leader].rally = static_cast<uint8_t>(std::min(gLeader[leader].rally + amount, 255));
}

void SetRank(int unitRow, int rank) {
  const int leader = gUnit[unitRow].leader;
  if (leader < 0 || leader >= kLeaderRows) return;
  gLeader[leader].rank = static_cast<uint8_t>(rank);
}

}  // namespace

void ResetPurchaseIndexCache() { std::memset(&gSlotsByClass, 0, sizeof gSlotsByClass); }

int32_t SupportScaledCost(int32_t cost) {
  if (!PurchaseDiscountOn) return cost;
  // Multiplying first loses less to truncation: 103 gives 309 / 4 = 77, while dividing first would
  // give 75.
  if (PurchaseDiscountMode == 1) return cost * 3 / 4;
  if (PurchaseDiscountMode == 2) return cost / 2;
  return cost;
}

// Serves the cheapest-type comparison only; ResolveType applies factors of its own. Cost 50 with
// radio 72 weighs 30.
int32_t WeightedTypeCost(int cost, int radio) {
  switch (radio % 10) {
    case 1: return cost * 9;
    case 2: return cost * 6 / 10;
    case 3: return cost * 90;
    default: return cost;
  }
}

// The list is emptied before any test, so a failed load, a bad slot or a formation outside its
// dates leaves nothing to buy from an earlier build.
int32_t BuildFormationBuyList(int formationSlot, int side) {
  std::memset(FormationBuyList, 0, sizeof FormationBuyList);
  BuyListLength = 0;
  if (!LoadOobFile(gScenario.Nation[SideIndex(side)])) return 0;
  if (formationSlot < 0 || formationSlot >= kObatFormationSlots) return 0;
  if (!FormationDatesHold(formationSlot)) return 0;
  int16_t chosen[256] = {};
  const SlotsByClass* byClass = nullptr;
  int group = 0;
  const int type = FormByte(F::kType, formationSlot);
  for (int i = 0; i < kObatSubUnits && BuyListLength < kFormationBuyEntries; ++i) {
    const int entry = FormSubUnit(formationSlot, i);
    if (entry <= 0) continue;
    // A type 5 formation uses its first entry alone.
    if (type == 5 && i > 0) break;
    if (entry < 1000) {
      AddEntry(ResolveType(entry, side, chosen, byClass), group, formationSlot);
      continue;
    }
    const int sub = entry - 1000;
    // Types 0 and 1 hold no sub-formations; below, type 2 accepts sub-formations of types 0 and 1,
    // and type 3 those of type 0 only.
    if (type == 0 || type == 1 || sub <= 0 || sub >= kObatFormationSlots) continue;
    const int subType = FormByte(F::kType, sub);
    if (!FormationDatesHold(sub) || (type == 3 && subType != 0) || (type == 2 && subType > 1)) continue;
    // Only accepted sub-formations take a number, and BuyFormation opens a new formation row
    // whenever the number changes.
    ++group;
    int previousEntry = 0;
    for (int k = 0; k < kObatSubUnits && BuyListLength < kFormationBuyEntries; ++k) {
      const int member = FormSubUnit(sub, k);
      // A sub-formation's own sub-formations are not expanded.
      if (member <= 0 || member >= 1000) continue;
      // A repeated member copies the entry just added. That entry was surely stored, because the
      // loop runs only while the list has room.
      if (previousEntry != 0 && member == previousEntry)
        AddEntry(FormationBuyList[BuyListLength - 1].unit, group, sub);
      else
        AddEntry(ResolveType(member, side, chosen, byClass), group, sub);
      previousEntry = member;
    }
  }
  // Priced exactly as BuyFormation charges, with the main formation's modifiers applied to
  // sub-formation units as well.
  int32_t total = 0;
  const int em = FormExperience(formationSlot), mm = FormMorale(formationSlot);
  for (int i = 0; i < BuyListLength; ++i)
    if (FormationBuyList[i].unit > 0)
      total += SupportScaledCost(AdjustedUnitCost(TypeCost(FormationBuyList[i].unit), side, mm, em));
  return total;
}

void BuyFormation(int side, int formationSlot) {
  int count = RecountUnits(side);
  // An attacking side already above these counts buys nothing more on beach or wide river maps.
  if (SideAttacks(side) && ((gBeach && count > 350) || (gWideRiver && count > 400))) return;
  if (!LoadOobFile(gScenario.Nation[SideIndex(side)])) return;
  if (formationSlot < 0 || formationSlot >= kObatFormationSlots) return;
  const int limit = gCamp == 1 ? 200 : kUnitsPerSide;
  bool hasSub = false;
  for (int i = 0; i < kObatSubUnits; ++i) hasSub = hasSub || FormSubUnit(formationSlot, i) >= 1000;
  const bool strike = FormationHasStrikeAircraft(formationSlot, false);
  const int em = FormExperience(formationSlot), mm = FormMorale(formationSlot);
  const int parentType = FormByte(F::kType, formationSlot);
  PurchaseExperienceModifier = static_cast<int8_t>(em);
  PurchaseMoraleModifier = static_cast<int8_t>(mm);

  int f = -1, parent = -1, head = -1, firstUnit = -1, place = 0, templType = 0, previousGroup = -1;
  bool subsBought = false, boughtAny = false;
  // Only CreateUnit puts a row in play here, and it gives the side's new
  // count: the rows below the last row taken stay in play, and the count
  // stays right without a walk of the whole table for every entry.
  int freeFrom = 0;
  for (int i = 0; i < BuyListLength; ++i) {
    const FormationBuyEntry& e = FormationBuyList[i];
    const int row = AllocUnitSlotFrom(side, count, freeFrom);
    if (row < 0) break;
    freeFrom = row;
    if (firstUnit < 0) firstUnit = row;
    if (count > limit) break;
    int32_t cost = 0;
    if (e.unit > 0) cost = SupportScaledCost(AdjustedUnitCost(TypeCost(e.unit), side, mm, em));
    if (i == 0 || e.group != previousGroup) {
      f = CreateFormation(side);
      if (f < 0) return;
      FormationRec& fr = gForm[f];
      fr.orders = 99;
      head = row;
      // The first row made is the parent; any further one shows that the list has sub-formations.
      if (parent < 0)
        parent = f;
      else
        subsBought = true;
      gFormCon[f] = 0;
      for (WayPointRec& w : gWay[f]) w = {-1, -1};
      // Clearing all 16 bytes and copying at most 15 keeps the name zero-terminated.
      std::memset(fr.name, 0, sizeof fr.name);
      const std::string name = ObatName(LoadOobFile(gScenario.Nation[SideIndex(side)]), F::kName, e.templ);
      std::strncpy(fr.name, name.c_str(), 15);
      fr.kind = 0;
      templType = FormByte(F::kType, e.templ);
      previousGroup = e.group;
    }
    // An unaffordable unit is skipped without ending the purchase: with 90 of 100 points spent, a
    // unit of 15 is passed over and a later one of 8 still bought. The row stays free, so the next
    // unit bought can take it and still head the formation.
    if (e.unit <= 0 || gSpent + cost > gAllowed || count > limit) continue;
    UnitRec& u = gUnit[row];
    u.formation = static_cast<uint16_t>(f);
    u.place = static_cast<uint8_t>(place);
    const int created = CreateUnit(row, e.unit, side, true);
    if (created < 0) continue;
    count = created;
    ++place;
    gSpent += cost;
    u.cost = static_cast<uint16_t>(std::min<int32_t>(cost, 65535));
    u.supportType = static_cast<uint8_t>(PurchaseDiscountOn ? PurchaseDiscountMode : 0);
    FormationRec& fr = gForm[f];
    fr.experienceModifier = static_cast<int8_t>(em);
    fr.moraleModifier = static_cast<int8_t>(mm);
    fr.commander = static_cast<int16_t>(head);
    fr.oobSlot = e.templ;
    fr.campaignFlag = static_cast<uint8_t>(gCamp & 0xff);
    fr.value48 = 99;
    fr.deploymentState = 10;
    fr.commandState = 12;
    fr.inUse = 1;
    boughtAny = true;
    // The first unit leads the whole purchase: rank 5 under a type 3 parent, otherwise 7 on one
    // draw in three and 6 on the rest.
    if (i == 0 && hasSub) {
      int rank = 5;
      if (parentType != 3) {
        const int draw = RandomBelow(3);
        rank = draw == 0 ? 7 : 6;
      }
      SetRank(firstUnit, rank);
      AddRally(firstUnit, rank);
      gForm[parent].head = static_cast<int16_t>(firstUnit);
      gForm[parent].referenceUnit = static_cast<int16_t>(FirstUnitOfSide(side));
      gForm[parent].kind = 1;
    } else if (row == head) {
      int rank;
      if (templType == 0) {
        rank = 3;
        // The last digit is the weight code and is dropped. Radio 72 gives 70, so draws 0 to 69
        // out of 90 grant a radio; a value of 90 or more always does.
        const int radio = UnitByte(U::kRadio, e.unit) / 10 * 10;
        const int draw = RandomBelow(90);
        u.radio = draw < radio ? 1 : 0;
      } else {
        const int draw = RandomBelow(4);
        rank = draw == 0 ? 4 : 5;
      }
      SetRank(row, rank);
      AddRally(row, rank);
      fr.head = static_cast<int16_t>(row);
      // Sub-formation heads refer to the purchase's first unit, a lone formation's head to the
      // side's first unit.
      fr.referenceUnit = static_cast<int16_t>(subsBought ? firstUnit : FirstUnitOfSide(side));
    }
  }
  if (!boughtAny) {
    if (f >= 0) ClearFormation(f);
    return;
  }
  const int commander = gForm[parent].commander;
  if (commander < 0 || commander >= kUnitRows) return;
  // Holds when this purchase supplied the side's first unit. Rank 8 replaces the rank given above,
  // while the 10 rally points add to those already received.
  if (commander == FirstUnitOfSide(side)) {
    SetRank(commander, 8);
    AddRally(commander, 10);
    gForm[f].kind = 3;
  }
  const int c = gUnit[commander].unitClass;
  // One air strike is used up per purchase, however many aircraft it holds; the test above 0 keeps
  // the byte from wrapping to 255.
  if ((ClassLocomotionTable[c] == kLocomotionAircraft || strike) && gAirControl[SideIndex(side)] > 0 &&
      !ScenarioEditorActive) {
    if (strike || IsIn(c, {kClassFighterBomber, kClassLightAircraft, kClassLevelBomber, kClassAttackHelicopter,
                           kClassSeadAircraft, kClassGunshipAircraft, kClassLtAttackHelicopter, kClassCoinArmedHelo,
                           kClassCoinFighter, kClassCoinBomber}))
      --gAirControl[SideIndex(side)];
  }
}

void BuyHeadquarters(int side) {
  BuildFormationBuyList(1, side);
  BuyFormation(side, 1);
}

void BuildTypeAvailability(int side) {
  std::memset(TypeAvailable, 0, sizeof TypeAvailable);
  std::memset(CheapestTypeOfClass, 0, sizeof CheapestTypeOfClass);
  const int nation = gScenario.Nation[SideIndex(side)];
  if (!LoadOobFile(nation)) return;
  for (int s = 0; s < kObatUnitSlots; ++s) {
    if (TypeNation(s) != nation) continue;
    // Covers both results that mean out of service: 0 and a last year already past.
    if (ServiceLastYear(s, side) < gScenario.Year) continue;
    TypeAvailable[s] = 1;
    const int c = TypeClass(s);
    int16_t& cheapest = CheapestTypeOfClass[c];
    const int32_t mine = WeightedTypeCost(TypeCost(s), UnitByte(U::kRadio, s));
    // On equal weight the later slot wins. A code 1 type of cost 100 weighs 900 and loses to a
    // plain type of 150, which in turn loses to a code 2 type of 200, weighing 120.
    if (cheapest == 0 || mine <= WeightedTypeCost(TypeCost(cheapest), UnitByte(U::kRadio, cheapest)))
      cheapest = static_cast<int16_t>(s);
  }
}

// Returns a unit slot, 0 for none, and relies on BuildTypeAvailability having run for the buying
// side with the same file still loaded. A leading sub-formation is followed one level down.
int FormationBuyCategory(int formationSlot) {
  if (formationSlot < 0 || formationSlot >= kObatFormationSlots) return 0;
  int first = FormSubUnit(formationSlot, 0);
  if (first >= 1000) {
    const int sub = first - 1000;
    first = sub < kObatFormationSlots ? FormSubUnit(sub, 0) : 0;
  }
  if (first <= 0 || first >= kObatUnitSlots) return 0;
  return CheapestTypeOfClass[TypeClass(first)];
}

bool FormationAvailableAtDate(int formationSlot) {
  return formationSlot >= 0 && formationSlot < kObatFormationSlots && FormationDatesHold(formationSlot);
}

int CountEnemyAircraft(int side) {
  int n = 0;
  for (int r = 0; r < UnitRowLimit(); ++r)
    if (gUnit[r].inPlay && gUnit[r].airborne && gUnit[r].side != side) ++n;
  return n;
}

// For side 0 the flag is cleared even when side 1 has no aircraft.
void CheckEnemyAir(int side) { NoEnemyAir = CountEnemyAircraft(side) == 0 && side != 0 ? 1 : 0; }
