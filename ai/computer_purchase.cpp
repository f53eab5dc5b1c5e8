// The purchase plan names formation slots with points thresholds, chances
// and caps; the steps below decide pass by pass which slot to buy. One
// CurrentSlot is shared by every step: a step that sets nothing buys what
// the previous one left in it.
#include "ai/computer_purchase.h"

#include "ai/deploy_common.h"

#include <algorithm>
#include <initializer_list>

#include "ai/pick_lists.h"
#include "core/presenter.h"
#include "core/settings.h"
#include "forces/cost_rules.h"
#include "flow/tables.h"
#include "forces/purchase_engine.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "saves/tables.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "terrain/generator_state.h"
#include "terrain/tables.h"

namespace {

// Every value other than 1 maps to index 0, so the result always fits the two-entry per-side
// arrays.
int SideIndex(int side) { return side == 1 ? 1 : 0; }

// Upper bound on buying passes. It ends the loop when points are left but neither the points nor
// the unit limits have stopped it.
constexpr int kPasses = 600;
constexpr int kLastSlot = 999;

// The three sets are nested: each number of InSetA is in InSetC, and each number of InSetC is in
// InSetB. InSetC adds 26, 88, 50, 17, 78 and 90 to A; only B holds 19, 41, 55, 63 and 68.
bool InSetA(int n) { return Among(n, {22, 58, 67, 70, 72}); }
bool InSetB(int n) { return InSetA(n) || Among(n, {88, 50, 19, 26, 41, 17, 55, 63, 68, 78, 90}); }
bool InSetC(int n) { return Among(n, {22, 26, 58, 67, 70, 72, 88, 50, 17, 78, 90}); }

// A plan value naming a formation slot: values outside 1..999 name none.
int Slot(int n) {
  // Zero is the one "no slot" result, which is why the steps test Slot(n) > 0 before they use an
  // entry. A plan value of 1000 or -1 gives 0, while 999 is still a slot.
  const int32_t v = Plan[n];
  return v >= 1 && v <= kLastSlot ? static_cast<int>(v) : 0;
}
// A plan value used as the bound of a draw, held inside the draw's range.
int16_t Bound(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, 0, 32767)); }

// Working state of one ComputerPurchase call. Counters and the current slot live on from pass to
// pass, while the plan, the points and the mine count are globals. A new call starts from a fresh
// object that SetUp fills before the first step may run.
struct Purchase {
  int side = 0;
  int own = 0;
  int opponent = 0;
  int mission = 0;
  bool differ = false;
  bool bothAdvance = false;
  int32_t remaining = 0;
  int mineCap = 0;
  int unitCap = 500;
  bool smallForce = false;
  int tankHeavy = 0;
  int airFactor = 1;
  int thousand = 0;
  // The chosen slot, 0 for none. It is carried between steps, so a step that must not buy an
  // earlier choice has to set it to 0 first.
  int current = 0;
  // Repeat control shared by the looping steps: 0 lets a step ask for another cycle, 1 stops it.
  // Each looping step sets it before use, since the value left by the step before means nothing to
  // it.
  int stepFlag = 1;
  int pass = 0;
  // These count step rounds, not successful purchases: the steps raise them after BuyCurrent even
  // when the slot was 0 and nothing was bought. The number is the plan entry the step is built
  // around, and the limits and chances below are tuned to this way of counting.
  int buys1 = 0, buys19 = 0, buys22 = 0, buys27 = 0, buys34 = 0, buys37 = 0, picks49 = 0, buys64 = 0, buys81 = 0,
      buys90 = 0, buys111 = 0, buys117 = 0, buys127 = 0, buys140 = 0, buys143 = 0;

  bool Assault() const { return mission == kMissionAssault; }
  bool Advance() const { return mission == kMissionAdvance; }
  bool Defend() const { return mission == kMissionDefend; }
  bool Holding() const { return mission == kMissionDelay || mission == kMissionDefend; }
  // Relies on the numeric order of the mission constants: renumbering them changes which missions
  // count as attacking.
  bool Attacking() const { return mission <= kMissionAdvance; }
  // Read live from the global, so a value that SetUp sets to 0 turns off the air and sortie steps
  // for the whole purchase.
  int Sorties() const { return gAirControl[side]; }
  int Year() const { return gScenario.Year; }
  int Visibility() const { return gScenario.Visibility; }
  bool BuiltUp() const { return GenCityMap != 0; }
  // Pass 0 counts as even, so steps limited to even passes can run in the first one.
  bool Even() const { return pass % 2 == 0; }

  // The slot test comes first, so FormationAvailableAtDate is not called with the "no slot" value
  // 0.
  static bool Available(int slot) { return slot > 0 && FormationAvailableAtDate(slot); }
  // The points left are derived from the two globals. Code that changes gSpent or gAllowed
  // directly, or calls BuyFormation itself, must call this before the next points test.
  void Recount() { remaining = gAllowed - gSpent; }
  // A slot of 0 buys nothing, so steps can cancel a purchase by clearing the current slot and
  // still call BuyCurrent. The list is built before the formation is bought; O4 makes the same two
  // calls by hand because it needs the cost in between.
  void Buy(int slot) {
    if (slot <= 0) return;
    BuildFormationBuyList(slot, side);
    BuyFormation(side, slot);
    Recount();
  }
  // Makes no date check: a step that uses it without testing Available first buys the slot
  // whatever the date.
  void BuyCurrent() { Buy(current); }
  void BuyCurrentIfAvailable() {
    if (Available(current)) Buy(current);
  }
  void MinePurchase() {
    remaining -= 20;
    gMineBuy = static_cast<int16_t>(gMineBuy + 40);
  }
  // Picks from a run of consecutive slots that starts at Plan[57] and is Plan[58] long; a length
  // below 1 means the first slot alone. A run may reach past the last slot: with a start of 990
  // and a draw of 12 the sum is 1002, and the result is 0, so nothing is bought.
  int BeachSlot() const {
    const int base = Slot(57);
    if (base == 0) return 0;
    int s = base;
    if (Plan[58] >= 1) s = base + RandomBelow(Bound(Plan[58]));
    return s <= kLastSlot ? s : 0;
  }
  // On an Assault on a beach map: the beach slot, else Plan[90].
  void BeachOrLanding() { current = Plan[57] != 0 ? BeachSlot() : Slot(90); }
  // Overwrites the current slot and leaves the river slot in it, so a following step must set its
  // own choice. The dearer test needs more than 1500 points and a draw of 2 or 3, and falls back
  // to Plan[88] when Plan[89] names no slot.
  void RiverPurchase() {
    current = Slot(88);
    if (remaining > 1500 && RandomFrom1(3) > 1 && Slot(89) > 0) current = Slot(89);
    BuyCurrent();
  }
  // Each alternative has a points threshold, a chance and a slot. The second is tested after the
  // first and replaces it, so Plan[5] wins when both pass. When neither passes, the current slot
  // is kept as it was. The points test comes first, so no random number is drawn for an
  // alternative that is out of reach.
  void CoreAlternatives() {
    if (remaining >= Plan[3] && RandomBelow(100) < Plan[4] && Slot(2) > 0 && Available(Slot(2))) current = Slot(2);
    if (remaining >= Plan[6] && RandomBelow(100) < Plan[7] && Slot(5) > 0 && Available(Slot(5))) current = Slot(5);
  }
  // Acts only on an empty choice; a slot carried over from an earlier step is kept.
  void CoreFallback() {
    if (current != 0) return;
    for (int n : {1, 2, 5})
      if (Available(Slot(n))) {
        current = Slot(n);
        return;
      }
  }
  // Plan[1] when available, its alternatives and the core fallback.
  void CoreChoice() {
    if (Available(Slot(1))) current = Slot(1);
    CoreAlternatives();
    CoreFallback();
  }
  // When the slot is missing or not available the current one stays, which may be an earlier
  // step's choice. Callers that do not want that clear it first.
  void TakeIfAvailable(int n) {
    if (Available(Slot(n))) current = Slot(n);
  }
  // Plan[59], then Plan[61] by its points and chance.
  void ArmourOpening() {
    if (Slot(59) > 0 && Available(Slot(59))) current = Slot(59);
    if (remaining >= Plan[62] && Slot(61) > 0 && Available(Slot(61)) && RandomBelow(99) < Plan[63]) current = Slot(61);
  }

