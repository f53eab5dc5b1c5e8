/*
 * Creates units through CreateUnit() and compares their ratings, weapons, armour, smoke and
 * leaders with figures worked out by hand. A test with fixed draws takes a row from
 * AllocUnitSlot(), queues the draws and then creates the unit; the queue must follow the order in
 * which the rules ask for them. Creation also fills the type and weapon caches, the leader table
 * and the list of used names. Later tests spoil one of these, or pick a nation without a file, and
 * check the refusal, the rebuild of the caches and the relinking of leaders and formations. The
 * last one edits a created unit and reads its status text.
 */
#include "forces/unit_creation.h"

#include "forces/unit_status.h"
#include "forces_fixture.h"

namespace {

using UnitCreation = ForcesFixture;

// A main battle tank of the U.S. Army in 1980 with every draw fixed: the
// draws come in the order of the rules, each one used once.
TEST_F(UnitCreation, TankFromFixedDrawsFieldByField) {
  const int row = AllocUnitSlot(0);
  ASSERT_EQ(row, 0);
  // Each half is cut to a whole number by itself: 45 / 2 = 22 and 82 / 2 = 41, so rally is 22 + 41
  // + 5 - 1 = 67. In the same way 70 / 4 = 17 gives an infantry command of 17 + 10 - 4 = 23. A
  // rule that takes one draw more or fewer shifts those after it, so a change early in creation
  // can show up as a wrong leader rating.
  Queue({3, 7,       // experience: 75 - 3 + 7 (the 1980s band)
         9, 2,       // morale: 77 - 9 + 2
         1, 2,       // smoke: 2 + 3, no mission bonus
         50,         // radio roll (the head of a purchase has one anyway)
         7,          // leader name 7
         40, 5, 1,   // rally: (40 + 5) / 2 + (77 + 5) / 2 + 5 - 1
         10, 4,      // infantry command (75 - 5) / 4 + 10 - 4
         0, 9,       // artillery command 17 + 0 - 9
         19, 0,      // armour command 70 + 19 - 0
         0});        // rank: 3, then 2 on a 1
  EXPECT_EQ(CreateUnit(row, kMbtSlot, 0, true), 1);
  EXPECT_EQ(QueuedRandomValues(), 0) << "every fixed draw taken";

  const UnitRec& u = gUnit[row];
  EXPECT_STREQ(u.name, "M60A1 Patton Ta");
  EXPECT_EQ(+u.inPlay, 1);
  EXPECT_EQ(+u.nation, 12);
  EXPECT_EQ(+u.tagNation, 12);
  EXPECT_EQ(+u.oobSlot, kMbtSlot);
  EXPECT_EQ(+u.unitClass, 59);
  EXPECT_EQ(+u.experience, 79);
  EXPECT_EQ(+u.morale, 70);
  EXPECT_EQ(+u.status, 0);
  EXPECT_EQ(+u.computerLink, -1);
  EXPECT_EQ(+u.orderWord, -1);
  // The type and weapon fields hold cache rows, 0 and 1 because this is the first unit made;
  // weaponSlot below holds the numbers in the nation's file. The caches can be refilled from the
  // nation and slot, so both sets must stay in step.
  EXPECT_EQ(+u.typeRow, 0);
  EXPECT_EQ(+u.weapons[0], 0);
  EXPECT_EQ(+u.weapons[1], 1);
  EXPECT_EQ(+u.weapons[2], -1);
  EXPECT_EQ(+u.weapons[3], -1);
  EXPECT_EQ(+u.weaponNation[0], 12);
  EXPECT_EQ(+u.weaponSlot[0], kTankGun);
  EXPECT_EQ(+u.weaponSlot[1], kHmg);
  // A slot counts as active even without a weapon: slots 2 and 3 are -1 above and still have 1
  // here.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(+u.slotActive[i], 1) << i;
  // Rows are weapon slots and columns ammunition kinds; the two slots without a weapon must come
  // out with no rounds.
  const uint8_t rounds[4][4] = {{20, 30, 12, 9}, {50, 0, 0, 0}, {}, {}};
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < 4; ++k) EXPECT_EQ(+u.rounds[s][k], rounds[s][k]) << s << "," << k;
  EXPECT_EQ(+u.smokeRounds, 5);
  EXPECT_EQ(+u.radio, 1);
  EXPECT_EQ(+u.fireRange, 30);
  EXPECT_EQ(+u.men, 4);
  EXPECT_EQ(+u.speed, 10);
  EXPECT_EQ(+u.size, 5);
  EXPECT_EQ(+u.cost, 120);
  EXPECT_EQ(+u.icon, 1203);
  EXPECT_EQ(+u.winterIcon, 1204);
  EXPECT_EQ(+u.desertIcon, 0);
  EXPECT_EQ(+u.picture, 5012);
  EXPECT_EQ(+u.vision, 30);
  EXPECT_EQ(+u.fireControl, 12);
  EXPECT_EQ(+u.rateOfFire, 3);
  EXPECT_EQ(+u.stabiliser, 8);
  EXPECT_EQ(+u.rangeFinder, 6);
  EXPECT_EQ(+u.electronicWarfare, 1);
  EXPECT_EQ(+u.liftCapacity, 2);
  EXPECT_EQ(+u.loadCost, 9);
  EXPECT_EQ(+u.survivability, 4);
  EXPECT_EQ(+u.dischargers, 6);
  EXPECT_EQ(+u.unitSound, 21);
  EXPECT_EQ(+u.weaponSounds[0], 31);
  EXPECT_EQ(+u.weaponSounds[1], 32);
  EXPECT_EQ(+u.moveClass, 3);  // file's movement class 4 is tracked locomotion 3
  EXPECT_EQ(+u.vehicle, 1);
  EXPECT_EQ(+u.crewed, 1);
  EXPECT_EQ(+u.airborne, 0);
  EXPECT_EQ(+u.carriesInside, 1);  // lift 2 lies in 1..4
  EXPECT_EQ(+u.offMapType, 0);
  EXPECT_EQ(+u.offMap, 0);
  EXPECT_EQ(+u.supportFire, 0);
  EXPECT_EQ(+u.riverKit, 0);
  EXPECT_EQ(+u.core, 0);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(+u.slopes[i], 0);

