// The spreadsheet dumps and the paste-buffer files: exact header and row
// texts, the round trip of a paste buffer, and the import's refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "oobfiles/csv_cells.h"
#include "oobfiles/editor_lookups.h"
#include "oobfiles/obat_csv.h"
#include "oobfiles/paste_files.h"
#include "tests/support/temp_folder.h"

namespace {

// Checks the CSV files made from the order-of-battle tables, and the way back from a CSV file into
// a paste buffer. The fixture fills the global tables, the writers turn them into files in the
// temporary folder, and the splitter here cuts those files at CR LF so that tests can compare
// lines by index. Text after the last CR LF fails the test and is dropped. Tables and paste
// buffers are globals that outlive a test, so the tests that fill the buffers also clear them. The
// last tests cover name lookups, clamping of typed values and the settings file.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find("\r\n", pos);
    EXPECT_NE(end, std::string::npos) << "every line ends in CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 2;
  }
  return lines;
}

// One record of each kind is filled: unit 2, weapon 3 and formation 4. Their neighbours stay
// unused, so a test can compare a full row with an unused one. SetUp runs before every test and
// writes these records again, so a test may change them without putting them back.
class CsvFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This comes first because the records below are laid over the new, empty OOB.
    NewObat(5);
    // The folder text appears word for word in the title line of a paste file, backslash included.
    OobFolder = "game data\\oobs";
    NationNames[5] = "Japan";
    NationNames[7] = "GB";
    UnitClassArray[59] = "Main Battle Tank";
    // After the name the twelve values follow the order of the weapon columns in the dump, so 20
    // is HE Pen, 10 HE Kill, 30 AP Pen and 40 AP Kill.
    OobWeapons[3] = {"105mm L7", 6, 4, 20, 10, 30, 40, 50, 60, 70, 80, 90, 100};
    OobUnits[2].name = "Type 74";
    OobUnits[2].nation = 7;  // the leading cells still show the dumped OOB
    OobUnits[2].unitClass = 59, OobUnits[2].cost = 300, OobUnits[2].size = 4, OobUnits[2].crew = 4;
    OobUnits[2].speed = 15, OobUnits[2].moveClass = 4, OobUnits[2].radio = 90, OobUnits[2].firstMonth = 1;
    OobUnits[2].firstYear = 75, OobUnits[2].lastMonth = 12, OobUnits[2].lastYear = 120;
    OobUnits[2].weapons = {3, 0, 0, 0};
    // Rounds go in pairs of HE and AP for each weapon, so weapon 1 has 20 HE and 30 AP rounds.
    OobUnits[2].rounds = {20, 30, 0, 0, 0, 0, 0, 0};
    OobUnits[2].heatRounds = 5, OobUnits[2].sabotRounds = 6, OobUnits[2].weaponSounds = {7, 0, 0, 0};
    OobUnits[2].steel = {30, 10, 5, 40, 15, 8, 3};
    OobUnits[2].icon = 123, OobUnits[2].picture = 4567, OobUnits[2].unitSound = 9;
    OobFormations[4].name = "Tank Platoon";
    OobFormations[4].nation = 5, OobFormations[4].formationType = 1, OobFormations[4].buyPage = 1;
    OobFormations[4].firstMonth = 1, OobFormations[4].firstYear = 75, OobFormations[4].lastMonth = 12;
    OobFormations[4].lastYear = 120, OobFormations[4].experience = -3, OobFormations[4].morale = 2;
    // A subunit number above 1000 stands for a formation, 1000 plus its slot. 1004 is therefore
    // formation 4, this same platoon, while 2 is the unit in slot 2.
    OobFormations[4].subUnits = {2, 1004, 0, 0, 0, 0, 0, 0, 0, 0};
    std::filesystem::create_directories(folder.path() / "dumps");
  }
  TempGameFolder folder;
};

