/*
 * Drives the weapon, unit and formation pages through their functions: a record is shown as a page
 * of texts, the test types into those texts, and a save or commit either writes them to the global
 * tables or refuses. Around that path it checks the rules that look at the texts first, namely
 * weapon against unit class, formation slots against formation type, and the marks shown while
 * typing. Most tests set up their records in the tables before showing a page, since the page is
 * filled from them. The icon bitmap test stands apart and works on a small image in memory.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dataeditor/formation_page.h"
#include "dataeditor/record_commands.h"
#include "dataeditor/unit_indicators.h"
#include "dataeditor/unit_page.h"
#include "dataeditor/weapon_page.h"
#include "editor_fixture.h"

namespace {

using PagesTest = EditorTest;

// Every field of a table reaches its own record field both ways: a 1 typed
// into field i alone shows as 1 in field i alone after the store.
template <typename Rec, size_t N>
void ExpectFieldsWired(const std::array<PageField<Rec>, N>& fields) {
  // Field 0 is the name, a text rather than a number, so it gets a fixed "x" and the comparison
  // starts at 1.
  for (size_t i = 1; i < N; ++i) {
    std::array<std::string, N> texts;
    for (std::string& t : texts) t = "0";
    texts[0] = "x";
    // The typed value has to survive the clamp and still differ from what a typed 0 turns into.
    // With a low bound above 1 it is therefore one more than the bound.
    texts[i] = fields[i].low > 1 ? std::to_string(fields[i].low + 1) : "1";
    std::string error;
    std::optional<Rec> rec = ParseFields(fields, texts, Rec{}, &error);
    ASSERT_TRUE(rec) << fields[i].control;
    std::array<std::string, N> shown;
    ShowFields(fields, *rec, &shown);
    for (size_t j = 1; j < N; ++j) {
      // The other fields were typed as "0", which the parse lifts to their low bound. A month,
      // with low bound 1, shows "1", while a signed field with low bound -25 keeps "0"; hence the
      // larger of the bound and 0.
      const std::string want = j == i ? texts[i] : std::to_string(std::max<int32_t>(fields[j].low, 0));
      EXPECT_EQ(shown[j], want) << fields[i].control << " then " << fields[j].control;
    }
  }
}

TEST_F(PagesTest, EveryFieldOfEachPageReachesItsOwnRecordField) {
  ExpectFieldsWired(WeaponPageFields);
  ExpectFieldsWired(UnitPageFields);
  ExpectFieldsWired(FormationPageFields);
  // The named fields the rules read are the edits the forms show them in.
  EXPECT_STREQ(UnitPageFields[kUnitNation].control, "UnitNationEdit");
  EXPECT_STREQ(UnitPageFields[kUnitEw].control, "UnitEWEdit");
  EXPECT_STREQ(UnitPageFields[kUnitDesertIcon].control, "UnitDesertIconEdit");
  EXPECT_STREQ(FormationPageFields[kFormMorale].control, "FormMoraleModEdit");
  EXPECT_STREQ(WeaponPageFields[kWeaponHeatPenetration].control, "WeaponHEATPenEdit");
}

struct TypedCase {
  const char* why;
  char page;  // 'w' weapon 5, 'u' unit 5, 'f' formation 5
  int field;
  const char* text;
  int stored;  // -999: nothing stored, a conversion error instead
};

// Reads through the same field tables the pages use, so a case names a field by its index only.
// That each index reaches its own record field is checked by the wiring test above.
int StoredValue(char page, int field) {
  if (page == 'w') return WeaponPageFields[field].ref(OobWeapons[5]).Get();
  if (page == 'u') return UnitPageFields[field].ref(OobUnits[5]).Get();
  return FormationPageFields[field].ref(OobFormations[5]).Get();
}

TEST_F(PagesTest, TypedTextsAreStoredClampedOrNotAtAll) {
  // The expected numbers tell a clamp from a cut to the field's width. Nation 300 cut to a byte
  // would be 44 and icon 70000 cut to 16 bits would be 4464, but 99 and 65535 are wanted. In "7a"
  // the letter is dropped and 7 remains, while the minus in "5-3" is kept, so that text fails to
  // convert.
  const TypedCase cases[] = {
      {"above a byte", 'w', kWeaponAccuracy, "300", 255},
      {"below 0", 'w', kWeaponAccuracy, "-4", 0},
      {"letters after digits drop out", 'w', kWeaponAccuracy, "7a", 7},
      {"empty counts as 0", 'w', kWeaponRange, "", 0},
      {"a lone minus sign stores nothing", 'w', kWeaponRange, "-", -999},
      {"cost", 'u', kUnitCost, "1500", 999},
      {"first month 0", 'u', kUnitFirstMonth, "0", 1},
      {"last month 13", 'u', kUnitLastMonth, "13", 12},
      {"year past 2020", 'u', kUnitFirstYear, "130", 120},
      {"nation kept in its byte without wrapping", 'u', kUnitNation, "300", 99},
      {"icon kept in 16 bits", 'u', kUnitIcon, "70000", 65535},
      {"picture kept in 16 bits", 'u', kUnitPicture, "99999", 65535},
      {"weapon past the table", 'u', kUnitWeapon1 + 2, "300", 249},
      {"a minus between digits stores nothing", 'u', kUnitSpeed, "5-3", -999},
      {"experience high", 'f', kFormExperience, "40", 25},
      {"experience low, signed", 'f', kFormExperience, "-30", -25},
      {"slot past formation 999", 'f', kFormSlot1 + 3, "2500", 1999},
      {"formation month 0", 'f', kFormLastMonth, "", 1},
  };
  for (const TypedCase& c : cases) {
    // Records are blanked for each case, so nothing stored by the case before can satisfy this
    // one.
    OobWeapons[5] = {};
    OobUnits[5] = {};
    OobFormations[5] = {};
    // A start value of 9 makes the cases that expect 0 meaningful: on a blank record, a save that
    // skipped the field would look the same as one that stored 0.
    OobWeapons[5].accuracy = OobWeapons[5].range = 9;
    OobUnits[5].speed = 9;
    OobUnits[5].name = OobWeapons[5].name = OobFormations[5].name = "Before";
    std::string error;
    bool stored = false;
    if (c.page == 'w') {
      WeaponPage page = ShowWeapon(5);
      // The name is typed along with the field under test. It shows whether the save reached the
      // table at all, and the spaces around it check that the stored name is trimmed.
      page.edits[kWeaponName] = "  After  ";
      page.edits[static_cast<size_t>(c.field)] = c.text;
      stored = SaveWeapon(page, 5, &error);
    } else if (c.page == 'u') {
      UnitPage page = ShowUnit(5);
      page.edits[kUnitName] = "  After  ";
      page.edits[static_cast<size_t>(c.field)] = c.text;
      stored = SaveUnit(page, 5, &error);
    } else {
      std::vector<EditorMessage> messages;
      FormationPage page = ShowFormation(5, &messages);
      page.edits[kFormName] = "  After  ";
      page.edits[static_cast<size_t>(c.field)] = c.text;
      stored = SaveFormation(page, 5, &error);
    }
    const std::string& name =
        c.page == 'w' ? OobWeapons[5].name : c.page == 'u' ? OobUnits[5].name : OobFormations[5].name;
    if (c.stored == -999) {
      // The name text is fine by itself, so finding "Before" in the table means one bad number
      // holds back the whole page and not just its own field.
      EXPECT_FALSE(stored) << c.why;
      EXPECT_EQ(name, "Before") << c.why << ": a refused page stores no field";
      EXPECT_NE(error.find("is not a valid integer value"), std::string::npos) << c.why;
      continue;
    }
    EXPECT_TRUE(stored) << c.why << ": " << error;
    EXPECT_EQ(name, "After") << c.why;
    EXPECT_EQ(StoredValue(c.page, c.field), c.stored) << c.why;
  }
}

// A case can pass and still expect a message, as the advice on a ground unit with a class 11
// weapon does; the result and the messages are checked apart.
struct WeaponRuleCase {
  const char* why;
  int unitClass, weaponClass, range;
  const char* text;  // the slot's edit
  bool pass;
  std::vector<const char*> messages;  // the start of each message, in order
};

TEST_F(PagesTest, WeaponsAreCheckedAgainstTheUnitClass) {
  const WeaponRuleCase cases[] = {
      {"weapon 0", 47, 1, 5, "0", true, {}},
      {"empty edit", 47, 1, 5, "", true, {}},
      {"glider", 47, 1, 5, "7", false, {"Gliders, Transports"}},
      {"anti radiation missile on a Wild Weasel", 214, 16, 5, "7", true, {}},
      {"anti radiation missile elsewhere", 20, 16, 5, "7", false, {"The weapon in slot 2 is ANTI RADIATION"}},
      {"cluster mines on a minelet battery", 211, 15, 5, "7", true, {}},
      {"cluster mines elsewhere", 20, 15, 5, "7", false, {"The weapon in slot 2 is CLUSTER MINE"}},
      {"level bomber with a bomb", 62, 11, 1, "7", true, {}},
      {"level bomber with a range 2 air weapon", 62, 11, 2, "7", false, {"The weapon in slot 2 is air weapon class 11\r\nhowever the weapon is not a bomb"}},
      {"class 11 on a ground unit: advice only", 20, 11, 2, "7", true, {"The weapon in slot 2 is air weapon class 11\r\nhowever the unit is NOT"}},
      {"gunship with a range 0 air weapon", 215, 11, 0, "7", false, {"The weapon in slot is invalid"}},
      {"air to surface missile on a level bomber", 62, 17, 1, "7", false, {"The weapon in slot 2 is air ASM"}},
      // A number past the table is judged as the 249 a commit stores.
      {"weapon 300 checked as 249", 20, 16, 5, "300", false, {"The weapon in slot 2 is ANTI RADIATION"}},
  };
  for (const WeaponRuleCase& c : cases) {
    // Weapons 7 and 249 get the same class and range, so the case typed as "300" meets the rule
    // through entry 249 just as the others meet it through entry 7.
    for (int w : {7, 249}) {
      Weapon(w) = {};
      Weapon(w).weaponClass = static_cast<uint8_t>(c.weaponClass);
      Weapon(w).range = static_cast<uint8_t>(c.range);
    }
    UnitTexts edits;
    edits[kUnitClass] = std::to_string(c.unitClass);
    // The second weapon slot is used, which is why the expected texts speak of slot 2. The other
    // slots stay empty and add no message.
    edits[kUnitWeapon1 + 1] = c.text;
    std::vector<EditorMessage> messages;
    EXPECT_EQ(CheckUnitWeapons(edits, &messages), c.pass) << c.why;
    // This must stop the test on a mismatch, because the loop below uses the index of a shown
    // message to read the expected list.
    ASSERT_EQ(messages.size(), c.messages.size()) << c.why;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the message begins with the expected words. The rest of its text is left open.
    for (size_t i = 0; i < messages.size(); ++i)
      EXPECT_EQ(messages[i].text.rfind(c.messages[i], 0), 0u) << c.why << ": " << messages[i].text;
  }
  // Every slot is checked, so each breach shows its own box.
  UnitTexts glider;
  // Weapon 7 still has class 16 from the last case. Four messages for four slots therefore also
  // mean that a glider's slot gets one box, without a second one about the missile.
  glider[kUnitClass] = "47";
  for (int k = 0; k < 4; ++k) glider[kUnitWeapon1 + k] = "7";
  std::vector<EditorMessage> messages;
  EXPECT_FALSE(CheckUnitWeapons(glider, &messages));
  EXPECT_EQ(messages.size(), 4u);
}

TEST_F(PagesTest, CommitAppliesTheClassRulesAndRefusedWeaponsKeepTheTable) {
  NamedUnit(5, "Tank", 134).speed = 1;
  // CommitUnit takes the page but no record number; the record it works on is the one named by
  // CurrentUnit, which has to be set before each commit here.
  CurrentUnit = 5;
  UnitPage page = ShowUnit(5);
  page.edits[kUnitSpeed] = "5";
  page.edits[kUnitSwim] = "3";
  page.edits[kUnitVision] = "20";
  page.edits[kUnitSurvivability] = "3";
  EXPECT_TRUE(CommitUnit(&page).done);
  // The page itself is read after the commit, so this checks that values changed by the class
  // rules are written back into the edits and not only into the table.
  EXPECT_EQ(page.edits[kUnitSpeed], "0");
  EXPECT_EQ(page.edits[kUnitSwim], "0");
  EXPECT_EQ(page.edits[kUnitVision], "0");
  EXPECT_EQ(page.edits[kUnitSurvivability], "3");  // class 134 is an armoured vehicle

  NamedUnit(6, "Rifles", 1);  // infantry
  CurrentUnit = 6;
  page = ShowUnit(6);
  page.edits[kUnitSurvivability] = "3";
  CommitUnit(&page);
  // The same 3 that class 134 was allowed to keep becomes 0 for class 1, so the outcome depends on
  // the class and not on the number typed.
  EXPECT_EQ(Unit(6).survivability, 0);

  // A refused check leaves the table and refills the page from it.
  Weapon(7).weaponClass = 1;
  NamedUnit(7, "Glider", 47);
  CurrentUnit = 7;
  page = ShowUnit(7);
  page.edits[kUnitWeapon1] = "7";
  page.edits[kUnitCost] = "50";
  const CommandOutcome out = CommitUnit(&page);
  EXPECT_FALSE(out.done);
  // The cost of 50 breaks no rule, yet it is not stored either: a refused weapon holds back the
  // whole commit.
  EXPECT_EQ(Unit(7).cost, 0);
  // Slot 1 held 0 in the table, so the refill overwrites the typed 7. Edits made before a refusal
  // are lost from the page.
  EXPECT_EQ(page.edits[kUnitWeapon1], "0");
}

TEST_F(PagesTest, UnitPageLabelsAndEraseDefaults) {
  // A nameless slot of the open file's nation shows its number in red.
  Unit(3).nation = 12;
  EXPECT_EQ(ShowUnit(3).numberColour, ColourRole::Red);
  NamedUnit(4, "Named", 20);
  EXPECT_EQ(ShowUnit(4).numberColour, ColourRole::Navy);
  NamedFormation(2, "Plt", 1, {4});
  // The use in formations is looked up when the page is built, so formation 2 must exist before
  // this call. Its member 4 is below 1000 and means unit 4.
  EXPECT_TRUE(ShowUnit(4).nameUsedInFormations);
  EXPECT_EQ(ShowUnit(4).numberLabel, "Unit 004");

  UnitPage page = ShowUnit(4);
  // The page showed a named unit of class 20 before, so the values below come from the erase and
  // not from the record. They are compared as text: the first year is "01" with its zero, and a
  // winter icon is left empty where the speed gets "0".
  ClearUnitPage(&page);
  EXPECT_EQ(page.edits[kUnitClass], "216");
  EXPECT_EQ(page.classLabel, "Class 216");
  EXPECT_EQ(page.edits[kUnitFirstYear], "01");
  EXPECT_EQ(page.edits[kUnitLastMonth], "12");
  EXPECT_EQ(page.edits[kUnitWinterIcon], "");
  EXPECT_EQ(page.edits[kUnitSpeed], "0");
  EXPECT_EQ(page.nationLabel, "Unknown");
}

struct SlotCase {
  const char* why;
  int type;            // of formation 5, the page's
  int slot;            // 1..10
  const char* value;   // typed into the slot
  const char* kind;    // the kind caption (availability caption for slot 1 errors)
  const char* report;  // the commit's line; nullptr: the commit passes
};

TEST_F(PagesTest, SlotCaptionsAndCommitReportsFollowTheTypeRules) {
  // Slot values below 1000 are units, and 1000 plus a number is a formation, so 1003 is formation
  // 3. The types used are 0 section, 1 platoon, 2 company, 3 combat group, 4 naval and 5 battalion
  // HQ. Each formation starts with unit 1, because slot 1 has to hold a unit.
  NamedUnit(1, "Rifles", 1);
  NamedFormation(3, "Platoon", 1, {1});
  NamedFormation(4, "Section", 0, {1});
  NamedFormation(6, "Company", 2, {1});
  NamedFormation(8, "Naval", 4, {1});
  const SlotCase cases[] = {
      {"platoon holding a platoon", 1, 4, "1003", "ERROR - form in plt!", "The item in slot 4 is not a UNIT"},
      {"combat group holding a platoon", 3, 2, "1003", "ERROR - Not a section!", "The formation in slot 2 is not a SECTION"},
      {"combat group holding a section", 3, 2, "1004", "Section", nullptr},
      {"company holding a company", 2, 5, "1006", "ERROR - Co in a Co!", "The Formation In slot 5 cannot be a COMPANY"},
      {"company holding a naval formation", 2, 5, "1008", "Naval", nullptr},
      {"company holding a unit", 2, 5, "1", "unit", nullptr},
      // Stored as 1999 (formation 999, an empty section), which is allowed.
      {"a number past formation 999", 2, 6, "2500", "ERROR - no such form!", nullptr},
  };
  for (const SlotCase& c : cases) {
    // Formation 5 is set up again with the case's type and a valid slot 1, so the slot under test
    // is the only one expected to be reported.
    NamedFormation(5, "Page", c.type, {1});
    std::vector<EditorMessage> messages;
    FormationPage page = ShowFormation(5, &messages);
    page.edits[kFormSlot1 + c.slot - 1] = c.value;
    // Writing to the edits array changes text only; the caption beside the slot is worked out
    // again by this call.
    ShowFormationSlot(&page, c.slot);
    // The caption judges the number as typed and the commit judges it as stored, so they can
    // disagree: 2500 is captioned as an error but passes.
    EXPECT_EQ(page.slotCaptions[static_cast<size_t>(c.slot - 1)].kind, c.kind) << c.why;
    EXPECT_EQ(CheckFormationSlots(&page, 5, &messages), c.report == nullptr) << c.why;
    if (c.report) {
      ASSERT_EQ(messages.size(), 1u) << c.why;
      // The whole text is compared, heading included, so a second reported line would fail the
      // case.
      EXPECT_EQ(messages[0].text, std::string("Error(s) in formation data\r\n\r\n") + c.report + "\r\n") << c.why;
    }
  }

  // Slot 1 holding a formation from the file: its caption and a refusal.
  NamedFormation(5, "Page", 2, {1005});
  // The value 1005 in slot 1 of formation 5 is the formation itself. The refusal is the plain one
  // for a formation in slot 1, with a text of its own and without the heading used for the other
  // slots.
  std::vector<EditorMessage> messages;
  FormationPage page = ShowFormation(5, &messages);
  EXPECT_EQ(page.slotCaptions[0].availability, "ERROR - form in slot 1!");
  EXPECT_EQ(page.slotCaptions[0].availabilityColour, ColourRole::Maroon);
  EXPECT_FALSE(CheckFormationSlots(&page, 5, &messages));
  EXPECT_EQ(messages.back().text, "The item in slot 1 must be a UNIT and not a FORMATION");

  // Turning a company into a platoon marks its sub-formations at once.
  NamedFormation(5, "Page", 2, {1, 1003, 1004});
  page = ShowFormation(5, &messages);
  // The caption is first month and year to last month and year of formation 3, as NamedFormation
  // set them: 1 and 50, then 12 and 100.
  EXPECT_EQ(page.slotCaptions[1].availability, "1/50 to 12/100");
  page.edits[kFormType] = "1";
  // Leaving the type edit has to work out the captions of all slots again, since their own texts
  // have not changed; only the rule they are judged by has.
  FormTypeEditExit(&page, 5);
  EXPECT_EQ(page.slotCaptions[1].kind, "ERROR - form in plt!");
  EXPECT_EQ(page.slotCaptions[2].kind, "ERROR - form in plt!");
  EXPECT_EQ(page.ruleCaption, "Platoon type formation (may only contain units)");
}

TEST_F(PagesTest, OnlyFormationOneIsTheBnHqAndTotalsCountOneLevel) {
  NamedFormation(7, "Bad HQ", 5, {});
  std::vector<EditorMessage> messages;
  FormationPage page = ShowFormation(7, &messages);
  EXPECT_EQ(page.edits[kFormType], "2");
  // Showing the page is enough to change the record: type 5 on any formation but the first becomes
  // 2 in the table as well as in the edit.
  EXPECT_EQ(Formation(7).formationType, 2) << "changed in the table before any commit";
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].text, "Only the first formation can be the Bn HQ!\r\n\r\nThis formation code reset to Company");
  EXPECT_EQ(ShowFormation(1, &messages).ruleCaption, "Platoon type formation (may only contain units)");

  NamedUnit(1, "Four men", 1).crew = 4;
  NamedUnit(2, "Three men", 1).crew = 3;
  NamedFormation(3, "Section", 0, {1, 2, 1009});  // its third member is a formation: no men behind it
  // Slot by slot, empty slot 1 adds nothing, section 3 adds three members with 4 + 3 men, unit 2
  // adds one with 3 men, and 2500 adds nothing. That makes a count of 4 and a crew of 10. Member
  // 1009 is counted but not opened, so its own members never add crew.
  NamedFormation(5, "Company", 2, {0, 1003, 2, 2500});
  page = ShowFormation(5, &messages);
  EXPECT_EQ(page.totalCount, "4") << "slot 1 empty counts nothing; the section's three members count";
  EXPECT_EQ(page.totalCrew, "10");
}

// The two member pointers pick which mark and which caption a case looks at, so one loop can check
// different parts of the result.
struct IndicatorCase {
  const char* why;
  std::vector<std::pair<int, const char*>> edits;
  ColourRole UnitIndicators::*colour;
  ColourRole want;
  std::string UnitIndicators::*caption;  // nullptr: not checked
  const char* wantCaption;
};

TEST_F(PagesTest, IndicatorsMarkValuesWhileTyping) {
  using I = UnitIndicators;
  // Several cases differ in one input to show what the mark depends on. Rate of fire 0 is unmarked
  // with no weapon but red once the fourth slot holds weapon 5, and EW 4 is marked on class 11 but
  // not on class 22.
  const IndicatorCase cases[] = {
      {"fire control 103", {{kUnitFireControl, "103"}}, &I::fireControlLabel, ColourRole::Blue, &I::fireControlCaption, "AA Radar 4"},
      {"fire control 99", {{kUnitFireControl, "99"}}, &I::fireControlLabel, ColourRole::Navy, &I::fireControlCaption, "Fire control"},
      {"EW 4 on a tank", {{kUnitClass, "11"}, {kUnitEw, "4"}}, &I::ewEdit, ColourRole::Blue, &I::ewNote, "VIRSS - 2 Shots"},
      {"EW 1 on a tank", {{kUnitClass, "11"}, {kUnitEw, "1"}}, &I::ewEdit, ColourRole::Blue, &I::ewNote, "CIWS - 1 Shots"},
      {"EW 2 on infantry", {{kUnitClass, "1"}, {kUnitEw, "2"}}, &I::ewLabel, ColourRole::Red, &I::ewNote, "EW should be 0!"},
      {"EW 15 on class 63", {{kUnitClass, "63"}, {kUnitEw, "15"}}, &I::ewEdit, ColourRole::Blue, &I::ewNote, "GPS Arty F/C"},
      {"EW on an exempt class", {{kUnitClass, "22"}, {kUnitEw, "4"}}, &I::ewEdit, ColourRole::WindowText, nullptr, nullptr},
      {"vision 40", {{kUnitVision, "40"}}, &I::visionEdit, ColourRole::Blue, &I::visionCaption, "TI/GSR"},
      {"survivability 7", {{kUnitSurvivability, "7"}}, &I::survivabilityEdit, ColourRole::Maroon, nullptr, nullptr},
      {"range finder 20", {{kUnitClass, "57"}, {kUnitRangeFinder, "20"}}, &I::rangeFinderLabel, ColourRole::Blue, &I::rangeFinderCaption, "Art Laser R/F"},
      {"weaponless, rate of fire 0", {{kUnitRateOfFire, "0"}}, &I::rateOfFireEdit, ColourRole::WindowText, nullptr, nullptr},
      {"armed, rate of fire 0", {{kUnitRateOfFire, "0"}, {kUnitWeapon1 + 3, "5"}}, &I::rateOfFireEdit, ColourRole::Red, nullptr, nullptr},
      {"armed, rate of fire 1", {{kUnitRateOfFire, "1"}, {kUnitWeapon1, "5"}}, &I::rateOfFireLabel, ColourRole::Fuchsia, nullptr, nullptr},
      {"smoke on infantry", {{kUnitClass, "1"}, {kUnitSmokeDischargers, "2"}}, &I::smokeEdit, ColourRole::Red, nullptr, nullptr},
      {"smoke on a tank", {{kUnitClass, "11"}, {kUnitSmokeDischargers, "2"}}, &I::smokeEdit, ColourRole::WindowText, nullptr, nullptr},
      {"a foreign nation", {{kUnitName, "X"}, {kUnitNation, "7"}}, &I::nationEdit, ColourRole::Red, nullptr, nullptr},
      {"an empty slot of nation 0", {{kUnitNation, "0"}, {kUnitClass, "0"}}, &I::nationLabel, ColourRole::Navy, nullptr, nullptr},
      {"no number: no mark", {{kUnitFireControl, "1-03"}}, &I::fireControlLabel, ColourRole::Navy, nullptr, nullptr},
  };
  for (const IndicatorCase& c : cases) {
    UnitTexts edits;
    // The base is a nameless, weaponless unit of class 0 in the file's own nation 12. Without that
    // nation, the check for a foreign one could add marks a case did not ask for. The case's own
    // edits go on last and override these.
    for (std::string& t : edits) t = "0";
    edits[kUnitName].clear();
    edits[kUnitNation] = "12";
    for (const auto& [field, text] : c.edits) edits[static_cast<size_t>(field)] = text;
    // The marks are worked out from the texts alone, with no record stored, which is what lets
    // them follow each keystroke.
    const UnitIndicators m = UnitIndicatorsFor(edits);
    EXPECT_EQ(m.*c.colour, c.want) << c.why;
    if (c.caption) {
      EXPECT_EQ(m.*c.caption, c.wantCaption) << c.why;
    }
  }
}

TEST_F(PagesTest, IconBitmapReplacesTheKeyColour) {
  EightBitImage image;
  // Rows are given from the top: 5, 9, 5 and then 5, 9, 9. The key colour is taken from the first
  // pixel of the last row.
  image.width = 3;
  image.height = 2;
  image.pixels = {5, 9, 5, 5, 9, 9};  // bottom-left pixel: colour 5
  // The palette holds red, green and blue for each colour. Colour 5 is given some red so that a
  // key pixel drawn from the palette would be noticed, and colour 9 is pure blue.
  image.palette[5 * 3] = 10;
  image.palette[9 * 3 + 2] = 200;
  const std::vector<uint8_t> bmp = IconBitmapBytes(image);
  // The headers take 14 + 40 = 54 bytes. A row of 3 pixels is 9 bytes, padded to 12 because bitmap
  // rows end on a multiple of four.
  ASSERT_EQ(bmp.size(), 54u + 2 * 12);
  EXPECT_EQ(bmp[28], 24);  // bits a pixel
  // Bottom row first, blue-green-red: key pixels are 225, 225, 255.
  const uint8_t bottom[] = {225, 225, 255, 200, 0, 0, 200, 0, 0};
  EXPECT_EQ(std::memcmp(&bmp[54], bottom, sizeof bottom), 0);
  const uint8_t top[] = {225, 225, 255, 200, 0, 0, 225, 225, 255};
  // The top row starts after the padded 12 bytes of the bottom one, not after 9. The padding bytes
  // themselves are not compared.
  EXPECT_EQ(std::memcmp(&bmp[54 + 12], top, sizeof top), 0);
}

}  // namespace