  // Air buys also count threefold towards the support total, which holds back P9. With two sorties
  // the air factor is 3, so one air buy lifts buys27 from 0 to 3 and P9 then depends on its 15 in
  // 100 draw.
  void CountAirBuy() {
    buys27 += 3;
    ++buys111;
  }

  void Opening();
  void EarlySteps();      // P1 .. P6
  void CoreStep();        // P7
  void SortieStep();      // P7 h.
  void SupportSteps();    // P8 .. P13
  void SupportCycles();   // P9's cycles
  void MainStep();        // P14
  bool MainCycle();
  void AirStep();         // P15
  int AirOpeningChoice();
  void ArmourSteps();     // P16 .. P17
  void LaterSteps();      // P18 .. P24
  void PlatoonSteps();    // P25 .. P27
  void DiscountStep();    // P28
  void ClosingSteps();    // P29 .. P31
  void Pass();
};

// Runs once, before the first pass, while the full allowance is still there. Its later parts test
// the points left by the earlier ones, so their order decides what a small force can still afford.
void Purchase::Opening() {
  // O1
  BuyDismounted = 1;
  if (Available(Slot(8))) {
    current = Slot(8);
    if (remaining >= 1500) {
      const int draw = RandomBelow(99);
      // A holding side turns to the core formation at a lower draw: 60 passes the limit of 51 but
      // not the attacker's 81, so the attacker keeps Plan[8].
      if (draw >= (Attacking() ? 81 : 51)) {
        TakeIfAvailable(1);
        CoreAlternatives();
      }
    }
    BuyCurrent();
  }
  BuyDismounted = 0;
  // O2
  if (Slot(90) > 0 && remaining > 900 && Available(Slot(90))) {
    Buy(Slot(90));
    // The points were recounted by the first purchase, so the second one needs more than 6000 left
    // after paying for the first.
    if (Holding() && remaining > 6000) Buy(Slot(90));
  }
  // O3
  if ((Slot(27) > 0 || Slot(28) > 0) && remaining > 600 + RandomBelow(1400)) {
    BuyDismounted = 1;
    current = 0;
    if (Slot(28) > 0 && Available(Slot(28))) current = Slot(28);
    // Tested after Plan[28], so Plan[27] is preferred when both are available. The two tests that
    // follow can still clear or replace it.
    if (Slot(27) > 0 && Available(Slot(27))) current = Slot(27);
    if (NoEnemyAir) current = 0;
    if (InSetB(opponent) && RandomBelow(99) > 10 && remaining < 6000) current = Slot(8);
    BuyCurrentIfAvailable();
    BuyDismounted = 0;
  }
  // O4
  if (remaining > 10000 && RandomBelow(99) > 45 && Slot(64) > 0) {
    // The price is taken before committing, and the formation is bought only if more than 8000
    // points stay. With 10500 points a cost of 2000 leaves 8500 and is bought; a cost of 3000
    // leaves 7500 and is not.
    const int32_t cost = BuildFormationBuyList(Slot(64), side);
    if (remaining - cost > 8000) {
      BuyFormation(side, Slot(64));
      Recount();
    }
  }
  // O5
  if (remaining > 4500 && (Assault() || (Advance() && differ) ||
                           Among(opponent, {22, 26, 58, 67, 70, 72, 88, 50, 17, 75, 76, 77, 63}))) {
    current = 0;
    if (Slot(37) > 0 && remaining > 600 + RandomBelow(250)) current = Slot(37);
    // Comes last, so on a beach the beach or landing slot replaces Plan[37].
    if (Assault() && gBeach) BeachOrLanding();
    BuyCurrent();
    ++buys37;
  }
}

void Purchase::EarlySteps() {
  // P1
  if (NoEnemyAir && remaining > 40) {
    current = Slot(18);
    if (RandomBelow(99) > 30) {
      current = Slot(8);
      if (RandomBelow(99) > 70 && remaining > 3500 && Slot(61) > 0) current = Slot(61);
    }
    BuyCurrent();
  }
  // P2
  if (Defend() && remaining > 60 && gMineBuy < mineCap && RandomBelow(99) < 50) {
    // At 40 the purchase goes ahead at once; at 80 it needs a second draw below 30.
    if (gMineBuy <= 60)
      MinePurchase();
    else if (RandomBelow(99) < 30)
      MinePurchase();
  }
  // P3: BuyDismounted stays 1 after it until a later step sets it.
  if (Assault() && remaining > 150 && (RandomBelow(99) > 33 || buys1 < 2) && Slot(18) > 0) {
    BuyDismounted = 0;
    Buy(Slot(18));
    BuyDismounted = 1;
  }
  // P4
  if (Defend()) {
    if (gWideRiver == 1 ||
        (gBeach == 1 && gMaxY > 55 && gMineBuy <= 100 && remaining > 2499 && RandomBelow(99) < 60))
      MinePurchase();
    // Separate from the test above, so both can act in one pass: on a wide river map a count of 0
    // goes to 40 and then to 80.
    if (gMineBuy < 80 && remaining > 50) MinePurchase();
    // Cleared so that nothing is bought here when neither the core slots nor Plan[8] are
    // available.
    current = 0;
    BuyDismounted = 1;
    if (remaining > 250) {
      TakeIfAvailable(1);
      CoreAlternatives();
    } else {
      TakeIfAvailable(8);
    }
    BuyCurrentIfAvailable();
    BuyDismounted = 0;
  }
  // P5
  if (Defend()) {
    struct MineTest {
      int points, height, chance;
    };
    // Each row is tested on its own with its own draw, so one pass may buy several times. With
    // 5500 points and gMaxY at 100, the first and third rows can pass, the second fails on height
    // and the fourth on points. The cap is checked before 40 is added: 80 under a cap of 100 ends
    // at 120.
    for (const MineTest& t : {MineTest{999, 79, 70}, MineTest{999, 119, 70}, MineTest{4999, 98, 50},
                              MineTest{9999, 79, 50}})
      if (remaining > t.points && gMineBuy < mineCap && gMaxY > t.height && RandomBelow(99) < t.chance)
        MinePurchase();
  }
  // P6
  if (buys1 == 0 && ((remaining >= RandomBelow(200) + Plan[60] && remaining > 1500) || remaining > 3000)) {
    // CoreStep always raises buys1 in the first pass, so this step can run in pass 0 only.
    stepFlag = 0;
    current = 0;
    ArmourOpening();
    // Asks for a reserve of 1500 above the threshold plus a random part. With Plan[65] at 800 and
    // a draw of 300, more than 2600 points are needed.
    if (Slot(64) > 0 && Available(Slot(64)) && RandomBelow(Bound(Plan[65])) + Plan[65] + 1500 < remaining &&
        RandomBelow(99) > 70) {
      current = Slot(64);
      if (Slot(66) > 0 && Available(Slot(66)) && remaining >= Plan[67] && RandomBelow(99) > 50) current = Slot(66);
      if (Slot(69) > 0 && Available(Slot(69)) && remaining >= Plan[70] && RandomBelow(99) > 50) current = Slot(69);
    }
    // On a beach assault the opening slot is exchanged for Plan[64]. If that names no slot or is
    // not available, the purchase below is skipped.
    if (Assault() && gBeach && current > 0 && current == Slot(59)) current = Slot(64);
    BuyCurrentIfAvailable();
  }
}

