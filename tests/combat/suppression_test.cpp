// Suppression and the status it gives, panic spreading from a breaking unit,
// the men lost to one hit and the blanket losses of a hex.
#include <gtest/gtest.h>

#include "../support/battle_fixture.h"
#include "combat/suppression.h"

namespace {

using SuppressionTest = BattleFixture;

// Draws that never halve: the morale test (random(300) < morale) fails.
constexpr int32_t kSteady = 299;

TEST_F(SuppressionTest, StatusFollowsSuppressionAndMorale) {
  struct Case {
    const char* why;
    int morale, before, amount;
    uint8_t status, after;
  } cases[] = {
      {"morale 50: 5 stays ready", 50, 0, 5, kStatusReady, 5},
      {"morale 50: pinned from 6", 50, 0, 6, kStatusPinned, 6},
      {"morale 50: still pinned at 16", 50, 0, 16, kStatusPinned, 16},
      {"morale 50: retreating from 17", 50, 0, 17, kStatusRetreating, 17},
      {"morale 50: routed from 26", 50, 0, 26, kStatusRouted, 26},
      {"suppression once present does not fall to 0", 50, 5, -10, kStatusReady, 1},
      {"none before, none after relief", 50, 0, -10, kStatusReady, 0},
      {"capped at 99", 90, 95, 50, kStatusRouted, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ResetBattlefield();
    const int u = AddTestUnit(5, 5, {.morale = c.morale});
    gUnit[u].suppression = static_cast<uint8_t>(c.before);
    Queue({kSteady, kSteady});
    AddSuppression(u, c.amount);
    EXPECT_EQ(+gUnit[u].status, c.status);
    EXPECT_EQ(+gUnit[u].suppression, c.after);
  }
}

TEST_F(SuppressionTest, HalvingDrawsAndExemptUnits) {
  const int u = AddTestUnit(5, 5, {.morale = 50});
  Queue({10});  // 10 < morale: the amount is halved
  AddSuppression(u, 20);
  EXPECT_EQ(+gUnit[u].suppression, 10);

  // A pinned unit taking 3 may take only 1 when it keeps its nerve; the
  // second test is drawn only when the first conditions hold.
  gUnit[u].suppression = 6;
  gUnit[u].status = kStatusPinned;
  Queue({kSteady, 40, 7});
  AddSuppression(u, 3);
  EXPECT_EQ(+gUnit[u].suppression, 7);
  EXPECT_EQ(QueuedRandomValues(), 1) << "two draws for a pinned unit";

  // A pinned foot unit goes to ground; a vehicle does not.
  gUnit[u].hexesMoved = 3;
  const int tank = AddTestUnit(6, 5, {.morale = 50, .vehicle = true});
  gUnit[tank].hexesMoved = 3;
  Queue({kSteady, kSteady, kSteady, kSteady});
  AddSuppression(u, 0);
  AddSuppression(tank, 8);
  EXPECT_EQ(+gUnit[u].hexesMoved, 0);
  EXPECT_EQ(+gUnit[tank].status, kStatusPinned);
  EXPECT_EQ(+gUnit[tank].hexesMoved, 3);

  const int plane = AddTestUnit(7, 5, {.unitClass = 44});
  AddSuppression(plane, 40);
  EXPECT_EQ(+gUnit[plane].suppression, 0) << "aircraft are never suppressed";
  gUnit[plane].suppression = 12;
  AddSuppression(plane, 40);
  EXPECT_EQ(+gUnit[plane].suppression, 1);

  const int charge = AddTestUnit(8, 5, {.unitClass = 134});
  const int late = AddTestUnit(9, 5);
  gUnit[late].reinforcementTurn = 4;
  const int wreck = AddTestUnit(10, 5);
  gUnit[wreck].status = kStatusAbandoned;
  Queue({});
  for (int row : {charge, late, wreck}) AddSuppression(row, 50);
  AddSuppression(-1, 50);
  AddSuppression(1000, 50);
  for (int row : {charge, late, wreck}) EXPECT_EQ(+gUnit[row].suppression, 0);
}

TEST_F(SuppressionTest, MoraleOffKeepsUnitsReady) {
  gPref[kPrefMorale] = 0;
  const int u = AddTestUnit(5, 5, {.morale = 50});
  gUnit[u].retreatMark = 223;
  for (int i = 0; i < 5; ++i) {
    Queue({kSteady});
    AddSuppression(u, 40);
  }
  EXPECT_EQ(+gUnit[u].suppression, 99);
  EXPECT_EQ(+gUnit[u].status, kStatusReady);
  EXPECT_EQ(+gUnit[u].retreatMark, 0);
}

TEST_F(SuppressionTest, PanicReachesFriendsNearby) {
  const int breaking = AddTestUnit(10, 10, {.morale = 50});
  const int near = AddTestUnit(11, 10, {.morale = 50, .experience = 50});
  const int far = AddTestUnit(20, 10, {.morale = 50, .experience = 50});
  const int enemy = AddTestUnit(10, 11, {.side = 1});
  // Each unit of the side draws its panic test (299 > 100 panics), then its
  // amount, then AddSuppression's own morale draw.
  Queue({299, 1, kSteady, 299, 0, kSteady, 299});
  SpreadPanic(breaking);
  EXPECT_EQ(+gUnit[breaking].suppression, 3) << "2 + 1 on its own hex";
  EXPECT_EQ(+gUnit[near].suppression, 2);
  EXPECT_EQ(+gUnit[far].suppression, 0) << "beyond 4 hexes of a foot unit";
  EXPECT_EQ(+gUnit[enemy].suppression, 0);
}

TEST_F(SuppressionTest, MenKilledByHit) {
  const int squad = AddTestUnit(5, 5, {.men = 9, .experience = 50});
  // hitPercent 250 against a stationary foot unit: one saving roll.
  Queue({0});
  gUnit[squad].hasFired = 0;
  int killed = MenKilledByHit(squad, 1, 0, 250);
  EXPECT_EQ(killed, 1) << "two certain casualties, one saved";
  EXPECT_EQ(QueuedRandomValues(), 0);

  // A loaded game may carry infantry toughness 0: no division by zero.
  gPref[kPrefInfantryTough0] = 0;
  SeedRandom(3);
  killed = MenKilledByHit(squad, 5, 20, 100);
  EXPECT_GE(killed, 0);
  EXPECT_LE(killed, gUnit[squad].men);
  EXPECT_EQ(MenKilledByHit(1000, 5, 20, 100), 0);
}

TEST_F(SuppressionTest, CasualtiesInHex) {
  const int squad = AddTestUnit(5, 5, {.men = 9});
  const int team = AddTestUnit(5, 5, {.men = 1});
  const int tank = AddTestUnit(5, 5, {.unitClass = 59, .men = 4, .vehicle = true});
  CasualtiesInHex(5, 5, 0);
  EXPECT_EQ(+gUnit[squad].men, 9) << "maximum 0 changes nothing";
  Queue({3, 3});
  CasualtiesInHex(5, 5, 3);
  EXPECT_EQ(+gUnit[squad].men, 6);
  EXPECT_EQ(+gUnit[squad].damage, 3);
  EXPECT_EQ(+gUnit[squad].casualties, 3);
  EXPECT_EQ(+gUnit[team].men, 1) << "never the last man";
  EXPECT_EQ(+gUnit[tank].men, 4) << "vehicles are not foot units";
  CasualtiesInHex(0, 5, 3);  // the border is off the playable map
}

}  // namespace
