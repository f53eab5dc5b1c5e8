// The starter orders of battle, their icons, photos and the data editor's
// settings file, read back through our own readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "datakit/palette_design.h"
#include "datakit/starter_oobs.h"
#include "oobfiles/editor_lookups.h"
#include "oobfiles/icon_choice.h"
#include "core/icon_pictures.h"
#include "oobfiles/obat_image.h"
#include "oobfiles/picture_readers.h"
#include "platform/gamepath.h"
#include "platform/gfx.h"
#include "tests/support/temp_folder.h"

namespace {

const std::filesystem::path kStarter = VARN_STARTER_TEMPLATE;

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class StarterOobsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetGameFolderRoot(kStarter.string());
    OobFolder = "game data/oobs";
    GraphicsFolder = "game data/graphics";
  }
};

// Each file loads, saves back byte for byte, and matches its copy in the
// factory set.
TEST_F(StarterOobsTest, FilesRoundTripAndHaveTheirFactoryCopies) {
  for (int nation : kStarterNations) {
    const std::string name = ObatFileName(nation);
    const std::string bytes = ReadAll(kStarter / "game data/oobs" / name);
    ASSERT_EQ(bytes.size(), static_cast<size_t>(kObatFileSize)) << name;
    EXPECT_EQ(ReadAll(kStarter / "game data/oobs/default oobs" / name), bytes) << name;
    CurrentOob = static_cast<uint16_t>(nation);
    ObatMessage m;
    ASSERT_EQ(LoadObat(nation, &m), 0) << m.text;
    EXPECT_TRUE(m.caption.empty());
    TempGameFolder out;
    std::filesystem::create_directories(out.path() / "oobs");
    ASSERT_EQ(SaveObat(nation, "oobs", &m), 0) << m.text;
    EXPECT_EQ(out.Read("oobs/" + name), bytes) << name;
    SetGameFolderRoot(kStarter.string());
  }
}

// The year each starter army first stood: Germany's from the Bundesgrenzschutz
// of 1951 and the Bundeswehr of 1956, Israel's from the Haganah; before
// that a nation offers its battalion command post alone.
int ArmyFullYear(int nation) { return nation == 44 ? 56 : 46; }