void Purchase::CoreStep() {
  if (!(buys1 == 0 || RandomBelow(100) < 60 || buys1 > Plan[0])) return;
  // Step f. raises buys1 in every full round and the loop condition needs it at exactly 1, so a
  // second round is possible only when the step began at 0, and there is no third.
  do {
    if ((Holding() && buys1 < 3) || remaining < 350 || buys1 == 0) {  // a.
      BuyDismounted = 1;
      if (remaining > 350 && Available(Slot(1))) {
        current = Slot(1);
        CoreAlternatives();
        CoreFallback();
      } else {
        TakeIfAvailable(8);
      }
    } else if (remaining <= 250 + RandomBelow(500) || smallForce) {  // b.
      if (RandomBelow(99) > 33) BuyDismounted = 1;
      if (remaining > 150)
        CoreChoice();
      else
        TakeIfAvailable(8);
    } else {  // c.
      // Plan[16] is the first choice of this branch; when points and the tank test allow, Plan[9]
      // and then Plan[10] or Plan[13] replace it, the last one that passes winning.
      TakeIfAvailable(16);
      if (remaining > RandomBelow(400) + Plan[9] && (tankHeavy == 0 || (tankHeavy == 1 && RandomBelow(99) > 33))) {
        TakeIfAvailable(9);
        if (remaining >= Plan[11] && RandomBelow(100) < Plan[12] && Slot(10) > 0 && Available(Slot(10)))
          current = Slot(10);
        if (remaining >= Plan[14] && RandomBelow(100) < Plan[15] && Slot(13) > 0 && Available(Slot(13)))
          current = Slot(13);
        if (current == 0)
          for (int n : {9, 10, 13})
            if (Available(Slot(n))) {
              current = Slot(n);
              break;
            }
      }
    }
    BuyDismounted = 0;  // d.
    // Leaves only the loop: the sortie step and part i. still run, and buys1 is still raised at
    // the end.
    if (current < 1 || !Available(current)) break;
    BuyCurrent();
    if (BuiltUp() && RandomFrom1(3) == 1 && remaining > 100 + RandomBelow(200) && buys1 < 3) {  // e.
      BuyDismounted = 1;
      if (Available(Slot(1))) Buy(Slot(1));
      BuyDismounted = 0;
    }
    ++buys1;  // f.
    if (tankHeavy && remaining > RandomBelow(500) + Plan[65] && RandomFrom1(3) > 1 && buys1 < 3 && !BuiltUp()) {  // g.
      current = 0;
      ArmourOpening();
      if (Slot(64) > 0 && Available(Slot(64)) && remaining >= RandomBelow(250) + Plan[65]) {
        current = Slot(64);
        if (Slot(66) > 0 && Available(Slot(66)) && remaining >= Plan[67] && RandomBelow(99) < 55) current = Slot(66);
        if (Slot(69) > 0 && Available(Slot(69)) && remaining >= Plan[70] && RandomBelow(99) < 20) current = Slot(69);
      }
      BuyCurrentIfAvailable();
    }
  } while (buys1 == 1 && ((remaining > 7000 && RandomBelow(99) > 70) || (remaining > 1000 && Holding())));
  SortieStep();
  // i.
  current = 0;
  if (Assault() && buys1 < 6 && remaining > 300) current = Slot(18);
  if (Defend() && buys1 > 2 && remaining > 1000) current = Slot(17);
  if (Defend() && remaining < 1000 && current == 0) current = Slot(8);
  BuyCurrentIfAvailable();
  // Raised again, in addition to f., even if part i. bought nothing. A first pass with one full
  // round therefore ends with buys1 at 2, with two rounds at 3. The tests on buys1 in the later
  // steps see these values.
  ++buys1;
}

// Gated by sorties, a purchase cap, points and a chance. The whole test is made once, so the
// second cycle depends only on the conditions at the end of the first.
void Purchase::SortieStep() {
  if (!(Sorties() > 2 && buys22 < Plan[26] && remaining >= Plan[24] && RandomBelow(100) < Plan[25] && buys1 < 4 &&
        Slot(22) > 0 && Available(Slot(22))))
    return;
  for (int cycle = 0; cycle < 2; ++cycle) {
    current = Slot(22);
    // The stronger slot needs more than three times the threshold: with Plan[24] at 900, more than
    // 2700 points.
    if (3 * Plan[24] < remaining && Slot(23) > 0 && Available(Slot(23))) current = Slot(23);
    if (Holding() && RandomBelow(99) > 33) current = 0;
    if (current == 0) return;
    BuyCurrent();
    ++buys22;
    // Plan[22] is followed by a second formation, Plan[1] or the cheaper choice Plan[8], according
    // to the points left after it was paid. Plan[23] is bought without one.
    if (current != Slot(23)) Buy(remaining > 500 ? Slot(1) : Slot(8));
    // Only an attacker at a wide river or beach with at least 3001 points left gets a second
    // cycle.
    if (!(Attacking() && (gWideRiver || gBeach) && remaining >= 3001 && RandomBelow(99) >= 34)) return;
  }
}