TEST_F(CsvFilesTest, DumpHeadersAndRows) {
  std::vector<ObatMessage> messages;
  ASSERT_TRUE(DumpObatCsv(5, "dumps", &messages));
  const std::vector<std::string> units = Lines(folder.Read("dumps/obatDUMP05unit.csv"));
  // One header and slots 1 to 999; slot 0 gets no row.
  ASSERT_EQ(units.size(), 1000u);
  EXPECT_EQ(units[0],
            "Nation ID,Nationality,OB Slot No,Name,Nation,Class ID,Class,Cost,Size,Crew,Speed,Swim Spd,"
            "Move Class ID,Move Class,Radio%,Survivability,Lift Cap,Load Cost,1st Month Avail,1st Year Avail,"
            "Last Month Avail,Last Year Avail,Fire Control,Stabiliser,Vision,Nr S/D,Rate of Fire,EW,Range Finder,"
            "Weapon 1,Wpn 1 Name,Wpn1 HE Rds,Wpn1 AP Rds,Wpn1 HEAT Rds,Wpn1 SABOT Rds,Wpn1 Sound,Weapon 2,"
            "Wpn 2 Name,Wpn2 HE Rds,Wpn2 AP Rds,Wpn2 Sound,Weapon 3,Wpn 3 Name,Wpn3 HE Rds,Wpn3 AP Rds,Wpn3 Sound,"
            "Weapon 4,Wpn 4 Name,Wpn4 HE Rds,Wpn4 AP Rds,Wpn4 Sound,Steel HF,Steel HS,Steel HR,Steel TF,Steel TS,"
            "Steel TR,Steel Top,HEAT HF,HEAT HS,HEAT HR,HEAT TF,HEAT TS,HEAT TR,HEAT Top,ERA HF,ERA HS,ERA HR,"
            "ERA TF,ERA TS,ERA TR,ERA Top,Unit Sound,Graphic (Icon) ID,Picture (LBM) ID");
  // An unused slot still gets a full row, which keeps the line index equal to the slot. Its four
  // leading cells and 71 dashes make up the 75 columns of the header.
  EXPECT_EQ(units[1], "5,Japan,1,XUNUSEDX," + [] {
    std::string s;
    for (int i = 0; i < 71; ++i) s += "-,";
    return s;
  }());
  // The first cell is the dumped OOB, 5, and the fifth is the unit's own nation, 7. Numbers that
  // have a name are followed by it, as in 59 and 4, and an empty weapon slot gives 0 with an empty
  // name cell.
  EXPECT_EQ(units[2],
            "5,Japan,2,Type 74,7,59,Main Battle Tank,300,4,4,15,0,4,Track,90,0,0,0,1,75,12,120,0,0,0,0,0,0,0,"
            "3,105mm L7,20,30,5,6,7,0,,0,0,0,0,,0,0,0,0,,0,0,0,30,10,5,40,15,8,3,0,0,0,0,0,0,0,0,0,0,0,0,0,0,"
            "9,123,4567,");

  const std::vector<std::string> weapons = Lines(folder.Read("dumps/obatDUMP05wpns.csv"));
  // Weapons have 249 slots after the header, against 999 for units and formations.
  ASSERT_EQ(weapons.size(), 250u);
  EXPECT_EQ(weapons[0],
            "Nation ID,Nationality,OB Slot No,Name,Weapon Class,Weapon Size,Warhead Size,HE Pen,HE Kill,AP Pen,"
            "AP Kill,Accuracy,Range,Sabot Range,Sabot Pen,HEAT Pen,");
  EXPECT_EQ(weapons[3], "5,Japan,3,105mm L7,6,4,20,10,30,40,50,60,70,80,90,100,");

  const std::vector<std::string> forms = Lines(folder.Read("dumps/obatDUMP05fmns.csv"));
  ASSERT_EQ(forms.size(), 1000u);
  EXPECT_EQ(forms[0],
            "Nation ID,Nationality,OB Slot No,Name,Country,Form Type,FT Desc,Buy Page,BP Desc,Avail From Mo,"
            "Avail From Yr,Avail To Mo,Avail To Yr,Exp Mod,Mor Mod,Subunit 01,Description1,Subunit 02,"
            "Description2,Subunit 03,Description3,Subunit 04,Description4,Subunit 05,Description5,Subunit 06,"
            "Description6,Subunit 07,Description7,Subunit 08,Description8,Subunit 09,Description9,Subunit 10,"
            "Description,");
  // The name of a unit is set in square brackets and that of a formation is not, so 2 gives [Type
  // 74] and 1004 gives Tank Platoon. An empty place gives 0 and an empty description.
  EXPECT_EQ(forms[4],
            "5,Japan,4,Tank Platoon,5,1,Platoon,1,Armour,1,75,12,120,-3,2,2,[Type 74],1004,Tank Platoon,"
            "0,,0,,0,,0,,0,,0,,0,,0,,");
}