// The slots the programs give a meaning, in every nation.
TEST_F(StarterOobsTest, SlotsWithAFixedMeaning) {
  const int planSlots[] = {2,  4,  6,  7,  8,  9,  15, 16, 17, 18, 19, 20, 21, 29, 30, 31, 32, 33, 34, 35,
                           37, 39, 41, 42, 43, 45, 46, 47, 49, 50, 51, 53, 55, 56, 57, 63, 65, 80, 81, 150};
  for (int nation : kStarterNations) {
    CurrentOob = static_cast<uint16_t>(nation);
    ASSERT_EQ(LoadObat(nation), 0);
    const OobFormationRec& hq = OobFormations[1];
    EXPECT_EQ(hq.formationType, 5) << nation;
    EXPECT_EQ(hq.buyPage, 10) << nation;
    EXPECT_EQ(hq.nation, nation);
    EXPECT_EQ(hq.firstYear, 46);
    EXPECT_EQ(hq.lastYear, 120);
    ASSERT_GE(hq.subUnits[0], 1);
    ASSERT_LT(hq.subUnits[0], 1000);
    EXPECT_EQ(OobUnits[hq.subUnits[0]].unitClass, 55);
    EXPECT_EQ(OobUnits[249].unitClass, 54);
    EXPECT_EQ(OobUnits[249].moveClass, 0);
    // The boat and the barge keep their class's own locomotion (movement
    // class 0): the file's 4 and 5 would give track and vessel.
    EXPECT_EQ(OobUnits[246].unitClass, 42);
    EXPECT_EQ(OobUnits[246].moveClass, 0);
    EXPECT_EQ(OobUnits[247].unitClass, 41);
    EXPECT_EQ(OobUnits[247].moveClass, 0);
    // The landing craft of a beach assault: a small craft (an amphibian with
    // room and a swim speed) and a large one (lift above 247, so that the
    // barge of slot 247 is none), in service throughout, radio values not
    // ending in 3, which the offer passes over.
    int small = 0, large = 0;
    for (int s = 1; s < kObatUnitSlots; ++s) {
      const OobUnitRec& u = OobUnits[s];
      if (u.name.empty() || u.firstYear != 46 || u.lastYear != 120 || u.radio % 10 == 3) continue;
      small += u.unitClass == 34 && u.liftCapacity > 12 && u.swimSpeed > 3;
      large += u.unitClass == 41 && u.liftCapacity > 247;
    }
    EXPECT_EQ(small, 1) << nation;
    EXPECT_EQ(large, 1) << nation;
    EXPECT_LE(OobUnits[247].liftCapacity, 247);
    const OobWeaponRec& bomb = OobWeapons[198];
    EXPECT_EQ(bomb.name, "1000lb Bomb");
    EXPECT_EQ(bomb.weaponClass, 11);
    EXPECT_EQ(bomb.size, 0);
    EXPECT_EQ(bomb.warhead, 48);
    EXPECT_EQ(bomb.hePenetration, 8);
    EXPECT_EQ(bomb.heKill, 96);
    EXPECT_EQ(bomb.apPenetration + bomb.apKill + bomb.sabotRange + bomb.sabotPenetration + bomb.heatPenetration, 0);
    EXPECT_EQ(bomb.accuracy, 1);
    EXPECT_EQ(bomb.range, 1);
    // A nation without a role (Israel fielded no infantry fighting
    // vehicle) does without the formations that need it; the others stand.
    int planned = 0;
    for (int slot : planSlots) planned += !OobFormations[slot].name.empty();
    EXPECT_GE(planned, 36) << nation;
    // Once its army stands, every year has infantry, armour, artillery and
    // air support to buy.
    for (int year = ArmyFullYear(nation); year <= 120; ++year) {
      int buyable = 0;
      for (int slot : planSlots) {
        const OobFormationRec& f = OobFormations[slot];
        buyable += !f.name.empty() && f.firstYear <= year && f.lastYear >= year;
      }
      EXPECT_GE(buyable, year < 56 ? 11 : 22) << nation << " in " << 1900 + year;
    }
    for (int s = 1; s < kObatUnitSlots; ++s) {
      const OobUnitRec& u = OobUnits[s];
      if (u.name.empty()) continue;
      EXPECT_EQ(u.nation, nation) << u.name;
      for (uint8_t w : u.weapons) EXPECT_TRUE(w == 0 || !OobWeapons[w].name.empty()) << u.name;
    }
  }
}

// The map art of an icon as the game draws it: its hull and turret
// pictures of the starter icon files drawn over one another.
std::vector<uint8_t> MapArt(int icon) {
  static std::map<std::string, std::string> files;
  Surface* surface = CreateSurface(64, 64);
  PaneRec* pane = CreatePane(surface, 0, 0, 64, 64);
  FillPane(pane, 255);
  const IconPicturesRec codes = IconPictures(icon);
  for (int code : {int{codes.hull}, int{codes.turret}}) {
    if (code < 0) continue;
    char name[64];
    std::snprintf(name, sizeof name, "game data/graphics/icon%4.4d.shp", (code + 1) / 100);
    if (!files.count(name)) files[name] = ReadAll(kStarter / name);
    const std::string& shp = files[name];
    if (ShapeTableValid(shp.data(), shp.size())) DrawShape(pane, shp.data(), (code + 1) % 100, 32, 32);
  }
  std::vector<uint8_t> pixels(surface->pixels, surface->pixels + 64 * 64);
  DestroyPane(pane);
  FreeSurface(surface);
  return pixels;
}

