// Plotted missions and indirect fire: the rounds of a bombardment, the
// arrival delay of a mission, the artillery-effect factor, the scatter a
// spotter gives, late and repeated missions at the landing pass, the weapon
// row bounds, minelet fields, the computer's objective hex and its early
// barrages.
#include <set>
#include <string>
#include <vector>

#include "../combat/fire_fixture.h"
#include "ai/tables.h"
#include "combat/submunitions.h"
#include "movement/artillery_impact.h"
#include "movement/indirect_fire.h"
#include "movement/obstacles.h"
#include "movement/plotted_missions.h"
#include "movement/formation_template.h"
#include "movement/offmap_fire.h"
#include "movement/support_fire.h"
#include "movement/tables.h"
#include "platform/gfx.h"
#include "core/hex_geometry.h"
#include "shell/screen.h"
#include "shell/text.h"

namespace {

struct SupportFire : FireFixture {
  // An off-map battery of side 0 with a long-range shell; its row.
  int Battery(int unitClass = 10, int rof = 6, int rounds = 40) {
    const int shell = AddWeapon({.name = "Shell", .weaponClass = 6, .warhead = 5, .heKill = 12, .range = 60});
    const int b = AddUnit(-1, -1, {.unitClass = unitClass, .men = 6, .experience = 70, .rof = rof, .weapon = shell,
                                   .rounds = {rounds, 0, 0, 0}});
    gUnit[b].offMap = 1;
    return b;
  }
  static void Plot(int unit, int order, int16_t column, int16_t row, int delay = 0) {
    UnitRec& u = gUnit[unit];
    u.orderWord = static_cast<int16_t>(order);
    u.missionColumn = static_cast<uint8_t>(column);
    u.missionRow = static_cast<uint8_t>(row);
    u.missionDelay = static_cast<uint8_t>(delay);
  }
};

TEST_F(SupportFire, RoundsPerBombardment) {
  struct Case {
    const char* name;
    int unitClass, rof, rounds;
  } cases[] = {
      {"mortar past 4 fires one more", 5, 5, 6},
      {"mortar of 4 fires its rate", 5, 4, 4},
      {"rocket launcher fires its rate", 31, 5, 5},
      {"light aircraft without a rate fires 9", 50, 0, 9},
      {"minelet artillery fires half, rounded up", 211, 6, 3},
      {"minelet artillery never fires more than 3", 211, 12, 3},
      {"minelet artillery fires at least 1", 211, 0, 1},
      {"minelet rockets fire 1", 210, 8, 1},
      {"field artillery fires its rate", 10, 7, 7},
  };
  for (const Case& c : cases) {
    const int u = AddUnit(3, 3, {.unitClass = c.unitClass, .rof = c.rof});
    EXPECT_EQ(RoundsPerBombardment(u), c.rounds) << c.name;
    gUnit[u].inPlay = 0;
  }
  EXPECT_EQ(RoundsPerBombardment(1000), 0);
  EXPECT_EQ(RoundsPerBombardment(-1), 0);
}

TEST_F(SupportFire, ArrivalDelays) {
  // An organic off-map battery of experience 70 spotted by a forward observer
  // of experience 80 whose formation's head has a leader rated 60.
  const int battery = Battery();
  gUnit[battery].formation = 1;
  const int observer = AddUnit(5, 5, {.unitClass = 63, .experience = 80});
  const int head = AddUnit(6, 6, {.unitClass = 55});
  gUnit[observer].formation = 2;
  gForm[2].inUse = 1;
  gForm[2].head = static_cast<int16_t>(head);
  gUnit[head].leader = 7;
  gLeader[7].command[1] = 60;
  gUnit[observer].missionColumn = 12;
  gUnit[observer].missionRow = 12;
  gScenario.Year = 85;
  EXPECT_EQ(MissionArrivalDelay(battery, observer, 0), 10) << "the 1985 battery";
  gForm[2].head = -1;
  EXPECT_EQ(MissionArrivalDelay(battery, observer, 0), 11) << "no head unit: its leader counts 0";
  gForm[2].head = static_cast<int16_t>(head);

  gPri[0][0] = {1, 1, 12, 12};
  gScenario.Year = 56;
  EXPECT_EQ(MissionArrivalDelay(battery, observer, 0), 6) << "registered in 1956";
  gScenario.Year = 95;
  EXPECT_EQ(MissionArrivalDelay(battery, observer, 0), 3) << "registered in 1995, a forward observer";
  const int squad = AddUnit(5, 6, {.unitClass = 68});
  gUnit[squad].missionColumn = 12;
  gUnit[squad].missionRow = 12;
  EXPECT_EQ(MissionArrivalDelay(battery, squad, 0), 4) << "registered in 1995, an infantry squad";

  // An on-map mortar re-tasked onto its own target in 1970.
  gPri[0][0] = {};
  gScenario.Year = 70;
  const int mortar = AddUnit(4, 4, {.unitClass = 5});
  gUnit[mortar].missionColumn = 12;
  gUnit[mortar].missionRow = 12;
  EXPECT_EQ(MissionArrivalDelay(mortar, observer, 1), 1);

  EXPECT_EQ(MissionArrivalDelay(1000, observer, 0), 0);
  EXPECT_EQ(MissionArrivalDelay(battery, -1, 0), 0);
  gUnit[observer].inPlay = 0;
  EXPECT_EQ(MissionArrivalDelay(battery, observer, 0), 0) << "a spotter not in play";
}

TEST_F(SupportFire, ArtilleryEffectCountsInWholeHundreds) {
  struct Case {
    int pref, factor;
  } cases[] = {{50, 0}, {99, 0}, {100, 1}, {150, 1}, {199, 1}, {200, 2}};
  for (const Case& c : cases) {
    gPref[kPrefArtilleryEffect] = static_cast<int16_t>(c.pref);
    EXPECT_EQ(ArtilleryEffectFactor(), c.factor) << c.pref;
  }
  // At 50 no round ever hits armour directly: the tank is only shaken.
  const int shell = AddWeapon({.name = "Shell", .weaponClass = 6, .warhead = 9, .pen = {30, 0, 0, 0}, .heKill = 20});
  const int battery = Battery();
  const int tank = AddUnit(10, 10, {.side = 1, .unitClass = 12, .men = 4, .vehicle = true, .frontArmour = 20});
  gPref[kPrefArtilleryEffect] = 50;
  for (int i = 0; i < 40; ++i) {
    ArtilleryImpact(battery, 10, 10, 20, shell, 9, 6, 0, 10, kAmmoHe);
    gUnit[tank].suppression = 0;
  }
  EXPECT_EQ(int(gUnit[tank].damage), 0);
  EXPECT_EQ(gUnit[tank].status, kStatusReady);
  // Nothing for a hex off the map or a bad weapon row.
  ArtilleryImpact(battery, -1, 10, 20, shell, 9, 6, 0, 10, kAmmoHe);
  ArtilleryImpact(battery, 10, 10, 20, 500, 9, 6, 0, 10, kAmmoHe);
  EXPECT_EQ(gUnit[tank].suppression, 0);
}

// An off-map battery spotted by a laser-designating observer with a range
// finder: level 0 on a hex that is not registered puts every first round on
// the hex; the same observer on a registered hex gives level 1, and first
// rounds stray.
TEST_F(SupportFire, LaserObserverFirstRounds) {
  const int battery = Battery();
  const int observer = AddUnit(15, 20, {.unitClass = 63, .experience = 90, .vision = 30});
  gUnit[observer].electronicWarfare = 15;
  gUnit[observer].rangeFinder = 20;
  auto strays = [&](bool registered) {
    gPri[0][0] = registered ? PriorityTargetRec{1, 1, 15, 12} : PriorityTargetRec{};
    int off = 0;
    for (int seed = 1; seed <= 40; ++seed) {
      SeedRandom(seed);
      Plot(battery, 1001, 15, 12);
      gUnit[battery].spotter = static_cast<int16_t>(observer);
      gUnit[battery].rangingCount = 0;
      RoundFired = 0;
      LastImpactHex = {-1, -1};
      IndirectFire(battery, 0, 15, 12);
      off += LastImpactHex.column != 15 || LastImpactHex.row != 12;
    }
    return off;
  };
  EXPECT_EQ(strays(false), 0);
  EXPECT_GT(strays(true), 0);
}

// The announcement of a round leaves its lines on the message pane; the
// lines a round prints at 16,12 come on a cleared pane, not over them. The
// pane is filled with colour 7 to stand for the announcement, and each line
// looks at the pane as it is printed.
std::vector<int> gPaneUnderLine;
void NotePaneUnderLine(const PaneRec*, int, int, const uint8_t*, const char* text) {
  const std::string t = text ? text : "";
  if (t.find("no spotter") != std::string::npos || t.find("no LOS") != std::string::npos ||
      t.find("BOMBING AREA") != std::string::npos)
    gPaneUnderLine.push_back(ReadPixel(PaneTable[kPaneMessage].pane, 500, 35));
}

TEST_F(SupportFire, ARoundsLinesAreNotPrintedOverTheAnnouncement) {
  gScreen = ScreenSizeRec{};
  CreateScreenSurfaces();
  DefinePane(kPaneMessage, 0, 438, 534, 480);
  TextState.hook = NotePaneUnderLine;
  gScenario.Visibility = 1;  // the spotter 13 hexes away sees nothing
  const int bomb = AddWeapon({.name = "Bomb", .weaponClass = 6, .warhead = 5, .heKill = 12, .range = 1});
  struct Case {
    const char* what;
    bool spotter, bomber;
  } cases[] = {
      {"no spotter", false, false},
      {"a spotter that does not see the hex", true, false},
      {"a level bomber over its area", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    int firer = -1;
    if (c.bomber) {
      firer = AddUnit(12, 12, {.unitClass = 62, .men = 1, .weapon = bomb, .rounds = {4, 0, 0, 0}});
      Plot(firer, 1001, 15, 12);
    } else {
      firer = Battery();
      Plot(firer, 1001, 15, 12);
      if (c.spotter) gUnit[firer].spotter = static_cast<int16_t>(AddUnit(2, 2, {.unitClass = 63, .vision = 1}));
    }
    gPaneUnderLine.clear();
    FillPane(PaneTable[kPaneMessage].pane, 7);
    RoundFired = 0;
    IndirectFire(firer, 0, 15, 12);
    ASSERT_FALSE(gPaneUnderLine.empty());
    EXPECT_EQ(gPaneUnderLine.front(), 0);
    gUnit[firer].inPlay = 0;
  }
  TextState.hook = Capture;
  FreeScreenSurfaces();
}

TEST_F(SupportFire, WeaponRowsBeyondTheCacheFireNothing) {
  const int battery = Battery();
  Plot(battery, 1001, 15, 12);
  gUnit[battery].weapons[0] = 500;
  LastImpactHex = {-1, -1};
  IndirectFire(battery, 0, 15, 12);
  EXPECT_EQ(LastImpactHex.column, -1);
  EXPECT_EQ(gUnit[battery].rounds[0][kAmmoHe], 40);
  EXPECT_EQ(IndirectFireFlag, 0);
  // A mission hex off the map fires nothing either.
  gUnit[battery].weapons[0] = 1;
  IndirectFire(battery, 0, 255, 12);
  EXPECT_EQ(LastImpactHex.column, -1);
}

TEST_F(SupportFire, LateMissionsLoseRoundsAndRepeatedSmokeIsCancelled) {
  gPref[kPrefFastArt] = 1;
  gPref[kPrefAnimation] = 0;
  gPref[kPrefDelay] = 7;
  // Experienced crews: the turn's rate of fire lets them fire all six.
  const int onTime = Battery(10, 6);
  const int late = Battery(10, 6);
  gUnit[onTime].experience = gUnit[late].experience = 100;
  Plot(onTime, 1001, 15, 12, 0);
  Plot(late, 1001, 20, 12, 2);
  const int smoke = Battery(10, 6);
  Plot(smoke, 1002, 10, 12, 0);
  gUnit[smoke].smokeRounds = 5;
  gUnit[smoke].rangingCount = 5;
  const int far = Battery(10, 6);
  Plot(far, 1001, 255, 12, 0);
  const int waiting = Battery(10, 6);
  Plot(waiting, 1001, 12, 12, 6);
  const uint8_t updates = ScreenUpdatesOn;
  LandPlottedMissions(0);
  EXPECT_EQ(40 - gUnit[onTime].rounds[0][kAmmoHe], 6);
  EXPECT_EQ(40 - gUnit[late].rounds[0][kAmmoHe], 4) << "two sixths late";
  EXPECT_EQ(int(gUnit[smoke].orderWord), -1) << "smoke fired more than four times in a row";
  EXPECT_EQ(int(gUnit[far].orderWord), -1) << "mission hex beyond the map";
  EXPECT_EQ(int(gUnit[waiting].orderWord), 1001) << "a mission still six sixths away waits";
  EXPECT_EQ(gUnit[waiting].rounds[0][kAmmoHe], 40);
  EXPECT_EQ(gPref[kPrefDelay], 7);
  EXPECT_EQ(ScreenUpdatesOn, updates);
}

// A turn played unseen (screen updates off, as the computer battles' checks
// play it) stays unseen after a fast barrage.
TEST_F(SupportFire, AFastBarrageGivesTheScreenBackAsItFoundIt) {
  gPref[kPrefFastArt] = 1;
  gPref[kPrefAnimation] = 0;
  const int battery = Battery(10, 6);
  gUnit[battery].experience = 100;
  Plot(battery, 1001, 15, 12, 0);
  UsePresenter(QuietPresenter());
  LandPlottedMissions(0);
  EXPECT_LT(gUnit[battery].rounds[0][kAmmoHe], 40) << "the barrage was fired";
  EXPECT_EQ(ScreenUpdatesOn, 0);
  UsePresenter(ScreenPresenter());
}

TEST_F(SupportFire, MineletFields) {
  ActiveSide = 1;
  SeedRandom(3);
  for (int i = 0; i < 3; ++i) LayMineletField(10, 10);
  int marker = -1;
  for (int r = kFirstObstacleRow; r <= kLastObstacleRow; ++r)
    if (gLoc[r].column == 10 && gLoc[r].row == 10) marker = r;
  ASSERT_GE(marker, 0);
  EXPECT_GE(int(gLoc[marker].direction2), 12);
  EXPECT_LE(int(gLoc[marker].direction2), 30);
  EXPECT_EQ(gMine[10][10], 1);
  EXPECT_EQ(gMineDetect[10][10], 1);
  EXPECT_EQ(int(gLoc[marker].ownerSide), 1);
  EXPECT_EQ(gLoc[marker].hidden, 0);
  // The frame follows the strength: 0 below 20, 1 for 20..29, 2 at 30.
  struct Case {
    int16_t before;
    int32_t draw;
    int frame;
  } cases[] = {{0, 0, 0}, {9, 6, 0}, {12, 4, 1}, {20, 5, 1}, {25, 6, 2}, {30, 0, 2}};
  for (const Case& c : cases) {
    gLoc[marker].direction2 = c.before;
    Queue({c.draw});
    LayMineletField(10, 10);
    EXPECT_EQ(int(gLoc[marker].picture1), kMineletPicture + c.frame) << c.before << " + " << c.draw;
  }
  gWire[12][12] = 1;
  LayMineletField(12, 12);
  EXPECT_EQ(gMine[12][12], 0) << "wire takes no minelets";
  // Every marker in use elsewhere: nothing is laid.
  for (int r = kFirstObstacleRow; r <= kLastObstacleRow; ++r)
    if (r != marker) gLoc[r].column = gLoc[r].row = 2;
  LayMineletField(14, 14);
  EXPECT_EQ(gMine[14][14], 0);
}

TEST_F(SupportFire, HexOpenness) {
  struct Case {
    uint32_t flags;
    int score;
  } cases[] = {
      {0, 0},
      {kHexTrees, -100},
      {kHexField | kHexSecondaryRoad, 150},
      {kHexPavedRoad | kHexStoneBridge, 0},
      {kHexWater, -200},
      {kHexWater | kHexStoneBridge, -100},
      {kHexRough | kHexStream | kHexSwamp, -150},
      {kHexStoneBuilding | kHexWoodenBuilding, -20},
  };
  for (const Case& c : cases) {
    HexAt(5, 5)->flags = c.flags;
    EXPECT_EQ(HexOpenness(5, 5), c.score) << std::hex << c.flags;
  }
}

TEST_F(SupportFire, ObjectiveHex) {
  // Plain ground scores 0 everywhere: no hex reaches 50 and the objective is
  // the middle of the map.
  PickObjectiveHex(0);
  EXPECT_EQ(AiObjectiveHex[0].column, 15);
  EXPECT_EQ(AiObjectiveHex[0].row, 15);

  // Fields everywhere on a larger map; victory hexes parked at 222, 222 by
  // the scenario editor hold none, so the side heads for 0.85 of the width
  // near the middle row.
  ResetBattlefield(60, 60);
  for (int c = 0; c < 60; ++c)
    for (int r = 0; r < 60; ++r) HexAt(c, r)->flags = kHexField;
  for (int i = 0; i < 21; ++i) {
    gScenario.VictoryHexColumn[i] = gScenario.VictoryHexRow[i] = 222;
    gScenario.VictoryHexOwner[i] = 1;
  }
  for (int seed = 1; seed <= 12; ++seed) {
    SeedRandom(seed);
    PickObjectiveHex(0);
    EXPECT_EQ(AiObjectiveHex[0].column, 45) << seed;
    EXPECT_LT(AiObjectiveHex[0].row, 40) << seed;
  }
  // An enemy tank costing 100 two hexes from the best hex pushes it away.
  SeedRandom(1);
  PickObjectiveHex(0);
  const AiHexRec first = AiObjectiveHex[0];
  const int tank = AddTestUnit(first.column, static_cast<int16_t>(first.row + 2), {.side = 1, .unitClass = 1});
  gUnit[tank].cost = 100;
  SeedRandom(1);
  PickObjectiveHex(0);
  EXPECT_GE(HexDistance(AiObjectiveHex[0].column, AiObjectiveHex[0].row, first.column, first.row + 2), 5);
}

TEST_F(SupportFire, EarlyAssaultBarrages) {
  ResetBattlefield(40, 40);
  gScenario.Mission[0] = kMissionAssault;
  gScenario.CurrentTurn = 3;
  const int gun = Battery();
  // The smoke goes to a battery of the side that may take it: smoke rounds,
  // a formation under the computer and the reach of the far-off map edge.
  gUnit[gun].smokeRounds = 10;
  gFormCon[gUnit[gun].formation] = 1;
  WeaponTable[gUnit[gun].weapons[0]].range = 120;
  std::set<int> smoked;
  for (int seed = 1; seed <= 60; ++seed) {
    SeedRandom(seed);
    gUnit[gun].orderWord = -1;
    ChooseComputerBarrageHex(gun);
    if (gUnit[gun].orderWord == 1002) smoked.insert(gUnit[gun].missionColumn);
  }
  ASSERT_FALSE(smoked.empty());
  EXPECT_GE(*smoked.begin(), 21);
  EXPECT_LE(*smoked.rbegin(), 24);
  // A defending side never gets these barrages.
  gScenario.Mission[0] = kMissionDefend;
  for (int seed = 1; seed <= 20; ++seed) {
    SeedRandom(seed);
    gUnit[gun].orderWord = -1;
    ChooseComputerBarrageHex(gun);
    EXPECT_EQ(int(gUnit[gun].orderWord), -1);
  }
}

TEST_F(SupportFire, BattleStartBombardmentNeedsASpotterAndAnEnemy) {
  PlayerControl = kControlSide0Computer;
  const int gun = Battery();
  gLoc[gun].ownerSide = 0;
  AssignComputerBombard(0);
  EXPECT_EQ(int(gUnit[gun].orderWord), -1) << "no formation has a commander on the map";
  // A commander on the map, but formation 21 (the first one looked at) is
  // not in use: the search finds the next.
  const int hq = AddUnit(4, 10, {.unitClass = 55});
  gForm[30].inUse = 1;
  gForm[30].side = 0;
  gForm[30].commander = static_cast<int16_t>(hq);
  AssignComputerBombard(0);
  EXPECT_EQ(int(gUnit[gun].orderWord), -1) << "no enemy on the map";
  AddUnit(25, 15, {.side = 1});
  AssignComputerBombard(0);
  EXPECT_EQ(int(gUnit[gun].orderWord), 1001);
  EXPECT_EQ(int(gUnit[gun].spotter), hq);
  EXPECT_GE(gUnit[gun].missionColumn, 3);
  EXPECT_LE(gUnit[gun].missionColumn, 27);
  // A formation without an order-of-battle slot is a platoon.
  gForm[30].oobSlot = 0;
  EXPECT_EQ(FormationTemplateKind(30), 1);
  EXPECT_EQ(FormationTemplateKind(400), 1);
}

}  // namespace
