/*
 * Drives the data editor's commands without windows and checks what they leave in the tables, the
 * pages, the paste buffers and the files on disk. A page is a set of texts filled from a record by
 * ShowUnit or ShowFormation; commands take such a page, test it and write to the tables only when
 * they commit. Many commands also read shared state such as the current record, the paste options
 * and the page's formation type, so tests set these just before the call. Buffer commands need a
 * Prepare call first, which chooses the kind of record and the direction. Outcomes come back as a
 * done flag, a status text and messages.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/obat_builder.h"
#include "datakit/lbm_writer.h"
#include "dataeditor/pick_list.h"
#include "dataeditor/picture_browser.h"
#include "dataeditor/record_commands.h"
#include "dataeditor/small_dialogs.h"
#include "editor_fixture.h"

namespace {

using CommandsTest = EditorTest;

TEST_F(CommandsTest, FindWrapsOnlyFromTheSecondRecordOn) {
  NamedUnit(12, "Leopard", 11);
  NamedUnit(500, "Marder", 23);
  // The search starts after the current record, so from 998 it looks at 999 and then wraps to
  // reach unit 12. Blanks around the text and its case do not matter.
  CurrentUnit = 998;
  EXPECT_TRUE(FindNextRecord(kUnitsPage, " leop ").done);
  EXPECT_EQ(CurrentUnit, 12) << "found by wrapping to the start";

  // From unit 1 nothing after it matches and no wrap is made.
  Unit(12).name.clear();
  // The only match is now the current record itself. Without a wrap from record 1 it is not looked
  // at again, so the search fails and the current unit stays.
  NamedUnit(1, "Leopard", 11);
  CurrentUnit = 1;
  const CommandOutcome out = FindNextRecord(kUnitsPage, "leop");
  EXPECT_FALSE(out.done);
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].text, "Could not find a unit name containing LEOP");
  EXPECT_EQ(CurrentUnit, 1);

  // The current record as the only match is found again from record 2 on.
  CurrentUnit = 500;
  EXPECT_TRUE(FindNextRecord(kUnitsPage, "MARD").done);
  EXPECT_EQ(CurrentUnit, 500);

  // Each text stands once in the find box's list, newest first, lower case.
  EXPECT_EQ(FindHistory, (std::vector<std::string>{"mard", "leop"}));

  // The load and save page has no records to search, so the command reports failure there.
  EXPECT_FALSE(FindNextRecord(kLoadSavePage, "x").done);
  // Both texts are trimmed and the old name is compared without regard to case. The result is the
  // number of names changed.
  EXPECT_EQ(SearchAndReplaceNames(kUnitsPage, " marder ", "  Marder 1A3  "), 1);
  EXPECT_EQ(Unit(500).name, "Marder 1A3");
  EXPECT_EQ(SearchAndReplaceNames(kUnitsPage, "leo", "X"), 0) << "whole names only";
  EXPECT_EQ(SearchAndReplaceNames(kUnitsPage, "  ", "X"), 0) << "an empty search leaves the empty slots nameless";
  EXPECT_EQ(Unit(2).name, "");
}

TEST_F(CommandsTest, MoveChecksTheTargetFirstAndKeepsTheTargetDatesWhenAsked) {
  NamedUnit(5, "Leopard", 11).cost = 40;
  NamedUnit(9, "Old", 11).firstYear = 70;
  CurrentUnit = 5;
  PasteOptions.KeepTargetDates = true;
  // MoveUnit takes the page as shown, not the stored record. With the date option on, unit 9 keeps
  // its start year of 70 while name and cost come from unit 5.
  CommandOutcome out = MoveUnit(ShowUnit(5), 9);
  EXPECT_TRUE(out.done);
  EXPECT_EQ(CurrentUnit, 9);
  EXPECT_EQ(Unit(9).name, "Leopard");
  EXPECT_EQ(Unit(9).cost, 40);
  EXPECT_EQ(Unit(9).firstYear, 70) << "kept as the paste option says";
  EXPECT_EQ(Unit(5).name, "");
  // The slot left behind is not all zeros. It gets class 216, a start year of 1 and an end month
  // of 12, while its name and cost are emptied.
  EXPECT_EQ(Unit(5).unitClass, 216);
  EXPECT_EQ(Unit(5).firstYear, 1);
  EXPECT_EQ(Unit(5).lastMonth, 12);
  EXPECT_EQ(Unit(5).cost, 0);

  // A page the target's checks refuse moves nothing.
  Weapon(3).weaponClass = 1;
  // The refused page pairs a unit of class 47 with a weapon of class 1. Both records and the
  // current unit must come through unchanged, so the checks have to finish before the first write.
  NamedUnit(20, "Glider", 47).weapons[0] = 3;
  NamedUnit(21, "Kept", 11);
  CurrentUnit = 20;
  out = MoveUnit(ShowUnit(20), 21);
  EXPECT_FALSE(out.done);
  EXPECT_FALSE(out.messages.empty());
  EXPECT_EQ(CurrentUnit, 20);
  EXPECT_EQ(Unit(20).name, "Glider");
  EXPECT_EQ(Unit(21).name, "Kept");

  // A formation the target check refuses: nothing moves either.
  NamedFormation(30, "Company", 2, {1, 1031});
  NamedFormation(31, "Platoon", 1, {1});
  NamedFormation(32, "Target", 1, {});
  NamedFormation(33, "Other company", 2, {1});
  EditorCurrentFormation = 30;
  std::vector<EditorMessage> messages;
  FormationPage page = ShowFormation(30, &messages);
  // The third slot is edited to 1033, formation 33. That one is of type 2, like the page itself,
  // and a company may not hold a company.
  page.edits[kFormSlot1 + 2] = "1033";
  // The options are shared state, so the setting from the unit move has to be switched off here.
  PasteOptions.KeepTargetDates = false;
  out = MoveFormation(page, 32);
  EXPECT_FALSE(out.done);
  EXPECT_EQ(Formation(30).name, "Company");
  EXPECT_EQ(Formation(32).name, "Target");
  EXPECT_EQ(EditorCurrentFormation, 30);
  // The target formation 32 is of type 1, so a check made for it can change this shared type.
  // After a refusal it must be 2 again, or the page of formation 30 would be judged by the wrong
  // rules.
  EXPECT_EQ(PageFormationType, 2) << "the page's rules are those of the page again";
}

TEST_F(CommandsTest, PasteGroupsFollowTheOptions) {
  Weapon(4).name = "Gun";
  OobUnitRec& source = NamedUnit(5, "Source", 11, 7);
  source.icon = 40;
  source.weapons[0] = 4;
  source.unitSound = 9;
  source.steel[0] = 80;
  source.firstYear = 60;
  source.cost = 55;
  // The target differs from the source in each field the cases look at, so an expected value shows
  // which side it came from. Its nation 12 and start year 50 are the defaults of the fixture.
  NamedUnit(9, "Target", 20).steel[0] = 10;
  CurrentUnit = 5;
  // Copying fills the shared transfer record from the page, and the pastes below read it from
  // there. The record also notes the open file, 12, as its source.
  ASSERT_TRUE(FillXferBufferUnit(ShowUnit(5), nullptr));
  EXPECT_EQ(UnitXferRecord.sourceOob, 12);

  struct Case {
    const char* why;
    PasteOptionsRec options;
    const char* name;
    const char* nation;
    const char* firstYear;
    const char* unitClass;
    const char* icon;
    const char* weapon;
    const char* sound;
    const char* cost;
  };
  // Source values are 7, 60, 11, 40, 4, 9 and 55 for the columns from nation to cost; target
  // values are 12, 50, 20 and then zeros. Each row shows the source, except in the columns its
  // option protects. Keeping the weapons also keeps the unit sound, and armour only protects all
  // of these columns.
  const Case cases[] = {
      {"no option", {}, "Source", "7", "60", "11", "40", "4", "9", "55"},
      {"armour only", {.PasteArmourOnly = true}, "Target", "12", "50", "20", "0", "0", "0", "0"},
      {"as target nation", {.PasteAsTargetNation = true}, "Source", "12", "60", "11", "40", "4", "9", "55"},
      {"keep dates", {.KeepTargetDates = true}, "Source", "7", "50", "11", "40", "4", "9", "55"},
      {"keep weapons and their sounds", {.KeepTargetWeapons = true}, "Source", "7", "60", "11", "40", "0", "0", "55"},
      {"keep icons", {.KeepTargetIcons = true}, "Source", "7", "60", "11", "0", "4", "9", "55"},
      {"keep the unit class", {.KeepTargetUnitClass = true}, "Source", "7", "60", "20", "40", "4", "9", "55"},
  };
  for (const Case& c : cases) {
    PasteOptions = c.options;
    CurrentUnit = 9;
    // The page is filled anew for each case, since a paste changes its texts and the next case
    // would otherwise start from them.
    UnitPage page = ShowUnit(9);
    PasteToUnit(&page);
    EXPECT_EQ(page.edits[kUnitSteel1], "80") << c.why << ": armour is always pasted";
    EXPECT_EQ(page.edits[kUnitName], c.name) << c.why;
    EXPECT_EQ(page.edits[kUnitNation], c.nation) << c.why;
    EXPECT_EQ(page.edits[kUnitFirstYear], c.firstYear) << c.why;
    EXPECT_EQ(page.edits[kUnitClass], c.unitClass) << c.why;
    EXPECT_EQ(page.edits[kUnitIcon], c.icon) << c.why;
    EXPECT_EQ(page.edits[kUnitWeapon1], c.weapon) << c.why;
    // The name beside the weapon number has to follow the number: Gun for a pasted 4, nothing for
    // a kept 0.
    EXPECT_EQ(page.weaponNameLabels[0], std::string(c.weapon) == "4" ? "Gun" : "") << c.why;
    EXPECT_EQ(page.edits[kUnitSound], c.sound) << c.why;
    EXPECT_EQ(page.edits[kUnitCost], c.cost) << c.why;
    EXPECT_EQ(page.numberLabel, "Unit 009") << c.why;
    EXPECT_EQ(Unit(9).name, "Target") << c.why << ": nothing reaches the table before a commit";
  }

  // A formation copy or paste unticks the five options that are not theirs.
  PasteOptions = {true, true, true, true, true, true};
  // The nation option is the one that survives, as it applies to formations too.
  PrepareFormationPaste(kPasteMode);
  EXPECT_FALSE(PasteOptions.PasteArmourOnly || PasteOptions.KeepTargetDates || PasteOptions.KeepTargetWeapons ||
               PasteOptions.KeepTargetIcons || PasteOptions.KeepTargetUnitClass);
  EXPECT_TRUE(PasteOptions.PasteAsTargetNation);
}

TEST_F(CommandsTest, BufferListAllAndClear) {
  NationNames[7] = "Seventh";
  NamedUnit(5, "Fifteen chars..", 11);
  UnitXferRecord = {Unit(5), 7};
  PrepareUnitPaste(kCopyMode);
  EXPECT_EQ(ShowPasterCaption(), "Select unit buffer to COPY to");
  // PasterOk takes the index of a list line, which starts at 0, so 2 is the buffer shown as 003.
  EXPECT_TRUE(PasterOk(2));
  std::vector<std::string> lines = FillPasterList();
  ASSERT_EQ(lines.size(), 999u);
  EXPECT_EQ(lines[2], "003: Fifteen chars..  [07]  Seventh");
  EXPECT_EQ(lines[0], "001: *Unused*         [..]  ...");
  // Names are padded so that the brackets line up. The name of 15 characters and the shorter
  // *Unused* must put them in the same column.
  EXPECT_EQ(lines[0].find(" ["), lines[2].find(" ["));

  // Paste from an empty slot changes nothing.
  PrepareUnitPaste(kPasteMode);
  // The transfer record is changed first, so that a refused paste can be told from one that wrote
  // the same name again.
  UnitXferRecord.record.name = "Unchanged";
  EXPECT_FALSE(PasterOk(0));
  EXPECT_EQ(UnitXferRecord.record.name, "Unchanged");
  EXPECT_TRUE(PasterOk(2));
  EXPECT_EQ(UnitXferRecord.record.name, "Fifteen chars..");
  EXPECT_EQ(ShowPasterCaption(), "Select unit buffer to PASTE from");

  // All in copy mode marks named records only; the weapon buffer keeps 250..999.
  Weapon(3).name = "Rifle";
  // Weapon records end at 249 while the buffer is longer. Entry 300 is marked beforehand to show
  // that copying all of them does not reach it.
  WeaponPasteBuffer[300].used = 1;
  PrepareWeaponPaste(kCopyMode);
  PasterAll();
  EXPECT_EQ(WeaponPasteBuffer[3].used, 1);
  EXPECT_EQ(WeaponPasteBuffer[4].used, 0);
  // Weapon 4 has no name, so its entry is not marked used, but the source number shows that the
  // entry was still written.
  EXPECT_EQ(WeaponPasteBuffer[4].sourceOob, 12);
  EXPECT_EQ(WeaponPasteBuffer[300].used, 1);

  // Clear marks every slot unused but keeps the records, which All in paste
  // mode then writes back whole.
  InitPasteBuffers();
  EXPECT_EQ(WeaponPasteBuffer[3].used, 0);
  EXPECT_EQ(WeaponPasteBuffer[3].sourceOob, 100);
  // Only the table's copy is renamed. If Rifle comes back, it came from the buffer entry that had
  // just been marked unused.
  Weapon(3).name = "Changed";
  PrepareWeaponPaste(kPasteMode);
  PasterAll();
  EXPECT_EQ(Weapon(3).name, "Rifle");
}

TEST_F(CommandsTest, PickListsAndTheirResults) {
  std::vector<std::string> classes = PickListLines(kPickUnitClass);
  ASSERT_EQ(classes.size(), 256u);
  EXPECT_EQ(classes[7], "07 - Class 7");
  // Class numbers are padded to two digits and grow to three when needed, unlike the weapon and
  // formation lists, which use three throughout.
  EXPECT_EQ(classes[123], "123 - Class 123");
  EXPECT_EQ(PickListLines(kPickFormationType).size(), 5u) << "Bn HQ is never offered";
  EXPECT_EQ(PickListLines(kPickNationality)[0], "00 - Unknown");
  EXPECT_EQ(PickListLines(kPickWeapon)[0], "000 - NO WEAPON IN SLOT");
  EXPECT_EQ(PickListCaption(kPickPurchasePage), "Pick List : Purchase Page");

  NamedFormation(3, "Platoon", 1, {});
  NamedFormation(4, "Company", 2, {});
  NamedFormation(5, "Section", 0, {});
  // The formation list depends on this shared type. A type 2 page is offered the type 1 formation,
  // a type 3 page the type 0 one.
  PageFormationType = 2;
  std::vector<std::string> forms = PickListLines(kPickFormation);
  EXPECT_EQ(forms[3], "003 - Platoon");
  // A formation that does not fit keeps its line with a marker in place of the name. Leaving it
  // out would shift the lines after it, and the line index is the number picked.
  EXPECT_EQ(forms[4], "004 - XX INVALID CHOICE XX");
  EXPECT_EQ(forms[6], "006 - ") << "an empty slot: its number and no name";
  PageFormationType = 3;
  forms = PickListLines(kPickFormation);
  EXPECT_EQ(forms[3], "003 - XX INVALID CHOICE XX") << "a combat group takes sections only";
  EXPECT_EQ(forms[5], "005 - Section");

  EXPECT_EQ(PickResult(true, 5, forms), 5);
  // An accepted but invalid line gives 0, the same as an empty slot. Cancelling has its own value
  // whatever line is selected, so a caller can leave the field alone.
  EXPECT_EQ(PickResult(true, 3, forms), 0);
  EXPECT_EQ(PickResult(true, 0, forms), 0);
  EXPECT_EQ(PickResult(false, 5, forms), kPickCancelled);
  EXPECT_EQ(PickResult(false, 3, forms), kPickCancelled);
}

TEST_F(CommandsTest, DumpAllKeepsTheOpenFileAndItsEdits) {
  ObatBuilder b;
  b.SetUnit(1, {"Third", 11, 3, 4, 1, 5, 20});
  b.WriteTo(folder, 3);
  b.SetUnit(1, {"Fifth", 11, 5, 4, 1, 5, 20});
  b.WriteTo(folder, 5);
  // File 12 is open but only in memory, so this name would be lost for good if the dump left
  // another file's records in the tables.
  NamedUnit(1, "Unsaved edit", 11);
  std::vector<std::string> progress;
  const CommandOutcome out = DumpAllCsv([&](const std::string& s) { progress.push_back(s); });
  EXPECT_EQ(out.status, "Text files written to " + OobFolder);
  // All 99 file numbers are tried and only 3 and 5 exist, which leaves 97 messages. The progress
  // callback is still called 99 times.
  EXPECT_EQ(out.messages.size(), 97u) << "each file that cannot be read says so";
  EXPECT_EQ(progress.size(), 99u);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "game data/oobs/obatDUMP05unit.csv"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "game data/oobs/obatDUMP03wpns.csv"));
  EXPECT_NE(folder.Read("game data/oobs/obatDUMP05unit.csv").find("Fifth"), std::string::npos);
  EXPECT_EQ(CurrentOob, 12);
  EXPECT_EQ(Unit(1).name, "Unsaved edit");
}

TEST_F(CommandsTest, SaveReportsOnlyWhatItDid) {
  NewObat(7);
  std::filesystem::create_directories(folder.path() / "game data/oobs");
  NamedUnit(1, "Saved", 11, 7);
  CommandOutcome out = SaveCurrentObat();
  EXPECT_TRUE(out.done);
  EXPECT_EQ(out.status, "Saved " + OobFolder + "/obat007.obf");
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "game data/oobs/obat007.obf"));
  // A folder that cannot be written: the failure, and no "Saved".
  out = SaveObatAsPath((folder.path() / "no such folder/obat007.obf").string());
  EXPECT_FALSE(out.done);
  EXPECT_TRUE(out.status.empty());
  ASSERT_EQ(out.messages.size(), 1u);
  EXPECT_EQ(out.messages[0].caption, "File Save Error");

  // A folder chosen outside the game folder takes the file.
  const std::filesystem::path outside = folder.path().string() + "-elsewhere";
  std::filesystem::create_directories(outside);
  out = SaveObatAsPath((outside / "copy.obf").string());
  EXPECT_TRUE(out.done);
  EXPECT_TRUE(std::filesystem::exists(outside / "copy.obf"));
  std::filesystem::remove_all(outside);
}

// What the end of the program or another file would lose: the tables are
// held against the file as it was opened or last saved, whatever changed
// them; a save as writes another file and leaves the open one unsaved.
TEST_F(CommandsTest, TheTablesAreHeldAgainstTheFileAsLastSaved) {
  ObatBuilder b;
  b.SetUnit(1, {"Rifles", 11, 3, 9, 1, 5, 20});
  b.WriteTo(folder, 3);
  // Line indexes start at 0, so index 2 is obat03. A successful opening sets the state the tables
  // are compared with.
  ASSERT_TRUE(OpenObatLine(2, "obat03").opened);
  EXPECT_FALSE(TablesChangedSinceSaved()) << "as opened";
  Unit(1).cost = 21;
  EXPECT_TRUE(TablesChangedSinceSaved());
  ASSERT_TRUE(SaveCurrentObat().done);
  EXPECT_FALSE(TablesChangedSinceSaved()) << "as saved";
  SearchAndReplaceNames(kUnitsPage, "rifles", "Riflemen");
  EXPECT_TRUE(TablesChangedSinceSaved());
  // The copy goes to number 4 while 3 stays the open file. Treating this as a save would hide that
  // the new name is not yet in obat003.
  ASSERT_TRUE(SaveObatAsPath((folder.path() / "game data/oobs/obat004.obf").string()).done);
  EXPECT_TRUE(TablesChangedSinceSaved()) << "obat003 is still not saved";
}

// A page's texts against those it was filled with: an edit there is typed;
// it passes when its commit would store it, and when it is refused the page's
// own reasons say why and whether it could be stored at all.
TEST_F(CommandsTest, APendingEditIsToldFromWhatThePageShowed) {
  NamedUnit(5, "Rifles", 11);
  NamedUnit(6, "Mortar", 11);
  NamedFormation(2, "Platoon", 1, {5, 6});
  EditorCurrentFormation = 2;
  std::vector<EditorMessage> shownMessages;
  // These texts are the reference for every case below. Each case edits its own copy of the page,
  // so one edit cannot leak into the next.
  const FormationPage shown = ShowFormation(2, &shownMessages);
  struct Case {
    const char* what;
    int field;
    const char* text;
    bool typed, passes, storable;
    // A case with an empty reason asks for no particular message. The text 1003 is refused in a
    // type 1 formation but is still a number that can be stored, whereas "-" is no number, so it
    // can be neither passed nor stored.
    const char* reason;
  } cases[] = {
      {"as shown", kFormName, "Platoon", false, false, false, ""},
      {"a new name", kFormName, "Heavy Platoon", true, true, true, ""},
      {"a formation in a platoon's slot", kFormSlot1 + 3, "1003", true, false, true, "is not a UNIT"},
      {"a slot that is no number", kFormMorale, "-", true, false, false, ""},
  };
  for (const Case& c : cases) {
    FormationPage page = shown;
    page.edits[static_cast<size_t>(c.field)] = c.text;
    const PendingEdit p = PendingFormationEdit(page, shown.edits);
    EXPECT_EQ(p.typed, c.typed) << c.what;
    // For a page that was not edited, only the typed flag has a meaning, so the other fields are
    // not compared.
    if (!c.typed) continue;
    EXPECT_EQ(p.passes, c.passes) << c.what;
    EXPECT_EQ(p.storable, c.storable) << c.what;
    bool named = c.reason[0] == 0;
    for (const EditorMessage& m : p.reasons) named = named || m.text.find(c.reason) != std::string::npos;
    EXPECT_TRUE(named) << c.what;
    EXPECT_EQ(Formation(2).name, "Platoon") << "the look stores nothing: " << c.what;
  }
  // The player's Commit stores a refused edit as typed.
  FormationPage page = shown;
  page.edits[kFormSlot1 + 3] = "1003";
  // Number 1003 was refused above for this same slot. Here it is written to the record as it
  // stands, and the page goes on showing it.
  ASSERT_TRUE(StoreFormationDespiteChecks(&page).done);
  EXPECT_EQ(Formation(2).subUnits[3], 1003);
  EXPECT_EQ(page.edits[kFormSlot1 + 3], "1003");
}

TEST_F(CommandsTest, NationDeletionIconResetReclassifyAndRenumber) {
  NamedUnit(1, "Ours", 11, 12).carried1 = 3;
  NamedUnit(2, "Theirs", 11, 7);
  NamedFormation(1, "Ours", 1, {1});
  // The first flag asks for units and the second for formations. With the second off, formation 1
  // stays although it belongs to nation 12 too.
  DeleteNationRecords(12, true, false);
  EXPECT_EQ(Unit(1).name, "");
  // A deleted unit gets class 0, not the 216 that a moved unit leaves behind.
  EXPECT_EQ(Unit(1).unitClass, 0);
  EXPECT_EQ(Unit(1).carried1, 3) << "a byte only the game reads stays";
  EXPECT_EQ(Unit(2).name, "Theirs");
  EXPECT_EQ(Formation(1).name, "Ours");

  Unit(2).icon = 77;
  ResetAllIcons();
  EXPECT_EQ(Unit(2).winterIcon, 77);
  EXPECT_EQ(Unit(2).desertIcon, 77);

  // Unit 1 has just been deleted and is of class 0 like the empty slots. Of 999 units only unit 2,
  // class 11, is left out, which gives 998.
  std::string status;
  // Reclassify from 0 also changes the empty slots.
  EXPECT_EQ(ReclassifyUnits("0", "5", [&](const std::string& s) { status = s; }), 998);
  EXPECT_EQ(status, "Reclassified : 998 Units");
  EXPECT_EQ(ReclassifyUnits("11", "11", nullptr), 1) << "from equal to to counts and changes nothing";

  NamedFormation(2, "Theirs", 1, {2}, 7);
  // The nation numbers are texts and a leading zero is accepted, so "07" finds nation 7. Unit 2
  // and formation 2 are the only records that carry it.
  EXPECT_EQ(RenumberNation("07", "9", nullptr), "Processed : 1 Units, 1 Formations");
  EXPECT_EQ(Unit(2).nation, 9);
  EXPECT_EQ(RenumberNation("55", "9", nullptr), "Processed : 0 Units, 0 Formations");
  EXPECT_EQ(RenationaliseHeading(7), "Current Kob : 07 - Nation 7");
}

TEST_F(CommandsTest, StartUpSettingsFoldersAndTheFileList) {
  // An empty settings file: every default.
  folder.Write("tolvane/TLZUV.ini", "");
  readinifile();
  EXPECT_EQ(TransparentColour, 240);
  EXPECT_TRUE(HintsOn);
  EXPECT_EQ(HintDelayMs, 500);
  EXPECT_EQ(NationNames[5], "*NO INI FILE!*");
  folder.Write("tolvane/TLZUV.ini", "[Tolvane]\r\nTransparentColour=300\r\nHints=0\r\nHintDelay=9\r\n");
  readinifile();
  // 300 is held to the highest value, 255. The delay of 9 in the file is skipped because hints are
  // off, so the default of 500 stands.
  EXPECT_EQ(TransparentColour, 255);
  EXPECT_FALSE(HintsOn);
  EXPECT_EQ(HintDelayMs, 500) << "HintDelay is not read while hints are off";

  EXPECT_EQ(EditorGameFolder("/games/Varn/Tolvane"), "/games/Varn");
  // The path is cut at the last folder named tolvane, in any case, and what follows is dropped
  // with it. The first tolvane stays, and in the next line tolvanezuv stays because the whole
  // folder name has to match.
  EXPECT_EQ(EditorGameFolder("/games/tolvane/Varn/TOLVANE/sub/"), "/games/tolvane/Varn");
  EXPECT_EQ(EditorGameFolder("/games/tolvanezuv"), "/games/tolvanezuv");

  int selected = 0;
  // Without a single obat file the list is empty. One file is enough for all 99 lines, with a
  // question mark before those that have no file.
  EXPECT_TRUE(ObatListLines(&selected).empty());
  folder.Write("game data/oobs/obat007.obf", std::string(kObatFileSize, '\0'));
  NationNames[7] = "Seventh";
  const std::vector<std::string> lines = ObatListLines(&selected);
  ASSERT_EQ(lines.size(), 99u);
  EXPECT_EQ(selected, 6);
  EXPECT_EQ(lines[6], "obat07 - Seventh");
  EXPECT_EQ(lines[7].rfind(" ? obat08 - ", 0), 0u);

  const OpenOutcome opened = OpenObatLine(6, lines[6]);
  EXPECT_TRUE(opened.opened);
  EXPECT_EQ(CurrentOob, 7);
  EXPECT_EQ(opened.caption, "Tolvane for WinZUV : - obat07 - Seventh");
  // Opening a line without a file reports it and leaves number 7 as the open file.
  const OpenOutcome missing = OpenObatLine(7, lines[7]);
  ASSERT_EQ(missing.messages.size(), 1u);
  EXPECT_EQ(missing.messages[0].text, "Try changing your current directory !");
  EXPECT_EQ(CurrentOob, 7);
}

TEST_F(CommandsTest, RecordStepsAndBrowserNumbers) {
  // Stepping back past record 1 is refused and not shortened: 5 less 10 stays at 5. Stepping
  // forward is shortened to the last record, so 245 plus 10 ends at 249.
  EXPECT_EQ(StepBack(5, 10), 5);
  EXPECT_EQ(StepBack(11, 10), 1);
  EXPECT_EQ(StepBack(1, 1), 1);
  EXPECT_EQ(StepForward(245, 249, 10), 249);
  EXPECT_EQ(StepForward(995, 999, 10), 999);
  EXPECT_EQ(RecordListLine(kFormationsPage, 7), "007  ");

  // The grid shows nine pictures from four below its number to four above, so a start at 5 shows 1
  // to 9.
  EXPECT_EQ(BrowserStartNumber(), 5);
  Browser.initial = 1234;
  EXPECT_EQ(BrowserStartNumber(), 1234);
  EXPECT_EQ(BrowserBoxNumber("150000").value_or(-1), 99999);
  EXPECT_EQ(PictureIdOf(70000), 65535) << "kept at the last number the 16-bit field holds";
  EXPECT_EQ(PictureNumberOfFile("pm00012.lbm").value_or(-1), 12);
  // Only digits may stand between the prefix and the extension. A name with minus signs gives no
  // number.
  EXPECT_FALSE(PictureNumberOfFile("pm-3-4.lbm"));
}

// A picture the reader refuses is hidden and the grid goes on past it, so no
// old picture stands beside the new number; numbers below 0 name no file.
TEST_F(CommandsTest, BrowserGridHidesARefusedPictureAndGoesOn) {
  const uint8_t palette[768] = {};
  const std::vector<uint8_t> pixels(160 * 80, 7);
  const std::vector<uint8_t> lbm = EncodePbm(160, 80, pixels.data(), palette);
  for (int n : {1, 3, 5}) folder.Write("game data/pictures/pm0000" + std::to_string(n) + ".lbm", std::string(lbm.begin(), lbm.end()));
  folder.Write("game data/pictures/pm00002.lbm", "FORM damaged");
  const std::array<std::optional<EightBitImage>, 9> grid = BrowserGrid(2);
  // Index i stands for number i less 2, so 1, 3 and 5 are at indexes 3, 5 and 7. Number 2 at index
  // 4 has a file the reader refuses, and 4 and 6 have none.
  const bool shown[9] = {false, false, false, true, false, true, false, true, false};  // -2..6
  for (int i = 0; i < 9; ++i) EXPECT_EQ(grid[static_cast<size_t>(i)].has_value(), shown[i]) << "number " << i - 2;
  // The names are listed without reading the pictures, so the damaged pm00002.lbm is among them.
  EXPECT_EQ(PictureFileNames(), (std::vector<std::string>{"pm00001.lbm", "pm00002.lbm", "pm00003.lbm", "pm00005.lbm"}));
}

}  // namespace