// A name with a comma would split its cell: the writer refuses that file
// and still writes the others.
TEST_F(CsvFilesTest, NameWithACommaIsRefused) {
  // Weapon 3 is carried by unit 2, so its name is due in both the weapon file and the unit file.
  // The formation file names only units and formations and is not affected.
  OobWeapons[3].name = "105mm, L7";
  std::vector<ObatMessage> messages;
  EXPECT_FALSE(DumpObatCsv(5, "dumps", &messages));
  ASSERT_EQ(messages.size(), 2u);  // the unit file names the weapon too
  EXPECT_NE(messages[0].text.find("105mm, L7"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "dumps/obatDUMP05unit.csv"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "dumps/obatDUMP05fmns.csv"));
  // The paste export applies the same rule to the name of a used slot, and it too leaves no file
  // behind.
  UnitPasteBuffer[1].used = 1;
  UnitPasteBuffer[1].record.name = "A,B";
  ObatMessage m;
  EXPECT_FALSE(ExportUnitPasteCsv("dumps/p.k3u", &m));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "dumps/p.k3u"));
  // The used slot would otherwise still be there for a later test.
  ClearPasteBuffers();
}

TEST_F(CsvFilesTest, PasteBufferRoundTrip) {
  ClearPasteBuffers();
  // The title line is built from this number and its nation name, which gives Obat07 - GB although
  // the records below carry 5 as their source.
  CurrentOob = 7;
  UnitPasteBuffer[2] = {OobUnits[2], 5, 1};
  // Seven different values show that each armour face returns to its own place; equal ones would
  // hide a swap.
  UnitPasteBuffer[2].record.era = {11, 12, 13, 14, 15, 16, 17};
  UnitPasteBuffer[2].record.firstMonth = 3;  // months do not travel
  WeaponPasteBuffer[3] = {OobWeapons[3], 5, 1};
  FormationPasteBuffer[4] = {OobFormations[4], 5, 1};
  ASSERT_TRUE(ExportUnitPasteCsv("dumps/TolPASTE07unit.csv"));
  ASSERT_TRUE(ExportWeaponPasteCsv("dumps/TolPASTE07wpns.csv"));
  ASSERT_TRUE(ExportFormationPasteCsv("dumps/TolPASTE07fmns.csv"));
  const std::vector<std::string> lines = Lines(folder.Read("dumps/TolPASTE07wpns.csv"));
  ASSERT_EQ(lines.size(), 1001u);
  EXPECT_EQ(lines[0], "WEAPON PASTE BUFFER FROM game data\\oobs\\Obat07 - GB,");
  EXPECT_EQ(lines[4], "3,105mm L7,6,4,20,10,30,40,50,60,70,80,90,100,");
  // Unused slots are marked by the name XUNUSEDX and filled with X, not with numbers. The import
  // has to know the name before it reads the cells as numbers.
  EXPECT_EQ(lines[5], "4,XUNUSEDX,X,X,X,X,X,X,X,X,X,X,X,X,X,");
  // After nation, type and buy page come only the two years, 75 and 120, and then the ten
  // subunits. Months and modifiers have no cell here, so they cannot come back on import.
  EXPECT_EQ(Lines(folder.Read("dumps/TolPASTE07fmns.csv"))[5],
            "4,Tank Platoon,5,1,1,75,120,2,1004,0,0,0,0,0,0,0,0,");

  const auto units = UnitPasteBuffer;
  const auto weapons = WeaponPasteBuffer;
  ClearPasteBuffers();
  // Slot 5 was unused at export, so its row in the file is an XUNUSEDX row. The record has to be
  // set after the clear and before the import for the check below to mean anything.
  UnitPasteBuffer[5].used = 1, UnitPasteBuffer[5].record.name = "Kept";  // XUNUSEDX never clears
  ASSERT_TRUE(ImportUnitPasteCsv("dumps/TolPASTE07unit.csv"));
  ASSERT_TRUE(ImportWeaponPasteCsv("dumps/TolPASTE07wpns.csv"));
  ASSERT_TRUE(ImportFormationPasteCsv("dumps/TolPASTE07fmns.csv"));
  const OobUnitRec& u = UnitPasteBuffer[2].record;
  // The file rows hold no source number, so the 5 set before the export is lost and an imported
  // record gets 99.
  EXPECT_EQ(UnitPasteBuffer[2].sourceOob, 99);
  EXPECT_EQ(u.name, "Type 74");
  EXPECT_EQ(u.cost, 300);
  EXPECT_EQ(u.era, units[2].record.era);
  EXPECT_EQ(u.steel, units[2].record.steel);
  EXPECT_EQ(u.heatRounds, 5);
  EXPECT_EQ(u.sabotRounds, 6);
  EXPECT_EQ(u.picture, 4567);
  EXPECT_EQ(u.firstMonth, 0);
  EXPECT_EQ(UnitPasteBuffer[5].record.name, "Kept");
  EXPECT_EQ(WeaponPasteBuffer[3].record.heatPenetration, weapons[3].record.heatPenetration);
  EXPECT_EQ(FormationPasteBuffer[4].record.subUnits, OobFormations[4].subUnits);
  EXPECT_EQ(FormationPasteBuffer[4].record.experience, 0);  // modifiers do not travel
  EXPECT_FALSE(FormationPasteBuffer[3].used);
  ClearPasteBuffers();
}

