// The order-of-battle image: where every field lands in the file, what a
// load and save keep and change, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "oobfiles/obat_image.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace {

// Checks the byte layout of an order-of-battle file and what saving and loading do to it. A save
// lays the global tables over the byte image and writes the image; a load fills the image from the
// file and the tables from the image. Tests therefore set table records or raw image bytes, save,
// and look at the file by offset, or load it again and look at the tables. The image keeps its
// length and contents between calls, so the order of saves and loads within a test matters.
std::string Bytes(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

// The oobs folder has to exist before a save, since saving into a missing folder fails. OobFolder
// uses a backslash where the tests read with a slash; both mean the same place.
class ObatImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(folder.path() / "game data" / "oobs");
    OobFolder = "game data\\oobs";
  }
  std::string FileText(int n) { return folder.Read("game data/oobs/" + ObatFileName(n)); }
  TempGameFolder folder;
};

// Every field of one slot set to its own value, written, and found at the
// offset the file layout gives it.
TEST_F(ObatImageTest, EveryFieldLandsAtItsOffset) {
  NewObat(7);
  OobComment = "Test comment";
  OobUnitRec& u = OobUnits[5];
  u.name = "Unit Five";
  u.unitClass = 59, u.carried1 = 201, u.size = 3, u.crew = 4;
  u.weapons = {11, 12, 13, 14};
  u.rounds = {21, 22, 23, 24, 25, 26, 27, 28};
  u.speed = 30;
  for (int i = 0; i < 7; ++i) u.steel[i] = 40 + i, u.heat[i] = 50 + i, u.era[i] = 60 + i;
  // Cost and picture take two bytes each, low byte first. For slot 5 the cost 0x1234 is 0x34 at
  // 72080 + 10 and 0x12 one byte later.
  u.radio = 71, u.firstYear = 72, u.lastYear = 73, u.cost = 0x1234, u.nation = 7, u.picture = 0x2345;
  u.vision = 74, u.fireControl = 75, u.sabotRounds = 76, u.heatRounds = 77, u.rateOfFire = 78;
  u.stabiliser = 79, u.rangeFinder = 80, u.ew = 81, u.liftCapacity = 82, u.survivability = 83;
  u.loadCost = 84, u.icon = 0x0456, u.swimSpeed = 85, u.moveClass = 3, u.smokeDischargers = 86;
  u.firstMonth = 5, u.lastMonth = 9, u.unitSound = 87, u.weaponSounds = {88, 89, 90, 91};
  u.carried2 = 202, u.winterIcon = 0x0567, u.desertIcon = 0x0678;
  OobWeaponRec& w = OobWeapons[3];
  // In the file the HE and AP values sit side by side: penetration 10 and 12 at 4830 + 6 and the
  // byte after it, kill 11 and 13 at 5330 + 6 in the same way.
  w = {"Gun Three", 6, 2, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
  OobFormationRec& f = OobFormations[9];
  f.name = "Form Nine", f.nation = 7, f.firstYear = 50, f.firstMonth = 2, f.lastYear = 99;
  f.lastMonth = 11, f.buyPage = 3, f.formationType = 1;
  // The entries run 1000, 1101 and so on to 1909, all too big for one byte, so both halves of each
  // are used.
  for (int i = 0; i < 10; ++i) f.subUnits[i] = static_cast<uint16_t>(1000 + 100 * i + i);
  f.experience = -5, f.morale = 6;
  ASSERT_EQ(SaveObat(7, OobFolder), 0);

  const std::string b = FileText(7);
  ASSERT_EQ(b.size(), static_cast<size_t>(kObatFileSize));
  // Plain char may be signed, and then 0xFB would compare as -5 and not as 251.
  auto at = [&](int offset) { return static_cast<uint8_t>(b[offset]); };
  // The length is given so that the closing zero byte is part of the comparison.
  EXPECT_EQ(b.substr(0, 13), std::string("Test comment\0", 13));
  EXPECT_EQ(b.substr(80 + 3 * 15, 10), std::string("Gun Three\0", 10));
  EXPECT_EQ(b.substr(10080 + 5 * 15, 10), std::string("Unit Five\0", 10));
  EXPECT_EQ(b.substr(131080 + 9 * 15, 10), std::string("Form Nine\0", 10));
  struct Expect {
    int offset;
    int value;
  };
  // An offset is the start of a column plus the slot times the bytes per slot. Unit 5 is at +5 in
  // a byte column, +20 with four weapons and +70 with fourteen armour values; formation 9 has ten
  // two-byte subunits, so it starts at +180 and its last entry is at +198. Experience -5 is stored
  // as 0xFB.
  const Expect cases[] = {
      {3830 + 3, 6}, {4330 + 3, 2}, {4580 + 3, 9}, {4830 + 6, 10}, {4831 + 6, 12}, {5330 + 6, 11},
      {5331 + 6, 13}, {5830 + 3, 14}, {6080 + 3, 15}, {6330 + 3, 16}, {6580 + 3, 17}, {6830 + 3, 18},
      {25080 + 5, 59}, {26080 + 5, 201}, {27080 + 5, 3}, {28080 + 5, 4}, {29080 + 20, 11},
      {29080 + 23, 14}, {33080 + 40, 21}, {33080 + 47, 28}, {41080 + 5, 30}, {42080 + 70, 40},
      {42080 + 76, 46}, {42080 + 77, 50}, {42080 + 83, 56}, {56080 + 35, 60}, {56080 + 41, 66},
      {69080 + 5, 71}, {70080 + 5, 72}, {71080 + 5, 73}, {72080 + 10, 0x34}, {72081 + 10, 0x12},
      {74080 + 5, 7}, {75080 + 10, 0x45}, {75081 + 10, 0x23}, {77080 + 5, 74}, {78080 + 5, 75},
      {79080 + 5, 76}, {80080 + 5, 77}, {81080 + 5, 78}, {82080 + 5, 79}, {83080 + 5, 80},
      {84080 + 5, 81}, {85080 + 5, 82}, {86080 + 5, 83}, {87080 + 5, 84}, {88080 + 10, 0x56},
      {88081 + 10, 0x04}, {90080 + 5, 85}, {91080 + 5, 3}, {92080 + 5, 86}, {93080 + 5, 5},
      {94080 + 5, 9}, {95080 + 5, 87}, {96080 + 20, 88}, {96080 + 23, 91}, {100080 + 5, 202},
      {101080 + 10, 0x67}, {101081 + 10, 0x05}, {103080 + 10, 0x78}, {103081 + 10, 0x06},
      {146080 + 9, 7}, {147080 + 9, 50}, {148080 + 9, 99}, {149080 + 9, 3}, {150080 + 9, 1},
      {151080 + 180, 0xE8}, {151081 + 180, 0x03}, {151080 + 198, (1000 + 909) & 255},
      {171080 + 9, 2}, {172080 + 9, 11}, {173080 + 9, 0xFB}, {174080 + 9, 6},
  };
  for (const Expect& e : cases) EXPECT_EQ(at(e.offset), e.value) << "offset " << e.offset;

  // Read back, every field comes home.
  const OobUnitRec unit = OobUnits[5];
  const OobFormationRec form = OobFormations[9];
  // The tables are emptied first, so the values checked below can only have come from the file.
  NewObat(7);
  ASSERT_EQ(LoadObat(7), 0);
  EXPECT_EQ(OobComment, "Test comment");
  EXPECT_EQ(OobWeapons[3].name, "Gun Three");
  EXPECT_EQ(OobWeapons[3].heatPenetration, 18);
  EXPECT_EQ(OobUnits[5].desertIcon, unit.desertIcon);
  EXPECT_EQ(OobUnits[5].weaponSounds, unit.weaponSounds);
  EXPECT_EQ(OobUnits[5].era, unit.era);
  EXPECT_EQ(OobUnits[5].carried1, 201);
  EXPECT_EQ(OobFormations[9].subUnits, form.subUnits);
  EXPECT_EQ(OobFormations[9].experience, -5);
}

// Bytes no table field covers (slot 0, the spare and slope columns, unused
// areas, anything past the formations) come out of a load and save as they
// went in, for a full file and for a longer one.
TEST_F(ObatImageTest, UninterpretedBytesSurviveLoadAndSave) {
  for (int size : {kObatFileSize, kObatFileSize + 5000}) {
    NewObat(12);
    // The unit has a name and dates within bounds, so the tidy rules of a save leave its bytes
    // alone.
    OobUnits[1].name = "Rifle Squad";
    OobUnits[1].nation = 12, OobUnits[1].unitClass = 1, OobUnits[1].firstYear = 46;
    OobUnits[1].lastYear = 120, OobUnits[1].firstMonth = 1, OobUnits[1].lastMonth = 12;
    // The length of the image decides how many bytes a save writes, so the second round gives a
    // file 5000 bytes longer.
    OobImage.length = size;
    // The size is the seed, so each run uses the same bytes and a failure can be repeated.
    std::mt19937 rng(size);
    // Both ends are included, hence the - 1 on the sizes passed in below.
    auto noise = [&](int from, int to) {
      for (int i = from; i <= to; ++i) OobImage.bytes[i] = static_cast<uint8_t>(rng());
    };
    noise(7080, 10079);
    noise(105080, 131079);
    noise(175080, size - 1);
    // One byte for each of 250 weapon slots; the slopes in the next line take six bytes for each
    // of 1000 units.
    noise(ObatWeaponColumns::kSpare, ObatWeaponColumns::kSpare + 249);
    noise(ObatUnitColumns::kArmourSlopes, ObatUnitColumns::kArmourSlopes + 5999);
    noise(ObatUnitColumns::kName, ObatUnitColumns::kName + 14);          // slot 0
    // Twenty bytes are the ten subunits of formation slot 0.
    noise(ObatFormationColumns::kSubUnits, ObatFormationColumns::kSubUnits + 19);
    ASSERT_EQ(SaveObat(12, OobFolder), 0);
    const std::string first = FileText(12);
    ASSERT_EQ(first.size(), static_cast<size_t>(size));
    EXPECT_EQ(first.substr(7080, 3000), Bytes({OobImage.bytes.begin() + 7080, OobImage.bytes.begin() + 10080}));
    ObatMessage message;
    ASSERT_EQ(LoadObat(12, &message), 0);
    // A longer file loads with success but with a warning; only the exact size loads without a
    // message.
    EXPECT_EQ(message.caption.empty(), size == kObatFileSize);
    ASSERT_EQ(SaveObat(12, OobFolder), 0);
    // The second file is compared whole, so a single byte changed by load or save fails the test.
    EXPECT_EQ(FileText(12), first) << "size " << size;
  }
}

// What a save changes: trimmed names, dates within bounds (the table keeps
// its value), no size for off-map classes, and the tidy rules for nameless
// slots of the loaded nation only.
TEST_F(ObatImageTest, SaveTidiesNamesDatesAndSizes) {
  NewObat(7);
  OobUnits[1] = {};
  // Trimming and the size rule change the table as well as the file, unlike the date bounds in the
  // next line.
  OobUnits[1].name = "  Padded\t", OobUnits[1].unitClass = 155, OobUnits[1].size = 4;
  OobUnits[1].firstYear = 0, OobUnits[1].lastYear = 130, OobUnits[1].firstMonth = 0, OobUnits[1].lastMonth = 13;
  OobUnits[2].name = "ABCDEFGHIJKLMNO";  // exactly 15, no terminating zero
  OobUnits[3].nation = 7, OobUnits[3].firstYear = 50;   // nameless, this nation: cleared
  OobUnits[4].nation = 11, OobUnits[4].firstYear = 50;  // nameless, other nation: kept
  OobUnits[5].nation = 7, OobUnits[5].unitClass = 3, OobUnits[5].firstYear = 50;  // has a class: kept
  // A named formation is kept, and its zero months are filled apart: the first becomes 1 and the
  // last 12, not the nearest bound.
  OobFormations[1].name = "HQ", OobFormations[1].firstMonth = 0, OobFormations[1].lastMonth = 0;
  OobFormations[2].nation = 7, OobFormations[2].lastYear = 90;  // nameless, this nation: cleared
  ASSERT_EQ(SaveObat(7, OobFolder), 0);
  const std::string b = FileText(7);
  auto at = [&](int offset) { return static_cast<uint8_t>(b[offset]); };
  EXPECT_EQ(OobUnits[1].name, "Padded");
  EXPECT_EQ(b.substr(10080 + 15, 7), std::string("Padded\0", 7));
  EXPECT_EQ(OobUnits[1].size, 0);
  EXPECT_EQ(at(27080 + 1), 0);
  EXPECT_EQ(at(70080 + 1), 1);
  EXPECT_EQ(at(71080 + 1), 120);
  EXPECT_EQ(at(93080 + 1), 1);
  EXPECT_EQ(at(94080 + 1), 12);
  EXPECT_EQ(OobUnits[1].lastYear, 130);  // the table keeps its value
  // Slot 2 fills its 15 bytes completely, so the zero compared after it is the first byte of slot
  // 3, whose name is empty.
  EXPECT_EQ(b.substr(10080 + 30, 16), std::string("ABCDEFGHIJKLMNO") + '\0');
  EXPECT_EQ(at(74080 + 3), 0);
  EXPECT_EQ(at(70080 + 3), 1);  // cleared to 0, written within bounds
  EXPECT_EQ(at(74080 + 4), 11);
  EXPECT_EQ(at(70080 + 4), 50);
  EXPECT_EQ(at(70080 + 5), 50);
  EXPECT_EQ(at(171080 + 1), 1);
  EXPECT_EQ(at(172080 + 1), 12);
  EXPECT_EQ(OobFormations[1].lastMonth, 0);
  EXPECT_EQ(at(146080 + 2), 0);
  // The year 90 was cleared to 0 with the rest of the record and then raised to the lower bound of
  // 1.
  EXPECT_EQ(at(148080 + 2), 1);

  ASSERT_EQ(LoadObat(7), 0);
  // With no zero byte to stop at, reading has to end at the column width or it would run on into
  // the next name.
  EXPECT_EQ(OobUnits[2].name, "ABCDEFGHIJKLMNO");
}

TEST_F(ObatImageTest, NameEndsAtTheFirstZeroByte) {
  NewObat(7);
  const char raw[] = {'A', 'B', 0, 'C', 'D'};
  // Slot 0 takes the first 15 bytes of a name column, so + 15 is slot 1.
  std::copy(raw, raw + 5, OobImage.bytes.begin() + ObatUnitColumns::kName + 15);
  std::copy(raw, raw + 5, OobImage.bytes.begin() + ObatWeaponColumns::kName + 15);
  // The image is written directly because SaveObat would first put the empty table names over
  // these raw bytes.
  ReplaceGameFile("game data/oobs/obat007.obf", OobImage.bytes.data(), kObatFileSize);
  ASSERT_EQ(LoadObat(7), 0);
  EXPECT_EQ(OobUnits[1].name, "AB");
  EXPECT_EQ(OobWeapons[1].name, "AB");
}

TEST_F(ObatImageTest, FileNames) {
  EXPECT_EQ(ObatFileName(7), "obat007.obf");
  EXPECT_EQ(ObatFileName(42), "obat042.obf");
  EXPECT_EQ(ObatFileName(123), "obat123.obf");
  NewObat(1);
  ASSERT_EQ(SaveObatAs("my own order of battle.obf", OobFolder), 0);
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "game data/oobs/my own order of battle.obf"));
  // Saving under a free name also makes it the file name of the image.
  EXPECT_EQ(OobImage.fileName, "my own order of battle.obf");
  ObatMessage m;
  // A name that leads out of the folder is refused with a message.
  EXPECT_EQ(SaveObatAs("../escape.obf", OobFolder, &m), 1);
  EXPECT_FALSE(m.text.empty());
  // The answer depends on the file: the same number is found after the save below.
  EXPECT_FALSE(ObatExists(2));
  EXPECT_FALSE(ObatExists(1000));
  ASSERT_EQ(SaveObat(2, OobFolder), 0);
  EXPECT_TRUE(ObatExists(2));
}