  // The leader takes the same row number as its unit, so the two tables are indexed alike.
  ASSERT_EQ(+u.leader, row);
  const LeaderRec& l = gLeader[row];
  EXPECT_EQ(+l.inUse, 1);
  EXPECT_EQ(+l.unit, row);
  EXPECT_STREQ(l.name, "Name12-7");
  EXPECT_EQ(+l.nation, 12);
  EXPECT_EQ(+l.rank, 2);
  EXPECT_EQ(+l.rally, 67);
  EXPECT_EQ(+l.command[kCommandInfantry], 23);
  EXPECT_EQ(+l.command[kCommandArtillery], 8);
  EXPECT_EQ(+l.command[kCommandArmour], 89);
  // Names are marked by nation * 100 + number, here 1207, which belongs to the drawn name
  // "Name12-7".
  EXPECT_EQ(gNameUsed[12 * 100 + 7], 1);
}

// Seven armour values from the file fill nine locations, because hull side and turret side each
// count twice: HS 12 goes to locations 1 and 2, TS 30 to 5 and 6. Columns 0 to 2 of a location
// hold the steel value and column 3 the HEAT value, which falls back to steel where the file has
// 0.
TEST_F(UnitCreation, ArmourSpreadsOverTheNineLocations) {
  const int row = NewUnit(kMbtSlot);
  ASSERT_GE(row, 0);
  const UnitRec& u = gUnit[row];
  // steel HF HS HR TF TS TR Top = 40 12 5 55 30 10 3; HEAT 0 14 0 70 0 12 0.
  struct Expect {
    int location, steel, heat, era;
  };
  const Expect expect[] = {
      {0, 40, 40, 2},  // no HEAT value of its own: the steel counts
      {1, 12, 14, 0}, {2, 12, 14, 0}, {3, 5, 5, 0}, {4, 55, 70, 13},
      {5, 30, 30, 0}, {6, 30, 30, 0}, {7, 10, 12, 0}, {8, 3, 3, 0},
  };
  for (const Expect& e : expect) {
    for (int k = 0; k < 3; ++k) EXPECT_EQ(+u.armour[e.location][k], e.steel) << e.location;
    EXPECT_EQ(+u.armour[e.location][3], e.heat) << e.location;
    EXPECT_EQ(+u.era[e.location], e.era) << e.location;
  }
}