// Up to two rounds for P9. The caller clears the current slot first; every round either buys and
// raises buys27 or returns with nothing chosen. BuyDismounted is left at 1 for the caller to
// reset.
void Purchase::SupportCycles() {
  for (int cycle = 0; cycle < 2; ++cycle) {
    // Limits the Plan[31] choice below to the first cycle.
    stepFlag = cycle;
    BuyDismounted = 1;  // 1.
    if (Slot(27) > 0 && remaining > 200 + RandomBelow(300)) {
      current = Slot(27);
      if (remaining > 500 && Slot(28) > 0 && RandomBelow(99) < 45) current = Slot(28);
    }
    if ((Slot(29) > 0 || Slot(31) > 0) && remaining > 500 && RandomBelow(99) > 40) {  // 2.
      if (Slot(29) > 0) {
        current = Slot(29);
        if (remaining > 2500 && Slot(30) > 0 && RandomBelow(99) < 40 && buys64 > 2)
          current = Year() > 80 && remaining < 4000 ? Slot(29) : Slot(30);
        // An extra purchase on top of the one in 5.; it is not counted in buys27.
        if (pass < 4 && Even() && remaining > 1500) BuyCurrent();
      }
      if (Slot(31) > 0 && remaining > 1500 && (RandomBelow(99) < 50 || buys27 == 0) && stepFlag == 0) {
        current = Slot(31);
        if (remaining > 5000 && Slot(32) > 0 && RandomBelow(99) < 40 && buys64 > 2 &&
            BuildFormationBuyList(Slot(31), side) > remaining && RandomBelow(99) > 66)
          current = Slot(32);
      }
    }
    if (cycle == 0) {  // 3.
      if (current == 0 && remaining > 350 && Slot(27) > 0) current = Slot(27);
      if (current == 0 && remaining > 250 && Slot(28) > 0) current = Slot(28);
    } else if (Slot(27) > 0) {
      // In the second cycle Plan[27] replaces whatever parts 1 and 2 picked.
      current = Slot(27);
    }
    if ((Among(opponent, {22, 26, 58, 67, 70, 72, 88, 8, 50, 75}) || (opponent == 17 && Year() >= 101)) &&
        RandomBelow(99) > 20) {  // 4.
      // Against these opponents the choice is dropped, except Plan[29] or Plan[30] while buys27 is
      // at most 1.
      if (!((current == Slot(29) || current == Slot(30)) && buys27 <= 1)) current = 0;
    }
    if (current > 0 && current != Slot(27) && Slot(27) > 0 && opponent == 17 && Year() > 100) current = Slot(27);
    if (current == 0) return;  // 5.
    BuyDismounted = 1;
    BuyCurrent();
    ++buys27;
    if (InSetB(opponent) || opponent == 8 || opponent == 75) {  // 6.
      // One round is enough against these opponents. The slot is cleared so that later steps do
      // not buy it again.
      current = 0;
      return;
    }
    const bool again = (remaining > 5000 + RandomBelow(5000) && pass < 6) ||
                       (remaining > 2500 + RandomBelow(5000) && Among(opponent, {12, 13, 4}) && buys27 < 3);
    if (!again) return;
  }
}

// Runs P8 to P13 on the points each one leaves to the next. Several parts switch BuyDismounted on
// for their own purchase and must switch it off again, because the flag is global and later steps
// do not all set it.
void Purchase::SupportSteps() {
  // P8
  if (Holding() && buys140 < buys1 / 2 && remaining > 300 && RandomBelow(99) > 33) {
    // The limit is an integer half of buys1: a value of 2 or 3 allows one round here, 4 or 5
    // allows two.
    current = Slot(140);
    if (Slot(141) > 0 && remaining > 750 && RandomBelow(99) > 66) current = Slot(141);
    BuyCurrent();
    ++buys140;
  }
  // P9
  if ((buys27 < airFactor || RandomBelow(100) < 15) && Even()) {
    current = 0;
    if ((Sorties() < 2 || buys27 <= 1 || pass == 0) && !NoEnemyAir && (!InSetB(opponent) || buys27 <= 1))
      SupportCycles();
    if (buys27 > 0 && remaining > 2000 + RandomBelow(1000) && Slot(33) > 0 && RandomBelow(99) > 75 &&
        !(Assault() && gBeach)) {
      current = Slot(33);
      if (InSetC(opponent) && RandomBelow(99) < 80) current = 0;
      BuyCurrent();
      ++buys27;
    }
    BuyDismounted = 0;
  }
  // P10
  if (Slot(29) > 0 && remaining > 2000 && Sorties() < 2 && pass < 2) {
    current = InSetC(own) ? Slot(28) : Slot(29);
    if (NoEnemyAir) current = 0;
    // Tested after NoEnemyAir, so these opponents get Plan[8] even when the slot was just cleared.
    if (InSetB(opponent) || opponent == 8 || opponent == 75) current = Slot(8);
    BuyCurrent();
    ++buys27;
  }
  // P11
  if (RandomBelow(350) < remaining && (Even() || buys64 == 0) && remaining >= Plan[121] &&
      (RandomBelow(100) < Plan[122] || buys117 < 2 || tankHeavy) && Slot(117) > 0 && buys117 < Plan[126]) {
    current = Slot(117);
    if (smallForce && RandomBelow(99) > 40 && Slot(120) > 0) {
      current = Slot(120);
    } else {
      // The three variants have independent draws and the last that passes wins, so Plan[120]
      // beats Plan[119], which beats Plan[118].
      if (Slot(118) > 0 && RandomBelow(100) < Plan[123]) current = Slot(118);
      if (Slot(119) > 0 && RandomBelow(100) < Plan[124]) current = Slot(119);
      if (Slot(120) > 0 && RandomBelow(100) < Plan[125]) current = Slot(120);
    }
    BuyCurrent();
    ++buys117;
  }
  // P12
  if (buys34 < RandomBelow(static_cast<int16_t>(thousand + 3)) && buys34 < thousand + 4 &&
      (Even() || smallForce || tankHeavy)) {
    // The number of rounds grows with the allowance. With 5000 points thousand is 5, so buys34
    // must be below 9 and also below a draw bounded by 8; the step becomes rarer as buys34 rises.
    current = 0;
    BuyDismounted = 1;
    if (Slot(34) > 0) current = Slot(34);
    if (Slot(35) > 0 && remaining > 100 + RandomBelow(100)) current = Slot(35);
    // The year serves as a percentage: a draw of 60 fails for year 45 and passes for year 85, and
    // from 100 on every draw under 100 passes.
    if (Slot(35) > 0 && RandomBelow(100) < Year() && remaining > 100 + RandomBelow(400)) current = Slot(35);
    if (Slot(87) > 0 || (Slot(35) > 0 && remaining > 400 + RandomBelow(200))) {
      if (RandomBelow(99) > 20) current = Slot(35);
      if (Slot(87) > 0 && remaining > 250 && RandomFrom1(3) == 1) current = Slot(87);
    }
    if (InSetA(opponent) || Among(opponent, {88, 50, 23, 86}) || (opponent == 17 && Year() >= 104)) {
      if ((current == Slot(87) || current == Slot(35)) && RandomBelow(99) > 20) {
        current = 0;
        if (Slot(34) > 0 && RandomBelow(99) > 40) current = Slot(34);
      }
    }
    // Cancels the purchase for these opponents, yet buys34 is still raised and uses up the limit.
    if (opponent == 22 || opponent == 72 || (opponent == 17 && Year() > 100)) current = 0;
    BuyCurrent();
    ++buys34;
    BuyDismounted = 0;
  }
  // P13
  if ((Slot(27) > 0 || Slot(28) > 0) && remaining > 500 + RandomBelow(1000) && pass < 2) {
    BuyDismounted = 1;
    current = 0;
    if (Slot(28) > 0) current = Slot(28);
    if (Slot(27) > 0) current = Slot(27);
    if (NoEnemyAir && RandomBelow(99) > 50) current = 0;
    // Replaces the choice made above with nothing, or with Plan[61] when the points and a further
    // draw allow.
    if (RandomBelow(90) > 50) {
      current = 0;
      if (remaining > 2500 && RandomBelow(99) > 50 && Slot(61) > 0) current = Slot(61);
    }
    if (InSetA(opponent) || Among(opponent, {88, 50, 17})) {
      if (RandomBelow(99) > 20 || opponent == 22 || opponent == 72) current = 0;
      if (opponent == 17 && Year() > 100 && LongRandomBelow(500) + 2250 < remaining && Slot(16) > 0 && Attacking()) {
        BuyDismounted = 0;
        current = Slot(16);
      }
    }
    BuyCurrent();
    BuyDismounted = 0;
  }
}

