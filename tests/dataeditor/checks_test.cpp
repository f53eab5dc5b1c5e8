/*
 * Feeds small hand-made unit, formation and weapon tables to the data editor's checks and compares
 * the report lines they return. The common set-up fills the shared tables with records that break
 * a rule or just avoid breaking it; a test then runs a check and looks for one whole line, or
 * counts the lines that hold a fragment. Expected lines combine record numbers, names, classes and
 * dates, so a change to a common record can reach several tests. Tests that need other conditions
 * empty some of those records first and then build their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dataeditor/formation_checks.h"
#include "dataeditor/unit_checks.h"
#include "editor_fixture.h"

namespace {

// A small file of nation 12 with one fault of each kind the checks look
// for; each test names the lines it expects.
struct ChecksTest : EditorTest {
  // The base SetUp has to run first, since the records below are laid over the state it prepares.
  // A small member number names a unit, while 1025 names formation 25, the number less 1000. The
  // optional last argument of NamedFormation is the nation, which makes formation 27 (nation 7) a
  // stranger in a file of nation 12.
  void SetUp() override {
    EditorTest::SetUp();
    NamedUnit(1, "Jet", 44);
    NamedUnit(2, "Tank", 11);
    NamedUnit(3, "Gunship", 214);
    OobUnitRec& x3 = NamedUnit(10, "Radio X3", 30);
    x3.radio = 53;
    x3.firstYear = 60;
    NamedFormation(20, "Mixed", 1, {1, 2});
    NamedFormation(21, "Mixed air", 1, {1, 2}).buyPage = 5;
    NamedFormation(22, "Air only", 1, {1, 3});
    NamedFormation(23, "Slot one", 2, {1005});
    NamedFormation(24, "Links", 2, {2, 50, 1000, 2500, 1025});
    NamedFormation(25, "Empty sub", 0, {0, 0});
    NamedFormation(26, "Holds subs", 2, {1, 1027});
    NamedFormation(27, "Has a sub", 1, {2, 1025}, 7);
    NamedFormation(28, "X3 user", 1, {10}).firstYear = 55;
  }
  // Compares whole lines, trailing blanks included, so a changed space in a report fails the test.
  static bool Has(const CheckLines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // Counts lines that hold the part, not its occurrences. A result of 0 is how the tests show that
  // a check stayed silent.
  static int Containing(const CheckLines& lines, const std::string& part) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }
};

TEST_F(ChecksTest, BrokenLinksAreReportedWithoutLookingPastTheTables) {
  const CheckLines lines = RunBrokenLinkSearch("today");
  EXPECT_EQ(lines.front(), "Started at today");
  EXPECT_EQ(lines.back(), "Run completed");
  const char* mixed = " - Formation contains mixed air and ground units, but is NOT type 5 purchase screen";
  // Units 1 (class 44) and 2 (class 11) share formation 20, which makes it mixed. Formation 22
  // pairs class 44 with class 214; both count as air, so it must not be reported.
  EXPECT_TRUE(Has(lines, std::string("Formation 20 - Mixed") + mixed));
  EXPECT_FALSE(Has(lines, std::string("Formation 21 - Mixed air") + mixed)) << "buy page 5";
  EXPECT_FALSE(Has(lines, std::string("Formation 22 - Air only") + mixed));
  EXPECT_TRUE(Has(lines, "Formation 23 - Slot one - Formation in slot 1 or unit>1005"));
  // A formation number in slot 1 gets its own message above, and the ordinary link messages for
  // that slot are then left out.
  EXPECT_EQ(Containing(lines, "Formation 23 - Slot one - Slot 1"), 0);
  EXPECT_TRUE(Has(lines, "Formation 24 - Links - Slot 2 Points to a non-existing unit 50"));
  // 1000 less 1000 gives formation 0, and 2500 gives formation 1500. Both are reported from the
  // number alone, and the nationality test must not follow for a formation that does not exist,
  // which the count of 0 for slot 3 shows.
  EXPECT_TRUE(Has(lines, "Formation 24 - Links - Slot 3 Points to a non-existing formation 0"));
  EXPECT_TRUE(Has(lines, "Formation 24 - Links - Slot 4 Points to a non-existing formation 1500"));
  EXPECT_EQ(Containing(lines, "Formation 24 - Links - Slot 3 Points to a sub formation not of"), 0);
  // Formation 25 has empty members only: no ground unit for the mixed test.
  EXPECT_EQ(Containing(lines, "Formation 24 - Links - Formation contains mixed"), 0);
  // One slot can earn two findings: 1027 leads to formation 27, which holds formation 25 and also
  // belongs to nation 7. The nation is reported once more under formation 27 itself.
  EXPECT_TRUE(Has(lines, "Formation 26 - Holds subs - Slot 2 points to sub formation 27 Has a sub which itself "
                         "contains formations - ILLEGAL!"));
  EXPECT_TRUE(Has(lines, "Formation 26 - Holds subs - Slot 2 Points to a sub formation not of the parent nationality "
                         "27 Has a sub  (is nation 7)"));
  EXPECT_TRUE(Has(lines, "Formation 27 - Has a sub - Formation is not of this nationality ( is 7 )"));
}

TEST_F(ChecksTest, FindersListAndExplain) {
  const CheckLines classes = FindFormationsUsingClass(30);
  EXPECT_EQ(classes.front(), "028  X3 user - Available: 01/55-12/100 *X3 CODE*");
  EXPECT_EQ(classes.back(), "1 formations found using UC 30");

  const CheckLines units = TemplateUnitLines();
  // These lists hold one line per record and start at record 1, so index 9 is record 010. An empty
  // slot keeps its line, as 005 does, because the index must go on matching the number.
  EXPECT_EQ(units[9], "010 - Radio X3 - Template Unit  (X3!)");
  EXPECT_EQ(units[4], "005 - ");
  // Unit 2 stands in formations 20, 21, 24 and 27, so the last line names 27. Unit 5 has no name
  // and gives no result at all instead of an empty list.
  EXPECT_EQ(ShowTemplateUnitUse(2)->back(), "Used in Formation 27 Has a sub");
  EXPECT_FALSE(ShowTemplateUnitUse(5));

  const CheckLines platoons = PlatoonLines();
  EXPECT_EQ(platoons[24], "025 - Empty sub");
  EXPECT_EQ(platoons[26], "027 - Has a sub - nation is 7!");
  // Formation 23 is of type 2 and so no platoon. Its line stays as a marker to keep the numbering,
  // and ShowPlatoonUse refuses that line.
  EXPECT_EQ(platoons[22], "023 - *INVALID*");
  EXPECT_FALSE(ShowPlatoonUse(23, platoons[22]));
  EXPECT_EQ(ShowPlatoonUse(25, platoons[24])->back(), "Used in Formation 27 Has a sub of type 1 - Platoon");

  const CheckLines companies = CompanyLines();
  EXPECT_EQ(companies[23], "024 - Links - Company");
  // Member slot n is at index n, as index 0 is not a member line. Number 1000 is shown here as a
  // unit, although the link search calls it formation 0; 2500 and 1025 are shown as formations
  // 1500 and 25.
  const CheckLines members = *ShowCompanyMembers(24, companies[23]);
  EXPECT_EQ(members[1], "Template Unit 2 Tank (class 11 Class 11)");
  EXPECT_EQ(members[2], "Template Unit 50 BROKEN LINK! (class 0 Class 0) Wrong Country! (0)");
  EXPECT_EQ(members[3], "Template Unit 1000 BROKEN LINK!");
  EXPECT_EQ(members[4], "Formation 1500 BROKEN LINK!");
  EXPECT_EQ(members[5], "Formation 25 Empty sub (Section)");

  const CheckLines x3 = RunX3DatesCheck();
  EXPECT_TRUE(Has(x3, "Formation 28 X3 user Slot 1 Radio X3"));
  EXPECT_TRUE(Has(x3, " ==>  -- Unit start year (60) > formation start year (55) "));

  // "Find UC" with a text found only on the selected line leaves it there.
  const std::vector<std::string> list = {"00 - Alpha", "01 - Beta", "02 - Gamma", "03 - beta two"};
  EXPECT_EQ(SelectNextMatch("BETA", list, 1), 3);
  EXPECT_EQ(SelectNextMatch("BETA", list, 3), 1);
  EXPECT_EQ(SelectNextMatch("gamma", list, 2), 2);
  EXPECT_EQ(SelectNextMatch("alpha", list, -1), 0);
}

TEST_F(ChecksTest, FormationDatesPlatoonsInPlatoonsAndTheGapPass) {
  // Only the formations are emptied. The units of the common set-up stay, as the tank (unit 2) and
  // the X3 unit 10 are needed below.
  for (int f = 20; f <= 28; ++f) Formation(f) = {};
  NamedFormation(30, "Early", 1, {2}).firstYear = 45;
  Formation(30).firstMonth = 6;
  NamedFormation(31, "X3 only", 1, {10}).firstYear = 60;
  NamedFormation(32, "Company", 2, {2, 1033, 1034});
  NamedFormation(33, "Late platoon", 1, {2}).firstYear = 60;
  NamedFormation(34, "Inner company", 2, {2});
  NamedFormation(35, "Section", 0, {2, 1033});
  std::vector<std::string> progress;
  const CheckLines lines = RunFormationDateCheck([&](const std::string& s) { progress.push_back(s); });
  // The start year is raised to 49, the month stays: the tank from 1/50
  // leaves month 6 of 1949 uncovered.
  EXPECT_TRUE(Has(lines, "Formation 30  Early - Slot 1 Class 11 not available at date 6\\1949"));
  EXPECT_EQ(Containing(lines, "Formation 30  Early - Slot 1"), 1) << "a formation stops at its first gap";
  EXPECT_TRUE(Has(lines, "WARNING  Formation 31 - Units ignored due to X3 radiocode"));
  // Unit 10 is the one unit of class 30, and its radio code takes it out of the date test. Nothing
  // is left to cover the class, so the gap is found at the formation's very start, 1/1960.
  EXPECT_EQ(Containing(lines, "Formation 31  X3 only - Slot 1 Class 30 not available at date 1\\1960"), 1);
  // Slots 2 and 3 hold 1033 and 1034, formations 33 and 34. The first fails on its start year of
  // 60, the second because it is of type 2 like its holder.
  EXPECT_TRUE(Has(lines, "32 - Company -  Sub Formation Slot 2 => 33 Late platoon Starts after Company Start Date"));
  EXPECT_TRUE(Has(lines, "Checking 32 == Company Sub Formation Slot 3 => 34 Inner company is a COMPANY inside a "
                         "COMPANY type formation!"));
  EXPECT_EQ(lines.end()[-2], "============ run complete =========");
  EXPECT_FALSE(progress.empty());
  EXPECT_EQ(progress.front(), "Checking 30 == Early");

  const CheckLines platoons = RunPlatoonInPlatoonCheck(nullptr);
  // Formation 35 is of type 0 and is still treated as a platoon, so the 1033 in its second slot is
  // an error. The check also takes a null progress callback.
  EXPECT_TRUE(Has(platoons, "Checking 35 == Section is a platoon"));
  EXPECT_TRUE(Has(platoons, "  ERROR -  Slot 2 contains a platoon (1033)"));
  EXPECT_EQ(Containing(platoons, "Checking 33"), 0) << "a type 1 formation holding one is not reported";
}

TEST_F(ChecksTest, OrphanClassesAndTheirWeeks) {
  for (int f = 20; f <= 28; ++f) Formation(f) = {};
  // Units 1, 3 and 10 go as well, so that each class left in the table belongs to a unit this test
  // sets up.
  Unit(1) = Unit(3) = Unit(10) = {};
  NamedUnit(2, "Tank", 11).lastYear = 70;
  NamedUnit(4, "Lonely", 40);
  NamedUnit(5, "Slot ten", 41);
  NamedFormation(30, "Tanks", 1, {2}).lastYear = 60;
  Formation(30).lastMonth = 1;
  // Nine empty slots push unit 5 into the tenth. A scan that stopped earlier would call class 41
  // orphaned.
  NamedFormation(31, "Late member", 1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5});
  const CheckLines lines = FindOrphanClasses(nullptr);
  EXPECT_TRUE(Has(lines, "004 - Lonely (040 - Class 40)  - ORPHANED -"));
  EXPECT_EQ(Containing(lines, "005 - Slot ten (041 - Class 41)  - ORPHANED -"), 0) << "member slot 10 covers";
  // The tank lasts until year 70 but its only formation ends in 1/60, so that month is the date
  // reported.
  EXPECT_TRUE(Has(lines, "002 - Tank (011 - Class 11)  - has no corresponding formation at - 1/60"));
  EXPECT_EQ(Containing(lines, "005 - Slot ten"), 0);
  EXPECT_EQ(lines.back(), "**** Run Complete ****");
}

TEST_F(ChecksTest, BadAmmoAndWeaponUsers) {
  Weapon(4).name = "No AP";
  Weapon(4).heKill = 5;
  OobUnitRec& u = NamedUnit(6, "Carrier", 20);
  u.weapons = {4, 0, 4, 0};
  // Rounds lie in pairs for each weapon slot, HE first and AP second. Slot 1 has 1 HE and 2 AP,
  // while slot 2 has 3 AP and no weapon. Weapon 4 has only an HE kill value, so its AP and sabot
  // rounds are bad and its HE rounds are not.
  u.rounds = {1, 2, 0, 3, 0, 0, 0, 0};
  u.sabotRounds = 1;
  NamedUnit(7, "Weasel", 214).weapons[0] = 4;
  Unit(7).rounds[1] = 2;
  const CheckLines lines = FindBadAmmo();
  EXPECT_TRUE(Has(lines, "Unit 6  Carrier weapon slot 1 - No AP - bad Sabot ammo "));
  EXPECT_TRUE(Has(lines, "Unit 6  Carrier weapon slot 1 - No AP - bad AP ammo "));
  EXPECT_TRUE(Has(lines, "Unit 6  Carrier weapon slot 2 - Ammo Issued to null weapon slot"));
  EXPECT_EQ(Containing(lines, "Unit 6  Carrier weapon slot 1 - No AP - bad HE ammo"), 0);
  EXPECT_EQ(Containing(lines, "Unit 7"), 0) << "class 214 fires AP rounds through any weapon";

  const CheckLines users = *FindWeaponUsers(4);
  EXPECT_EQ(users[0], "users of weapon ID 4 No AP:");
  EXPECT_EQ(users[1], "006 - Carrier - uClass 020 :  slot 1 - Available 01/050 to 12/100");
  // The four lines are the heading, unit 6 for slots 1 and 3, and unit 7 for slot 1.
  EXPECT_EQ(users.size(), 4u) << "a unit carrying it twice is listed twice";
  EXPECT_EQ(WeaponClassLines()[10], "011 - off-map Aircraft Weapon - Mg, Cannon, Bombs, Rockets");
  EXPECT_EQ(FindForeignUnits().size(), 1u);
}

TEST_F(ChecksTest, DeletingUnusedWeaponsKeepsEveryCarriedOneAndRewritesTheBomb) {
  Weapon(5).name = "Nobody";
  Weapon(5).weaponClass = 3;
  Weapon(6).name = "Nameless carrier";
  Weapon(6).weaponClass = 3;
  Unit(999).weapons[2] = 6;  // a slot without a name still carries it
  Weapon(7).name = "Class 0 carried";
  Unit(2).weapons[1] = 7;
  Weapon(8).name = "Class 0 unused";
  Weapon(198).name = "Old bomb";
  Weapon(249).name = "Last";
  const CheckLines list = ListSpareWeapons(nullptr);
  // A named weapon counts as unused when no unit slot holds its number, even with weapon class 0.
  // Weapons 198 and 249 are carried by nobody either, yet they are left off the list.
  EXPECT_TRUE(Has(list, "005 - Nobody - UNUSED "));
  EXPECT_TRUE(Has(list, "008 - Class 0 unused - UNUSED "));
  EXPECT_EQ(Containing(list, "Nameless carrier"), 0);
  EXPECT_EQ(Containing(list, "Class 0 carried"), 0);
  EXPECT_EQ(Containing(list, "Old bomb"), 0);
  EXPECT_EQ(Containing(list, "Last"), 0);

  CheckLines deleted = DeleteSpareWeapons();
  EXPECT_TRUE(Has(deleted, "005 - Nobody - UNUSED - DELETED"));
  EXPECT_EQ(Weapon(5).name, "");
  EXPECT_EQ(Weapon(5).weaponClass, 0);
  EXPECT_EQ(Weapon(6).name, "Nameless carrier");
  EXPECT_EQ(Weapon(7).name, "Class 0 carried");
  EXPECT_EQ(Weapon(249).name, "Last");
  const OobWeaponRec bomb = StandardBomb();
  EXPECT_EQ(Weapon(198).name, "1000lb Bomb");
  EXPECT_EQ(Weapon(198).heKill, 96);
  EXPECT_EQ(Weapon(198).warhead, bomb.warhead);

  Weapon(198).name = "Changed again";
  deleted = DeleteSpareWeapons();
  // The bomb in slot 198 is written on each run, even when no weapon is deleted, so its changed
  // name is put back.
  EXPECT_EQ(Containing(deleted, "DELETED"), 0) << "nothing is left to delete the second time";
  EXPECT_EQ(Weapon(198).name, "1000lb Bomb");
}

}  // namespace