TEST_F(UnitCreation, SmokeRoundsByClass) {
  // An infantry squad heading its purchase: R1(3) + 2 -> 3..5, a later one
  // R1(2) + 1 -> 2..3; one more with a defending or delaying side.
  struct Case {
    const char* what;
    int slot, place, mission, draw, smoke;
  };
  const Case cases[] = {
      {"first squad, low draw", kSquadSlot, 0, 1, 0, 3},
      {"first squad, high draw", kSquadSlot, 0, 1, 2, 5},
      {"later squad", kSquadSlot, 1, 1, 1, 3},
      {"later squad, defence", kSquadSlot, 1, 3, 0, 3},
      {"ATGM carrier: never smoke", kTowCarrierSlot, 0, 1, 2, 0},
  };
  for (const Case& c : cases) {
    // Starts each case from a fresh fixture, so that row 0 is free again and no draws or units are
    // left from the case before.
    SetUp();
    gScenario.Mission[1] = static_cast<uint8_t>(c.mission);
    const int row = AllocUnitSlot(0);
    gUnit[row].place = static_cast<uint8_t>(c.place);
    // The first four draws settle experience and morale; the fifth is the smoke draw. R1(n) is the
    // draw plus one, so a first squad drawing 2 gets 3 + 2 = 5, and a later defending squad
    // drawing 0 gets 1 + 1 + 1 = 3.
    Queue({0, 0, 0, 0, c.draw});
    ASSERT_GE(CreateUnit(row, c.slot, 0, false), 0) << c.what;
    EXPECT_EQ(+gUnit[row].smokeRounds, c.smoke) << c.what;
  }
}

TEST_F(UnitCreation, RatingsClampInsteadOfWrapping) {
  gPref[kPrefCountryExp] = 0;
  struct Case {
    const char* what;
    int quality, expModifier, moraleModifier, slot, experience, morale;
  };
  // Quality 3 with a modifier of -20 gives -17, which an unsigned byte would turn into 239; it
  // must stop at 0. At the top 250 + 20 = 270 stops at 255 instead of becoming 14. Morale is
  // capped at 95 first, so the fort's 95 + 10 is cut to 95 and then gains 30, ending at 125.
  const Case cases[] = {
      {"poor troops with a poor formation stay poor", 3, -20, -20, kSquadSlot, 0, 0},
      {"elite troops stay elite", 250, 20, 0, kSquadSlot, 255, 95},
      {"fortifications gain 30 morale after the cap", 95, 0, 10, kFortSlot, 95, 125},
  };
  for (const Case& c : cases) {
    SetUp();
    // Set again after SetUp(), which prepares the fixture anew for each case. With this preference
    // at 0 the ratings start from the troop quality alone.
    gPref[kPrefCountryExp] = 0;
    gPref[kPrefTroopQuality0] = static_cast<int16_t>(c.quality);
    PurchaseExperienceModifier = static_cast<int8_t>(c.expModifier);
    PurchaseMoraleModifier = static_cast<int8_t>(c.moraleModifier);
    const int row = AllocUnitSlot(0);
    Queue({0, 0, 0, 0});
    ASSERT_GE(CreateUnit(row, c.slot, 0, false), 0) << c.what;
    EXPECT_EQ(+gUnit[row].experience, c.experience) << c.what;
    EXPECT_EQ(+gUnit[row].morale, c.morale) << c.what;
  }
}