// One cycle of the main step; true when another cycle follows.
bool Purchase::MainCycle() {
  // The parts run from the basic slot to more demanding ones, each replacing the choice before it,
  // so the last that passes is bought. Starting from 0 keeps an earlier step's slot out.
  current = 0;  // 1.
  if (Slot(37) > 0 && remaining > 600 + RandomBelow(250)) current = Slot(37);
  if ((Assault() || RandomFrom1(3) == 1) && remaining > Plan[39] && Slot(38) > 0 && RandomBelow(99) < 40 &&
      buys37 > 2)
    current = Slot(38);
  // Replaces a base slot by its variant: s is the plan entry with the slot, p the one with its
  // points threshold. Outside an Assault a one in four draw must pass first. On failure the base
  // slot stays.
  auto upgrade = [this](int s, int p) {
    if (Assault() || RandomFrom1(4) == 1)
      if (remaining > Plan[p] && Slot(s) > 0 && RandomBelow(99) < 40) current = Slot(s);
  };
  if (Slot(40) > 0 && remaining > 1000 + RandomBelow(500) && RandomBelow(99) < 40) {  // 2.
    current = Slot(40);
    upgrade(41, 42);
  }
  if (Slot(43) > 0 && remaining > 1300 + RandomBelow(500) && RandomBelow(99) < 20 && !Advance() && buys37 > 3) {  // 3.
    current = Slot(43);
    upgrade(44, 45);
  }
  if (Slot(46) > 0 && remaining > 1800 + RandomBelow(500) && RandomBelow(99) < 30 && buys37 > 1) {  // 4.
    current = Slot(46);
    upgrade(47, 48);
  }
  if (Slot(54) > 0 && remaining > Plan[55] && RandomBelow(100) < Plan[56] && picks49 <= 3) current = Slot(54);  // 5.
  if ((Slot(49) > 0 || Slot(51) > 0) && Plan[53] > 0 && picks49 < 3 && RandomBelow(100) < Plan[53]) {  // 6.
    if (Slot(49) > 0 && remaining > Plan[50]) current = Slot(49);
    if (Slot(51) > 0 && remaining > Plan[52]) current = Slot(51);
    // Plan[51] is tested last and would always beat Plan[49]; this draw gives Plan[49] a share
    // when both are affordable.
    if (current == Slot(51) && Slot(49) > 0 && remaining > Plan[50] && RandomBelow(99) < 40) current = Slot(49);
  }
  // The test for a positive slot is needed: an unused entry gives 0, and an empty choice would
  // otherwise match it. A slot from this group is spared by the tank-heavy cancellation in 7.
  const bool picked49 = current > 0 && Among(current, {Slot(54), Slot(51), Slot(49)});
  if (tankHeavy && RandomBelow(99) > 66 && !gWideRiver && !gBeach && !picked49) current = 0;  // 7.
  if (Assault() && gBeach) BeachOrLanding();  // 8.
  BuyCurrent();  // 9.
  ++buys37;
  // Tested again rather than taken from picked49, because 8. may have replaced the slot in
  // between.
  if (current > 0 && Among(current, {Slot(54), Slot(49), Slot(51)})) ++picks49;
  if (buys37 > 0 && buys37 < 4 && remaining > 200 + RandomBelow(200) &&
      (RandomBelow(100) < Plan[110] || buys37 == 1)) {  // 10.
    current = Slot(108);
    if (Slot(109) > 0 && RandomFrom1(4) == 1) current = Slot(109);
    // Only draws from 0 to 10 keep the extra slot, so this purchase is rare even when the
    // conditions above hold.
    if (RandomBelow(99) > 10) current = 0;
    BuyCurrent();
  }
  if (Assault() && remaining >= 1601 && stepFlag == 0 && buys37 <= 3) {  // 11.
    stepFlag = 1;
    // Resetting the flag allows one more cycle, in the first two passes with over 3500 points. The
    // limit on buys37 still ends the repetition.
    if (remaining > 3500 && RandomBelow(99) > 66 && pass < 2) stepFlag = 0;
    return true;
  }
  if (Advance() && remaining >= 2601 && stepFlag == 0 && pass == 0 && !bothAdvance) {
    stepFlag = 1;
    return true;
  }
  return false;
}

void Purchase::MainStep() {
  if (!(Assault() || Defend() || RandomBelow(100) < Plan[36] ||
        (buys37 < 2 && remaining > 1000 + RandomBelow(500))))
    return;
  // Must be 0 before the cycles start, since MainCycle asks for another one only while the flag is
  // 0.
  stepFlag = 0;
  if (!((differ && (tankHeavy == 0 || Assault()) && mission != kMissionDelay && remaining > 749) || buys37 < 3 ||
        RandomBelow(99) <= 50))
    return;
  // Every cycle raises Buys37 and a further one needs it at 3 or less.
  while (MainCycle()) {
  }
}

// Step 2 of the air step: Plan[113], or for the opponents it does not suit
// Plan[111] (Plan[112] now and then).
int Purchase::AirOpeningChoice() {
  if (InSetA(opponent) || opponent == 88 || opponent == 56) {
    // Plan[111] stays only on a draw of 25 or less, or when Plan[112] names no slot.
    int s = Slot(111);
    if (Slot(112) > 0 && RandomBelow(99) > 25) s = Slot(112);
    return s;
  }
  return Slot(113);
}

// At most two cycles, and none without sorties. The flag is 0 only in the first cycle, so the
// opening choice in 2. and the burst in 6. cannot happen in the second.
void Purchase::AirStep() {
  stepFlag = 0;
  for (int cycle = 0; cycle < 2 && Sorties() > 0; ++cycle) {
    if (remaining <= 750 + RandomBelow(500)) return;  // 1.
    current = 0;
    if (buys111 == 0 && Slot(113) >= 1 && stepFlag == 0 && RandomBelow(99) <= 32 &&
        remaining > 1750 + RandomBelow(3000) && Sorties() >= 4) {  // 2.
      current = AirOpeningChoice();
    } else if (Slot(111) > 0 && remaining > 2000 + RandomBelow(1000)) {  // 3.
      current = Slot(111);
      // The second alternative raises the odds of Plan[112] whenever buys111 is a multiple of
      // three, after year 65.
      if ((RandomBelow(100) < Plan[114] && buys111 > 0 && Slot(112) > 0) ||
          (buys111 > 0 && buys111 % 3 == 0 && Slot(112) > 0 && RandomBelow(99) > 20 && Year() > 65))
        current = Slot(112);
      if (current != Slot(112) && Slot(112) > 0 && Year() > 70) {
        // Poor visibility favours Plan[112]: the sum runs from 10 to 19, so visibility 10 always
        // passes this half, 15 passes on draws from 5 up, and 20 never does.
        if (RandomBelow(10) + 10 >= Visibility() && RandomBelow(99) > 40) current = Slot(112);
        if (current != Slot(112) && BuiltUp()) {
          if (RandomBelow(100) < Plan[114])
            current = Slot(112);
          else if (RandomBelow(99) > 80)
            current = Slot(112);
        }
      }
      if (Among(opponent, {22, 58, 67, 23, 57, 60, 70, 72, 88, 50, 17})) {
        if (Slot(112) > 0 && Year() > 67 && RandomBelow(99) > 66) current = Slot(112);
        if (opponent == 17 && Year() > 100 && LongRandomBelow(99) > 40) current = Slot(112);
      }
    } else if (Slot(112) > 0 && remaining > 1750 + RandomBelow(1000)) {  // 4.
      current = Slot(112);
    }
    BuyCurrent();  // 5.
    CountAirBuy();
    if (Sorties() >= 5 && remaining >= 6000 + RandomBelow(2500) && Visibility() >= 20 && stepFlag == 0 &&
        RandomBelow(99) < 33) {  // 6.
      // A burst of four further buys, one chosen here and three of Plan[111]. Together they add 12
      // to buys27 and 4 to buys111, and setting the flag afterwards ends the step at 7.
      current = Slot(113) >= 1 ? AirOpeningChoice() : Slot(111);
      BuyCurrent();
      CountAirBuy();
      for (int k = 0; k < 3; ++k) {
        Buy(Slot(111));
        CountAirBuy();
      }
      stepFlag = 1;
    }
    if (!(stepFlag == 0 && Sorties() > 0 && (remaining > 2500 || (remaining > 1500 && RandomBelow(99) > 33))))
      return;  // 7.
    stepFlag = 1;
  }
}