// A missing file changes nothing; a short one never shows the bytes of the
// file loaded before it; one longer than the image is refused, since saving
// it would cut it.
TEST_F(ObatImageTest, LoadRefusalsAndShortFiles) {
  NewObat(7);
  // Slot 900 lies past byte 20000 in both columns, the name at 10080 + 900 * 15 = 23580 and the
  // crew at 28080 + 900 = 28980. The short file loaded later does not reach either of them.
  OobUnits[900].name = "Late Slot", OobUnits[900].crew = 9;
  ASSERT_EQ(SaveObat(7, OobFolder), 0);
  ASSERT_EQ(LoadObat(7), 0);

  ObatMessage m;
  EXPECT_EQ(LoadObat(42, &m), 1);
  EXPECT_EQ(m.caption, "File Load Error");
  EXPECT_EQ(m.text, "Unable to find obat042.obf");
  EXPECT_EQ(OobUnits[900].name, "Late Slot");
  EXPECT_EQ(OobImage.length, kObatFileSize);

  folder.Write("game data/oobs/obat043.obf", std::string(20000, 'A'));
  // A short file is a warning, not a refusal, so the result is still 0 and the image takes the
  // short length.
  ASSERT_EQ(LoadObat(43, &m), 0);
  EXPECT_EQ(m.caption, "File Load Warning");
  EXPECT_EQ(OobImage.length, 20000);
  EXPECT_EQ(OobUnits[900].name, "");
  EXPECT_EQ(OobUnits[900].crew, 0);
  // The file is all letters, so the name runs to its full 15 bytes.
  EXPECT_EQ(OobWeapons[1].name, std::string(15, 'A'));

  // One byte over the capacity is the smallest size that must be refused.
  folder.Write("game data/oobs/obat044.obf", std::string(kObatImageCapacity + 1, 'B'));
  EXPECT_EQ(LoadObat(44, &m), 1);
  // The refused load leaves the length of the file loaded before it.
  EXPECT_EQ(OobImage.length, 20000);
}

// A save that cannot be written reports it and leaves the old file whole.
TEST_F(ObatImageTest, FailedSaveKeepsTheOldFile) {
  NewObat(7);
  OobUnits[1].name = "Original";
  ASSERT_EQ(SaveObat(7, OobFolder), 0);
  const std::string before = FileText(7);
  OobUnits[1].name = "Changed";
  ObatMessage m;
  int result;
  {
    // The limit is below the size of a full file, so the write starts and then fails. The inner
    // block ends its lifetime before the checks that follow.
    FileSizeLimit cap(100000);  // the disk fills up part-way through the write
    result = SaveObat(7, OobFolder, &m);
  }
  EXPECT_EQ(result, 1);
  EXPECT_EQ(m.caption, "File Save Error");
  EXPECT_EQ(m.text, "Unable to save obat007.obf");
  // The whole file is compared, so a partly written one would be noticed as well as a missing one.
  EXPECT_EQ(FileText(7), before);
  EXPECT_EQ(SaveObat(7, "no such folder", &m), 1);
}

}  // namespace