TEST_F(UnitCreation, LeaderRanksAndCampaignCore) {
  // Core status is given while a campaign is on, so this must be set before the units are created.
  gCamp = 1;
  const int hq = NewUnit(kHqSlot);
  const int gun = NewUnit(kGunSlot);
  const int fort = NewUnit(kFortSlot);
  ASSERT_GE(fort, 0);
  EXPECT_EQ(+gLeader[gun].rank, 3) << "a gun's leader is an artillery leader";
  EXPECT_EQ(+gLeader[hq].rank, 2);
  // This test queues no draws of its own, so the rating is held to a floor and not to one value.
  EXPECT_GE(+gLeader[hq].command[kCommandArtillery], 15) << "an HQ leader knows the artillery";
  EXPECT_EQ(+gUnit[hq].core, 1);
  EXPECT_EQ(+gUnit[gun].core, 1);
  EXPECT_EQ(+gUnit[fort].core, 0) << "fortifications are never core";
}

TEST_F(UnitCreation, RefusedWhenTheTypeCannotBeHad) {
  // Every row of the type cache taken by other types.
  for (int r = 0; r < kUnitTypeRows; ++r) {
    // Keys 50000 and up belong to nation 50, so none matches the tank's 12020 and no row is free
    // to take it.
    UnitTypeTable[r].inUse = 1;
    UnitTypeTable[r].key = TypeKey(50, r);
  }
  const int row = AllocUnitSlot(0);
  EXPECT_EQ(CreateUnit(row, kMbtSlot, 0, true), -1);
  // A refused creation leaves the row out of play and without a leader, so it can be handed out
  // again and the row count stays at 0.
  EXPECT_EQ(+gUnit[row].inPlay, 0);
  EXPECT_EQ(+gUnit[row].leader, -1);
  EXPECT_EQ(+gUnitRowCount, 0);
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed.back(), "No room for more unit types: unit not created");

  // A nation whose file is missing gives no unit either, even with the
  // U.S. file still in the image.
  std::memset(UnitTypeTable, 0, sizeof UnitTypeTable);
  // The table was emptied just above, so the refusal that follows can only come from the missing
  // file and not from a full cache.
  ASSERT_TRUE(LoadOobFile(12));
  gScenario.Nation[1] = 7;
  const int other = AllocUnitSlot(1);
  EXPECT_EQ(CreateUnit(other, kMbtSlot, 1, true), -1);
  EXPECT_EQ(printed.back(), "Unable to read order of battle 7: unit not created");
  EXPECT_EQ(LoadedOobNation, 12);
}

// The slot number still names the removed weapon, so a rebuild that went by the slot alone would
// arm the tank with it again. For an edited unit in a scenario the -1 has to win.
TEST_F(UnitCreation, EditedScenarioUnitKeepsItsRemovedWeaponAfterARebuild) {
  const int row = NewUnit(kMbtSlot);
  gUnit[row].weapons[1] = -1;
  gUnit[row].edited = 1;
  gUnit[row].icon = 777;
  gScenario.IsScenario = 1;
  EXPECT_EQ(RebuildTypeCaches(false), 0);
  EXPECT_EQ(+gUnit[row].weapons[0], 0);
  EXPECT_EQ(+gUnit[row].weapons[1], -1);
  // The second weapon came with 50 rounds; they go with it.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(+gUnit[row].rounds[1][k], 0);
  EXPECT_EQ(+gUnit[row].icon, 777);
  // The type's own desert icon is 0, so the unit's edited icon 777 is used, not the type's 1203.
  EXPECT_EQ(+gUnit[row].desertIcon, 777) << "a missing desert icon takes the summer one";
}