void Purchase::ArmourSteps() {
  // P16
  stepFlag = 1;
  if ((remaining >= 101 && buys1 <= 2 && ((RandomBelow(99) >= 21 && remaining <= 1999) || BuiltUp())) ||
      InSetA(opponent) || opponent == 88 || opponent == 50) {
    BuyDismounted = 1;
    current = Slot(8);
    if (remaining > 500 && (RandomBelow(99) > 50 || BuiltUp())) current = Slot(1);
    // Overrides the core choice above, so a tank-heavy force takes Plan[8] here whatever its
    // points.
    if (tankHeavy) current = Slot(8);
    BuyCurrent();
    BuyDismounted = 0;
  }
  // P17
  if (remaining < RandomBelow(200) + Plan[60]) return;
  stepFlag = 0;
  while (Slot(64) > 0) {
    // Being under the threshold ends the step only at 6000 points or less; a richer side goes on
    // even if Plan[65] is set higher.
    if (remaining < Plan[65] && remaining <= 6000) return;  // 1.
    current = Slot(64);  // 2.
    if (Slot(66) > 0 && remaining >= Plan[67] && RandomBelow(99) < Plan[68]) current = Slot(66);
    if (Slot(69) > 0 && remaining >= Plan[70] && RandomBelow(99) < Plan[71]) current = Slot(69);
    if (Slot(72) > 0 && remaining >= Plan[73] && RandomBelow(100) < Plan[74] && remaining > 2500 &&
        (!BuiltUp() || (RandomBelow(99) <= 20 && 2 * Plan[73] < remaining))) {  // 3.
      // Replaces the Plan[64] group altogether, with two variants of its own. On a built-up map
      // the points must exceed twice the threshold: with Plan[73] at 2000, more than 4000 and a
      // draw of 20 or less.
      current = Slot(72);
      if (Slot(75) > 0 && remaining >= Plan[76] && RandomBelow(99) < Plan[77]) current = Slot(75);
      if (Slot(78) > 0 && remaining >= Plan[79] && RandomBelow(99) < Plan[80]) current = Slot(78);
    }
    if (current < 1) return;  // 4.
    BuyCurrent();
    ++buys64;
    if (gWideRiver == 1 && Attacking() && CurrentMapVariable() == 0) RiverPurchase();  // 5.
    // Worked out before the flag is set, so the step makes at most two rounds. With Plan[65] at
    // 900 the points test passes from 3050; at 1500 the doubled figure would be 4250, and the
    // fixed limit of 3750 decides instead.
    const bool again = stepFlag == 0 && ((tankHeavy && remaining > Plan[65] && RandomFrom1(3) > 1) ||
                                         ((remaining >= 2 * Plan[65] + 1250 || remaining > 3750) && buys64 > 1 &&
                                          buys64 < 4 && RandomBelow(99) > 33));
    stepFlag = 1;  // 6.
    if (!again) return;
  }
}

void Purchase::LaterSteps() {
  // P18
  if (gBeach == 1 && Assault() && remaining > 2500 && Even() && buys143 < 4) {
    current = Slot(143);
    if (Slot(144) > 0 && RandomBelow(99) > 50) current = Slot(144);
    BuyCurrent();
    ++buys143;
  }
  // P19
  if (buys81 < RandomBelow(6) + thousand + 1 &&
      (pass % 3 == 0 || (tankHeavy && buys81 < 2 && RandomBelow(99) > 66)) && RandomBelow(750) < remaining) {
    // The flag starts at 0 so that a tank-heavy side can ask for the second cycle, and is set to 1
    // on leaving.
    stepFlag = 0;
    current = 0;
    for (int cycle = 0; cycle < 2; ++cycle) {
      if (Holding()) BuyDismounted = 1;
      if ((smallForce && RandomFrom1(3) > 1) || remaining < 1500 || (BuiltUp() && RandomBelow(99) > 25)) {
        current = Slot(35);
        if (RandomFrom1(3) > 2 && remaining > 200 && Slot(87) > 0) current = Slot(87);
      } else {
        current = Slot(81);
        if (Slot(82) > 0 && RandomBelow(99) < Plan[83]) current = Slot(82);
        if (buys81 < 2 && remaining >= Plan[85] && Slot(84) > 0 && RandomBelow(99) < Plan[86] && Holding() &&
            !BuiltUp())
          current = Slot(84);
      }
      // Last resort when the branch above named no slot.
      if (current == 0 && Slot(34) > 0 && remaining > 250 && RandomBelow(99) > 50) current = Slot(34);
      BuyCurrent();
      ++buys81;
      if (!(tankHeavy && remaining > 1000 + RandomBelow(2000) && stepFlag == 0 && RandomFrom1(3) == 1)) break;
      stepFlag = 1;
    }
    BuyDismounted = 0;
    stepFlag = 1;
  }
  // P20
  if (gWideRiver == 1 && Attacking() && buys64 > 2 && remaining > 300 && !smallForce && CurrentMapVariable() == 0)
    RiverPurchase();
  // P21
  if (Assault() && (!smallForce || gBeach == 1)) {
    // Cleared first, so reaching the Plan[21] limit leaves no choice for the steps that follow.
    current = 0;
    if (buys19 < Plan[21] && remaining > 750 + RandomBelow(250)) {
      if (Slot(19) > 0) current = Slot(19);
      if (Slot(20) > 0 && RandomBelow(99) < 50) current = Slot(20);
      BuyCurrent();
      ++buys19;
      if (Slot(145) > 0 && RandomBelow(99) < 40 && Even() && remaining > 1000) Buy(Slot(145));
    }
  }
  // P22
  if (buys90 < RandomBelow(12) && (!Assault() || RandomBelow(100) > 50) && pass % 3 == 0 && remaining > 75) {
    // A chain of alternatives: the first branch whose condition holds picks the slot, and within a
    // branch a later test replaces an earlier one. With buys90 below 2 the first branch is always
    // taken.
    current = Slot(90);
    if (smallForce || remaining < 500 || RandomBelow(99) > 50 || buys90 < 2) {
      if (remaining > 200 && RandomFrom1(2) == 1 && Slot(92) > 0) current = Slot(92);
      if (remaining > 600 && RandomBelow(99) > 75 && Slot(98) > 0) current = Slot(98);
      if (remaining > 800 && RandomFrom1(4) == 1 && buys90 < 3) {
        if (Slot(91) > 0 && RandomBelow(99) > 40) current = Slot(91);
        if (Slot(93) > 0 && RandomBelow(99) > 60) current = Slot(93);
        if (Slot(99) > 0 && RandomBelow(99) > 70) current = Slot(99);
      }
    } else if (Slot(100) > 0 && remaining >= Plan[101] && RandomBelow(99) >= 61) {
      current = Slot(100);
      if (Slot(102) > 0 && RandomBelow(100) < Plan[103]) current = Slot(102);
    } else if (Slot(94) > 0 && remaining > 500) {
      current = Slot(94);
      if (Slot(96) > 0 && RandomFrom1(3) == 1) current = Slot(96);
      if (remaining > 1000 && buys90 < 2 && RandomFrom1(3) == 1 && Slot(95) > 0) {
        current = Slot(95);
        if (Slot(97) > 0 && RandomFrom1(2) == 1) current = Slot(97);
      }
    } else if (Slot(98) > 0 && remaining > 400 && RandomFrom1(3) == 1) {
      current = Slot(98);
      if (remaining > 1500 && Slot(99) > 0 && RandomFrom1(3) == 1 && buys37 < 4) current = Slot(99);
    }
    if (tankHeavy && RandomBelow(99) > 66 && !gWideRiver && !gBeach) current = 0;
    BuyCurrent();
    ++buys90;
  }
  // Makes sure of one Plan[90] purchase when the random gate above did not open. Raising the
  // counter keeps this from repeating in each pass.
  if (buys90 == 0 && remaining > 250 && Slot(90) > 0) {
    Buy(Slot(90));
    ++buys90;
  }
  // P23
  if (remaining < 500) {
    // Spends the tail of the allowance: below 500 points every pass buys Plan[8], until one of the
    // loop limits in ComputerPurchase is reached.
    BuyDismounted = 1;
    Buy(Slot(8));
    BuyDismounted = 0;
  }
  // P24
  if (RandomBelow(99) < 15 && (Defend() || RandomBelow(99) > 70) && (smallForce || remaining <= 125) &&
      pass % 3 == 0) {
    current = Slot(115);
    if (Slot(116) > 0 && RandomFrom1(2) == 1) current = Slot(116);
    if (tankHeavy && RandomBelow(99) > 40) current = 0;
    BuyCurrent();
  }
}