// A file that cannot be used leaves the buffer exactly as it was; a bad
// number is named by its line and cell.
TEST_F(CsvFilesTest, ImportRefusals) {
  const std::string header = "Slot No,Name,\r\n";
  // The rest must bring its own closing comma, since only the line end is added here.
  auto weaponLine = [](const std::string& slot, const std::string& name, const std::string& rest) {
    return slot + "," + name + "," + rest + "\r\n";
  };
  // Twelve valid values, which with slot and name make the 14 cells a weapon line needs.
  const std::string good = "1,2,3,4,5,6,7,8,9,10,11,12,";
  struct Case {
    const char* what;
    std::string file;
    const char* message;  // a part of the warning
  };
  const Case cases[] = {
      {"no markers", "SOME FILE,\r\n" + header, "appears NOT to be a valid WinZUV .csv file! "},
      {"other kind", "UNIT PASTE BUFFER FROM x,\r\n" + header, "appears NOT to be a valid WinZUV .csv file! "},
      {"not a number", "WEAPON PASTE BUFFER FROM x,\r\n" + header + weaponLine("1", "Gun", "1,2,X,4,5,6,7,8,9,10,11,12,"),
       "line 3, cell 5: \"X\" is not a number from 0 to 255"},
      {"empty cell", "WEAPON PASTE BUFFER FROM x,\r\n" + header + weaponLine("1", "Gun", good) +
                         weaponLine("2", "Gun", "1,2,3,,5,6,7,8,9,10,11,12,"),
       "line 4, cell 6"},
      {"too wide", "WEAPON PASTE BUFFER FROM x,\r\n" + header + weaponLine("1", "Gun", "300,2,3,4,5,6,7,8,9,10,11,12,"),
       "line 3, cell 3: \"300\" is not a number from 0 to 255"},
      {"negative", "WEAPON PASTE BUFFER FROM x,\r\n" + header + weaponLine("1", "Gun", "-1,2,3,4,5,6,7,8,9,10,11,12,"),
       "line 3, cell 3"},
      {"short line", "WEAPON PASTE BUFFER FROM x,\r\n" + header + weaponLine("1", "Gun", "1,2,3,"),
       "line 3: 14 cells expected, 5 found"},
      {"cut off at the end", "WEAPON PASTE BUFFER FROM x,\r\n" + header + "1,Gun,1,2,3,4,5,6,7,8,9,10,11",
       "line 3: 14 cells expected, 13 found"},
  };
  for (const Case& c : cases) {
    ClearPasteBuffers();
    WeaponPasteBuffer[1].record.name = "Before";
    folder.Write("in.k3w", c.file);
    ObatMessage m;
    EXPECT_FALSE(ImportWeaponPasteCsv("in.k3w", &m)) << c.what;
    EXPECT_NE(m.text.find(c.message), std::string::npos) << c.what << ": " << m.text;
    EXPECT_EQ(WeaponPasteBuffer[1].record.name, "Before") << c.what;
    EXPECT_FALSE(WeaponPasteBuffer[1].used) << c.what;
  }
  ObatMessage m;
  EXPECT_FALSE(ImportWeaponPasteCsv("missing.k3w", &m));
  EXPECT_EQ(m.text, "Unable to open csv output file missing.k3w");

  // Accepted: a dump of the same kind, a last cell without its comma at the
  // end of the file, a long name cut to 15, a file that stops early.
  folder.Write("in.k3w", "obatDUMP07 WEAPON list,\r\n" + header + weaponLine("1", "A Very Long Weapon Name", good) +
                             "2,Gun,1,2,3,4,5,6,7,8,9,10,11,255");
  // The title of a dump is accepted for its kind, like that of a paste file. The second record
  // ends without a comma or line end but has all 14 cells, unlike the refused one that was cut off
  // after 13.
  ASSERT_TRUE(ImportWeaponPasteCsv("in.k3w", &m)) << m.text;
  EXPECT_EQ(WeaponPasteBuffer[1].record.name, "A Very Long Wea");
  EXPECT_EQ(WeaponPasteBuffer[2].record.heatPenetration, 255);
  // The file ends after slot 2, which is no error; the slots it does not mention stay as they
  // were.
  EXPECT_FALSE(WeaponPasteBuffer[3].used);
  ClearPasteBuffers();
}