// Repairs what a load can leave behind: a unit without a leader, formations of one side sharing a
// letter, and a reference unit that does not exist. What is already valid has to stay as it is.
TEST_F(UnitCreation, RelinkGivesLeadersAndLettersAfterALoad) {
  const int a = NewUnit(kSquadSlot);
  const int b = NewUnit(kSquadSlot);
  gUnit[b].leader = -1;
  gLeader[b] = {};
  // Three formations of side 0 loaded with the same letter, one of side 1.
  for (int f : {2, 5, 9}) {
    gForm[f].inUse = 1;
    gForm[f].side = 0;
    gForm[f].letterNumber = 1;
    // No unit in play has row 999, so the formation must be given the first unit of its side.
    gForm[f].referenceUnit = 999;
  }
  gForm[4] = {};
  gForm[4].inUse = 1;
  gForm[4].side = 0;
  gForm[4].letterNumber = 0;
  gForm[4].referenceUnit = static_cast<int16_t>(a);
  gForm[7].inUse = 1;
  gForm[7].side = 1;
  gForm[7].letterNumber = 1;
  RelinkLeadersAndFormations();
  EXPECT_EQ(+gUnit[b].leader, b);
  EXPECT_EQ(+gLeader[b].inUse, 1);
  EXPECT_EQ(+gLeader[b].rank, 3);
  EXPECT_EQ(+gForm[2].letterNumber, 1) << "the first holder keeps its letter";
  // Letters 0 and 1 are held by formations 4 and 2, so 2 is the lowest one free; formation 9 then
  // gets 3.
  EXPECT_EQ(+gForm[5].letterNumber, 2);
  EXPECT_EQ(+gForm[9].letterNumber, 3);
  EXPECT_EQ(+gForm[7].letterNumber, 1) << "the other side's letters are its own";
  EXPECT_EQ(+gForm[2].referenceUnit, FirstUnitOfSide(0));
  EXPECT_EQ(+gForm[4].referenceUnit, a);
}

TEST_F(UnitCreation, StatusTexts) {
  const int row = NewUnit(kMbtSlot);
  UnitRec& u = gUnit[row];
  struct Case {
    const char* what;
    int status, speed, dugIn, campaign, reinforce, moved;
    bool withSpeed;
    const char* text;
  };
  // One tank runs through all cases, so each row sets every field that the text depends on. No
  // speed left overrides the three hexes moved, and the speed in mph is added only when asked for.
  // The trailing space in "Reinforce 4 " is part of the text.
  const Case cases[] = {
      {"ready", 0, 10, 0, 0, 0, 0, true, "Ready"},
      {"a pinned vehicle is buttoned", 1, 10, 0, 0, 0, 0, true, "Buttoned"},
      {"no speed left", 0, 0, 0, 0, 0, 3, true, "Immobilised"},
      {"dug in, auxiliary before the first turn", 2, 10, 1, 1, 0, 0, true, "Retreating,Dug In [Aux]"},
      {"moving", 0, 10, 0, 0, 0, 3, true, "Ready, moving at 6 mph"},
      {"moving, speed not asked", 0, 10, 0, 0, 0, 3, false, "Ready"},
      {"still to arrive", 0, 10, 0, 0, 4, 0, true, "Reinforce 4 "},
  };
  for (const Case& c : cases) {
    u.status = static_cast<uint8_t>(c.status);
    u.speed = static_cast<uint8_t>(c.speed);
    u.dugIn = static_cast<uint8_t>(c.dugIn);
    u.campaignStatus = static_cast<uint8_t>(c.campaign);
    u.reinforcementTurn = static_cast<uint8_t>(c.reinforce);
    u.hexesMoved = static_cast<uint8_t>(c.moved);
    EXPECT_STREQ(UnitStatusText(row, c.withSpeed), c.text) << c.what;
  }
  EXPECT_EQ(+u.hexesMoved, 0) << "an immobilised unit has not moved";
}

}  // namespace