// Types of one nation in service at the same date have photos and map
// pictures of their own, but for variants of one vehicle (their names share
// the first or the last word: "M60A1 Patton" and "M60A3 Patton", "155mm
// M114 How" and the "155mm Battery" firing it).
TEST_F(StarterOobsTest, TypesInServiceTogetherHaveTheirOwnPictures) {
  auto words = [](const std::string& name) {
    std::vector<std::string> w;
    std::istringstream in(name);
    for (std::string x; in >> x;) w.push_back(x);
    return w;
  };
  auto variants = [&](int s, int t) {
    const std::vector<std::string> a = words(OobUnits[s].name), b = words(OobUnits[t].name);
    return a.front() == b.front() || a.back() == b.back();
  };
  for (int nation : kStarterNations) {
    CurrentOob = static_cast<uint16_t>(nation);
    ASSERT_EQ(LoadObat(nation), 0);
    for (int year = 46; year <= 120; ++year) {
      std::map<int, int> byPhoto;
      std::map<std::vector<uint8_t>, int> byArt;
      for (int s = 1; s < kObatUnitSlots; ++s) {
        const OobUnitRec& u = OobUnits[s];
        if (u.name.empty() || u.firstYear > year || u.lastYear < year) continue;
        const std::string when = std::to_string(nation) + " in " + std::to_string(1900 + year) + ": " + u.name;
        if (const auto [it, fresh] = byPhoto.emplace(u.picture, s); !fresh) {
          EXPECT_TRUE(variants(s, it->second)) << when << " has the photo of " << OobUnits[it->second].name;
        }
        if (const auto [it, fresh] = byArt.emplace(MapArt(u.icon), s); !fresh) {
          EXPECT_TRUE(variants(s, it->second)) << when << " has the map picture of " << OobUnits[it->second].name;
        }
      }
    }
  }
}

// The marker, flag and tag files hold the frames the map draws.
TEST_F(StarterOobsTest, MarkerFlagAndTagFiles) {
  struct Case {
    int file, frames;
  };
  const Case cases[] = {{10, 62}, {11, 62}, {12, 62}, {13, 62}, {55, 62}, {28, 11}, {29, 11}, {30, 11},
                        {31, 11}, {56, 11}, {14, 92}, {18, 19}, {21, 33}, {95, 125}, {96, 25}, {97, 100}, {98, 25}};
  for (const Case& c : cases) {
    char name[64];
    std::snprintf(name, sizeof name, "game data/graphics/icon%4.4d.shp", c.file);
    const std::string shp = ReadAll(kStarter / name);
    ASSERT_TRUE(ShapeTableValid(shp.data(), shp.size())) << name;
    EXPECT_GE(ShapeFrameCount(shp.data()), c.frames) << name;
  }
  const std::string flags = ReadAll(kStarter / "game data/graphics/icon0095.shp");
  EXPECT_GT(ShapeFrameSize(flags.data(), 26), 0x10001u);  // the neutral flag
}

TEST_F(StarterOobsTest, EditorSettingsAndPalette) {
  ReadEditorSettings("tolvane/TLZUV.ini");
  EXPECT_EQ(NationName(12), "U.S.Army");
  EXPECT_EQ(NationName(44), "Germany");
  EXPECT_EQ(NationName(99), "99");
  EXPECT_EQ(UnitClassName(0), "Fortifications");
  EXPECT_EQ(UnitClassName(216), "No Unit - ERROR!");
  EXPECT_EQ(TransparentColour, 240);
  uint8_t palette[768];
  BuildGamePalette(palette);
  EXPECT_TRUE(std::equal(palette, palette + 768, ShpPalette.begin()));
}

// A bad cell in a source table stops the build with its file, line and
// column.
TEST(StarterOobSources, BadCellsAreNamed) {
  TempGameFolder folder;
  const std::string src = (folder.path() / "src").string();
  folder.Write("src/weapons.csv", "OB Slot No,Name,Weapon Class\n1,Rifle,1\n");
  folder.Write("src/formations.csv", "OB Slot No,Name,Form Type,Buy Page,Subunit 01\n1,HQ,5,10,1\n");
  folder.Write("src/nation007/units.csv",
               "OB Slot No,Name,Class ID,Cost,1st Year Avail,Last Year Avail,Graphic (Icon) ID,Weapon 1\n"
               "1,HQ,55,50,46,120,29,2\n");
  std::string error;
  EXPECT_FALSE(BuildStarterOob(7, src, &error));
  EXPECT_NE(error.find("units.csv, line 2, Weapon 1: no weapon in slot 2"), std::string::npos) << error;
  folder.Write("src/weapons.csv", "OB Slot No,Name,Weapon Class,Colour\n1,Rifle,1,red\n");
  EXPECT_FALSE(BuildStarterOob(7, src, &error));
  EXPECT_NE(error.find("unknown column \"Colour\""), std::string::npos) << error;
}

}  // namespace