void Purchase::PlatoonSteps() {
  // P25: buys the slot the steps before left when Plan[37] does not qualify.
  if (Among(own, {1, 2, 3, 11, 14, 36, 37, 38, 39, 49, 79}) && gBeach == 0 && buys37 <= 5 &&
      (Assault() || (Advance() && differ)) && remaining >= 4501) {
    if (Slot(37) > 0 && remaining > 600 + RandomBelow(250)) current = Slot(37);
    BuyCurrent();
    ++buys37;
  }
  // P26
  if (Attacking() && !gBeach && !gWideRiver && buys127 < Plan[139] && Even()) {
    // Cleared because the larger-force branch may find its points threshold unmet and choose
    // nothing; buys127 is raised all the same.
    current = 0;
    if (smallForce) {
      BuyDismounted = 1;
      current = Slot(133);
      if (remaining > 500 && Slot(134) > 0 && RandomBelow(99) > 60) {
        BuyDismounted = 0;
        current = Slot(134);
      }
    } else if (remaining >= Plan[129]) {
      current = Slot(127);
      if (RandomBelow(99) > 66 && Slot(128) > 0) current = Slot(128);
      if (remaining >= Plan[132] && buys127 < 2 && Slot(130) > 0) {
        // For the first two rounds the dearer group replaces Plan[127] and Plan[128]. A draw below
        // 66 moves on to Plan[131], and Plan[135] comes last, needing points and enough sorties.
        current = Slot(130);
        if (RandomBelow(99) < 66) current = Slot(131);
        if (Slot(135) > 0 && remaining >= Plan[136] && Sorties() > Plan[137] && RandomBelow(99) > 50 &&
            Sorties() >= Plan[138])
          current = Slot(135);
      }
    }
    BuyCurrent();
    ++buys127;
    BuyDismounted = 0;
  }
  // P27
  if (gWideRiver == 1 && Attacking() && CurrentMapVariable() == 0 && RandomBelow(100) + 300 < remaining)
    RiverPurchase();
}

// The discount switches are globals, so the early return stands before they are set and both are
// cleared at the end. A new return between those points would leave later purchases running with
// them on.
void Purchase::DiscountStep() {
  if (!((Assault() || (Advance() && differ)) && remaining > 1000)) return;
  current = 0;
  PurchaseDiscountOn = 1;
  PurchaseDiscountMode = 1;
  if (Slot(37) > 0 && RandomBelow(99) > 50) current = Slot(37);
  // Gives an Assault a second draw for Plan[37] after the first one failed.
  if (Assault() && current == 0 && RandomBelow(99) > 50) current = Slot(37);
  // On a beach map the beach slot replaces Plan[37], even when it comes out as 0 and cancels the
  // purchase.
  if (gBeach) current = BeachSlot();
  if (current > 0) {
    BuyCurrent();
    ++buys37;
    if (Advance() && remaining > 2000 && RandomBelow(99) > 66) BuyCurrent();
    if (Assault())
      for (int k = 0; k < 2; ++k)
        if (remaining > 1000 && RandomBelow(99) > 50) BuyCurrent();
  }
  if (Assault() && remaining > 2500 && pass == 0) {
    // Only for an Assault in the first pass: the same purchases under mode 2, with up to three of
    // the chosen slot while points last.
    PurchaseDiscountMode = 2;
    if (Slot(37) > 0) current = Slot(37);
    if (Slot(40) > 0 && RandomBelow(99) > 30) current = Slot(40);
    if (gBeach) current = BeachSlot();
    if (current > 0) {
      BuyCurrent();
      if (remaining > 1500) BuyCurrent();
      if (remaining > 1500) BuyCurrent();
    }
    if (gBeach == 0 && remaining > 2500 && pass < 2 && Slot(46) > 0 && RandomBelow(99) > 50) Buy(Slot(46));
  }
  PurchaseDiscountMode = 0;
  PurchaseDiscountOn = 0;
}

void Purchase::ClosingSteps() {
  // P29
  if (pass == 0 && Assault() && remaining > 2000 && Slot(19) > 0) {
    // Bought once for certain; the second purchase is Plan[19] again or Plan[20] by draw.
    Buy(Slot(19));
    current = Slot(19);
    if (Slot(20) > 0 && RandomBelow(99) > 50) current = Slot(20);
    BuyCurrent();
  }
  // P30
  if (Sorties() > 2 && remaining >= 2000 + RandomBelow(500) && Visibility() > 19 && Slot(111) > 0) {
    for (int k = 0; k < 2; ++k) {
      Buy(Slot(111));
      CountAirBuy();
    }
  }
  // P31
  if (remaining <= 200 + RandomBelow(250)) {
    // Uses up a small remainder. The choices run from weakest to strongest claim, so Plan[8]
    // replaces the others on a draw above 25 when more than 40 points are left.
    current = Slot(142);
    if (Slot(133) > 0 && RandomBelow(99) > 50) current = Slot(133);
    if (Slot(34) > 0 && (RandomBelow(99) > 66 || tankHeavy) && remaining > 10) current = Slot(34);
    if (remaining > 40 && RandomBelow(99) > 25) current = Slot(8);
    BuyCurrent();
  }
}