TEST(EditorLookups, NamesAndClamps) {
  EXPECT_EQ(DigitsOnly("12 mm"), "12");
  EXPECT_EQ(DigitsOnly("abc"), "0");
  EXPECT_EQ(DigitsOnly(""), "0");
  EXPECT_EQ(DigitsOnly("-5"), "-5");
  EXPECT_EQ(ClampEditValue(0, 255, "300"), "255");
  EXPECT_EQ(ClampEditValue(0, 255, "-3"), "0");
  // Text without a digit counts as 0, which the lower bound then raises to 1.
  EXPECT_EQ(ClampEditValue(1, 12, "x"), "1");
  // Twenty digits do not fit a 64-bit integer, and the result must still be the upper bound, not a
  // wrapped number.
  EXPECT_EQ(ClampEditValue(0, 99999, "99999999999999999999"), "99999");
  // A lone minus sign, or one between digits, is no number at all, so there is no value to clamp.
  EXPECT_EQ(ClampEditValue(0, 10, "-"), std::nullopt);
  EXPECT_EQ(ClampEditValue(0, 10, "5-3"), std::nullopt);
  EXPECT_EQ(NationName(0), "Unknown");
  EXPECT_EQ(NationName(100), "Unknown");
  EXPECT_EQ(NationName(-4), "Unknown");
  EXPECT_EQ(WeaponClassName(0), "Unknown Class");
  EXPECT_EQ(WeaponClassName(27), "Unknown Class");
  EXPECT_EQ(WeaponClassName(24), "Top Attack HEAT-Inertial Guidance ");
  EXPECT_EQ(MoveClassName(1), "UNKNOWN");
  EXPECT_EQ(MoveClassName(8), "Snowmobile");
  // Page 6 is unknown although page 10 has a name, so the valid pages have a gap and a test of the
  // highest number would not be enough.
  EXPECT_EQ(BuyPageName(6), "Unknown");
  EXPECT_EQ(BuyPageName(10), "Battalion HQ.");
  EXPECT_EQ(FormationTypeName(5), "Bn HQ");
  EXPECT_EQ(FormationTypeName(6), "Unknown");

  NewObat(1);
  // This is the last of the ten places, so the search has to run through them all. The entry is
  // compared whole: 1042 is not a use of unit 42.
  OobFormations[7].subUnits[9] = 1042;
  EXPECT_TRUE(UnitUsedInFormations(1042));
  EXPECT_FALSE(UnitUsedInFormations(42));
}

TEST(EditorLookups, SettingsFile) {
  TempGameFolder folder;
  folder.Write("tolvane/TLZUV.ini", "[NationNames]\r\nobat7=GB\r\n[UnitClassNames]\r\nUnitClass59=Main Battle Tank\r\n"
                                    "[Tolvane]\r\nTransparentColour=300\r\n");
  ReadEditorSettings("tolvane/TLZUV.ini");
  EXPECT_EQ(NationName(7), "GB");
  // The file names only obat7, so nation 8 shows the text for a name that was not read.
  EXPECT_EQ(NationName(8), "*NO INI FILE!*");
  EXPECT_EQ(UnitClassName(59), "Main Battle Tank");
  // The file asks for 300, which is held to 255.
  EXPECT_EQ(TransparentColour, 255);
  // The colour is a global, so the 255 read here would stay in force after this test.
  TransparentColour = 240;
}

}  // namespace
