/*
 * Carries reinforcements from setup to arrival. A unit's current hex is stored as its entry hex
 * together with a turn and a chance; HoldBackReinforcements then clears it from the map, and
 * ArriveReinforcements rolls for it from that turn on and puts it on the stored hex. The entry
 * must therefore be stored before the unit is held back, while it still has a place. A
 * reinforcementTurn of 0 marks a unit that is not waiting, and passengers are given their
 * carrier's turn, so a loaded transport waits and arrives as one.
 */
#include "movement/reinforcements.h"

#include <algorithm>

#include "combat/fire_classes.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "forces/formation_table.h"
#include "movement/passengers.h"
#include "forces/unit_pictures.h"
#include "forces/unit_slots.h"
#include "core/hex_geometry.h"
#include "terrain/tables.h"

namespace {

constexpr int kPassengerLimit = 12;
constexpr uint8_t kFixedAuxiliary = 2;

// Calls visit on each passenger of the carrier's chain, at most 12, stopping
// at a link outside the units (a damaged chain cannot run on).
template <typename Visit>
void ForEachPassenger(int carrier, Visit visit) {
  int p = gUnit[carrier].nextPassenger;
  for (int n = 0; n < kPassengerLimit && IsUnitRow(p) && p != carrier; ++n) {
    visit(p, n);
    // The link is read after the visit, so a visitor must leave nextPassenger alone.
    p = gUnit[p].nextPassenger;
  }
}

void PlainAiState(const UnitRec& u) {
  if (u.formation < kFormationRows) gForm[u.formation].orders = 0;
}

// A stored entry hex kept inside the map.
void EntryHex(const UnitRec& u, int16_t& column, int16_t& row) {
  // The inner max keeps the upper bound at 0 or more, as std::clamp needs a low bound not above
  // the high one even when the map size is 0.
  column = static_cast<int16_t>(std::clamp<int>(u.entryColumn, 0, std::max(gMaxX - 1, 0)));
  row = static_cast<int16_t>(std::clamp<int>(u.entryRow, 0, std::max(gMaxY - 1, 0)));
}

void AnnounceArrival(int unit, int side, int16_t column, int16_t row) {
  const UnitRec& u = gUnit[unit];
  Present().CentreOn(column, row, true, side);
  const char* letters = FormationLetterName(u.formation);
  if (u.offMapType)
    PresentMessage(MessageSpot::kMsgArrival, 14, "OFF MAP Reinforcement unit %s%d> %.15s arrives", letters, u.place, u.name);
  else
    PresentMessage(MessageSpot::kMsgArrival, 14, "Reinforcement unit %s%d> %.15s arrives at %d,%d", letters, u.place, u.name,
                      u.entryColumn, u.entryRow);
  Present().Pause(PauseName::kPauseReinforcements);
}

}  // namespace

void SetReinforcementEntry(int unit) {
  if (!IsUnitRow(unit)) return;
  const int turn = Present().AskNumber(PresenterPane::kMessage, "Reinforcement turn (Max 50, 0 clears) : ");
  const int chance = turn > 0 ? Present().AskNumber(PresenterPane::kMessage, "Chance of arrival (10..100) : ") : 0;
  ApplyReinforcementEntry(unit, turn, chance);
}

void ApplyReinforcementEntry(int unit, int turn, int chance) {
  if (!IsUnitRow(unit)) return;
  UnitRec& u = gUnit[unit];
  // A negative column, as a unit without a place has, is stored as 0 rather than wrapping to 255.
  u.entryColumn = static_cast<uint8_t>(std::clamp<int>(gLoc[unit].column, 0, 255));
  u.entryRow = static_cast<uint8_t>(std::clamp<int>(gLoc[unit].row, 0, 255));
  // This stands when the chance given is below kLeastArrivalChance: such a value is ignored, not
  // raised to the least.
  u.reinforcementChance = kSureArrival;
  if (turn <= 0) {
    u.reinforcementTurn = 0;
    u.reinforcementChance = 0;
    u.entryColumn = 0;
    u.entryRow = 0;
    SetPassengersReinforcement(unit, 0);
    return;
  }
  u.reinforcementTurn = static_cast<uint8_t>(std::min(turn, kLastReinforcementTurn));
  // The chance is a byte: a typed value above 100 (which arrives for sure)
  // is kept as 100, so that it cannot wrap round to a small chance.
  if (chance >= kLeastArrivalChance) u.reinforcementChance = static_cast<uint8_t>(std::min(chance, kSureArrival));
  SetPassengersReinforcement(unit, u.reinforcementTurn);
}

void SetPassengersReinforcement(int unit, int turn) {
  if (!IsUnitRow(unit)) return;
  const uint8_t t = static_cast<uint8_t>(std::clamp(turn, 0, 255));
  gUnit[unit].reinforcementTurn = t;
  ForEachPassenger(unit, [t](int p, int) { gUnit[p].reinforcementTurn = t; });
}

void HoldBackReinforcements() {
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (!u.inPlay) continue;
    if (u.offMap || u.offMapType) ClearObjectHex(i);
    if (u.reinforcementTurn == 0) continue;
    ClearObjectHex(i);
    u.offMap = 1;
    u.dugIn = 0;
    gLoc[i].hidden = 1;
    SetPassengersReinforcement(i, u.reinforcementTurn);
  }
}

void ArriveReinforcements(int side) {
  if (ScenarioEditorActive || (side != 0 && side != 1)) return;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    // A carried unit is skipped here, since it comes in with its carrier through ArrivePassengers.
    if (u.inPlay != 1 || u.side != side || u.carrier >= 0) continue;
    if (u.reinforcementTurn == 0 || u.reinforcementTurn > gScenario.CurrentTurn) continue;
    // A failed roll leaves the turn set, so the unit rolls again on the next call; with a chance
    // of 30, a roll below 30 brings it in.
    if (RandomBelow(100) >= u.reinforcementChance) continue;
    u.reinforcementTurn = 0;
    int16_t column = -1, row = -1;
    EntryHex(u, column, row);
    if (u.offMapType) {
      // An off-map unit gets no hex and its offMap flag is left as it is; the turn cleared above
      // is what marks it as arrived.
      SetObjectHex(i, -1, -1);
    } else {
      SetObjectHex(i, column, row);
      u.offMap = 0;
      u.dugIn = 0;
      gLoc[i].hidden = 1;
      if (gScenario.IsScenario == 0) PlainAiState(u);
      ArrivePassengers(i);
    }
    // PlayerControl names the computer's side, whose arrivals are not announced.
    if (PlayerControl != side) AnnounceArrival(i, side, column, row);
  }
  RefreshIdTags();
}

void ArrivePassengers(int carrier) {
  if (!IsUnitRow(carrier)) return;
  ForEachPassenger(carrier, [](int p, int) {
    UnitRec& u = gUnit[p];
    u.reinforcementTurn = 0;
    u.offMap = 0;
    gLoc[p].hidden = 1;
    PlainAiState(u);
  });
}

void UnloadSideTransports(int side) {
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    const LocRec& at = gLoc[i];
    // Only an outermost carrier is taken, because UnloadPassengers empties the whole chain below
    // it in one call.
    if (!u.inPlay || u.side != side || u.carrier >= 0 || u.vehicle != 1 || u.status >= kStatusAbandoned || u.offMap)
      continue;
    if (at.column < 0 || at.row < 0 || at.column >= gMaxX || at.row >= gMaxY) continue;
    if (u.nextPassenger < 0 || u.reinforcementTurn != 0 || u.campaignStatus == kFixedAuxiliary) continue;
    UnloadPassengers(i, false, 0, 0, -1);
  }
}