// The order is part of the behaviour: the current slot, BuyDismounted, the counters and the points
// all pass from one step to the next. Moving a step changes what its neighbours buy.
void Purchase::Pass() {
  EarlySteps();
  CoreStep();
  SupportSteps();
  MainStep();
  AirStep();
  ArmourSteps();
  LaterSteps();
  PlatoonSteps();
  DiscountStep();
  ClosingSteps();
}

// The set-up before the buying: the plan and the working values.
void SetUp(Purchase& p, int side, int nation) {
  p.side = side == 1 ? 1 : 0;
  p.own = nation;
  p.opponent = gScenario.Nation[1 - p.side];
  p.mission = gScenario.Mission[p.side];
  p.differ = gScenario.Mission[0] != gScenario.Mission[1];
  p.bothAdvance = gScenario.Mission[0] == kMissionAdvance && gScenario.Mission[1] == kMissionAdvance;
  // Headquarters are bought before gSpent is set to 0 below, so nothing charged to it here reduces
  // the points for the passes.
  BuyHeadquarters(side);
  CheckEnemyAir(side);
  const int16_t plan = FindPickList(static_cast<int16_t>(nation), static_cast<int16_t>(p.opponent));
  p.thousand = gAllowed / 1000;
  // With an allowance of 6500, thousand is 6 and the cap 160; a map with gMaxY at 130 exceeds two
  // of the three heights and brings it to 180.
  p.mineCap = 100 + 10 * p.thousand;
  for (int h : {80, 120, 160})
    if (gMaxY > h) p.mineCap += 10;
  gSpent = 0;
  p.remaining = gAllowed;
  p.tankHeavy = gPref[kPrefAiTankHeavy] & 0xff;
  const int sorties = gAirControl[p.side];
  // More sorties mean a smaller support target for P9: 4 for none or one, 3 for two, 2 for three,
  // and 1 from four up. It uses the value before the random loss of sorties at the end of this
  // function.
  p.airFactor = sorties == 3 ? 2 : sorties == 2 ? 3 : sorties <= 1 ? 4 : 1;
  // Must come before the changes below, which edit the loaded plan in place.
  LoadPurchasePlan(nation, plan);
  if (p.side == 1 && nation == 40 && p.opponent == 40 && DateInRange(2, 111, 10, 111)) {
    // Exchanges the whole plan, whereas the next branch overwrites only seven entries of the
    // loaded one.
    std::copy(std::begin(Nation40Plan), std::end(Nation40Plan), Plan);
    p.airFactor = 1;
  } else if (nation == 40 && DateInRange(11, 111, 3, 113)) {
    Plan[9] = 520, Plan[10] = 36, Plan[11] = 1250, Plan[12] = 50, Plan[13] = 40, Plan[14] = 1750, Plan[15] = 40;
  }
  if (gMaxY < 60 && p.mineCap > 80 && RandomBelow(99) > 50) p.mineCap = 80;
  // The chance of the Plan[49] and Plan[51] group in the main step. A value of 50 becomes 60 for
  // Defend, 75 with the tank-heavy preference, and is then cut to 70. When both sides advance it
  // is halved to 25. A value of 0 stays 0, since the tank bonus needs a positive one.
  int32_t& p53 = Plan[53];
  if (p.mission == kMissionAdvance)
    p53 = p.bothAdvance ? p53 / 2 : 0;
  else if (p.mission == kMissionAssault)
    p53 = 0;
  else if (p.mission == kMissionDefend)
    p53 += 10;
  if (p.tankHeavy == 1 && p53 > 0) p53 += 15;
  p53 = std::min<int32_t>(p53, 70);
  p.unitCap = 500;
  if (p.mission == kMissionAssault && (gBeach == 1 || gWideRiver == 1)) {
    // A wide river takes precedence over a beach when a map has both. Either lowers the unit limit
    // from the usual 500.
    p.unitCap = gWideRiver == 1 ? 400 : 350;
    if (gAirControl[p.side] > 0 && Plan[26] > 0 && Slot(22) > 0 && Purchase::Available(Slot(22))) {
      if (gBeach == 1) {
        Plan[25] += 35;
        Plan[26] += 2;
      } else {
        Plan[25] += 15;
      }
    }
  }
  // A beach map always counts as a small force here. Otherwise an allowance under 400 always does,
  // one of 650 or more never, and between them a draw decides.
  p.smallForce = gBeach == 1 || gAllowed < 400 + RandomBelow(250);
  // Halved and held at 30: 50 becomes 25, while 80 gives 40 and is cut to 30.
  if (p.smallForce && p.tankHeavy == 0) Plan[74] = std::min<int32_t>(Plan[74] / 2, 30);
  if (gAirControl[p.side] > 0 && p.tankHeavy == 0) {
    // Writes the scenario-wide global, so the loss lasts beyond the purchase. The second draw adds
    // a further chance in poor visibility before year 91.
    if (RandomBelow(99) > 66) gAirControl[p.side] = 0;
    if (gScenario.Visibility < 11 && gScenario.Year < 91 && RandomBelow(99) > 66) gAirControl[p.side] = 0;
  }
}

}  // namespace

// Runs the set-up, the opening once, then passes until the points, units, unit rows or passes run
// out. The checks come after a pass, so at least one full pass is made and the unit limit may be
// exceeded within it.
void ComputerPurchase(int side, int nation) {
  Purchase p;
  SetUp(p, side, nation);
  BuyDismounted = 1;
  p.Opening();
  while (true) {
    p.Pass();
    ++gSpent;  // P32: every pass costs one point
    p.Recount();
    ++p.pass;
    if (p.remaining < 1) break;
    if (!(RecountUnits(side) < p.unitCap && gUnitRowCount < 1000 && p.pass < kPasses)) break;
  }
  PurchaseDiscountOn = 0;
  PurchaseDiscountMode = 0;
}

// Adjusts the allowance, buys the force and records the artillery penalty. The side must be set in
// PurchaseSide before any buying starts, and the penalty is worked out last because it depends on
// the finished force.
void BuyComputerForce(int side) {
  PurchaseSide = static_cast<int16_t>(side);
  Present().Busy(true);
  ForceBroken[SideIndex(side)] = 0;
  const bool computer = PlayerControl == side || PlayerControl == 3;
  // A setting of 0 means no adjustment. The product is formed in 64 bits to avoid overflow and the
  // result is held at 65000: 5000 at 120 percent gives 6000. The result replaces gAllowed, so a
  // second call without a fresh allowance would adjust it again, to 7200.
  if (computer && gSettings.AIAdjustPercent != 0)
    gAllowed = static_cast<int32_t>(std::min<int64_t>(int64_t{gAllowed} * gSettings.AIAdjustPercent / 100, 65000));
  ComputerPurchase(side, gScenario.Nation[SideIndex(side)]);
  int32_t penalty = 0;
  ArtilleryOverLimit(side, &penalty);
  gScenario.ArtilleryOverload[SideIndex(side)] = penalty;
  Present().Busy(false);
}
