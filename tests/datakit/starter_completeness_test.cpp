// What the starter folder must hold for the eight nations it ships: every
// order-of-battle file and its factory copy, the leader names and ranks,
// and every picture the programs can ask for: each unit's hull and turret
// pictures at the frames the game and the data editor draw, its infantry
// figures, its photo, and for every nation code at every date the flag
// buttons, emblems, victory flags and identification tags the
// nation-picture rule names. One list of everything missing or empty.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "datakit/starter_oobs.h"
#include "core/scenario_record.h"
#include "forces/nation_tables.h"
#include "oobfiles/icon_choice.h"
#include "oobfiles/obat_image.h"
#include "platform/gamepath.h"
#include "platform/gfx.h"
#include "saves/outcome_texts.h"
#include "core/icon_pictures.h"

namespace {

namespace fs = std::filesystem;
const fs::path kStarter = VARN_STARTER_TEMPLATE;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Name(const char* format, int n) {
  char text[96];
  std::snprintf(text, sizeof text, format, n);
  return text;
}

// The frames asked of each shape file, with why; the other files asked for.
struct Wanted {
  std::map<std::string, std::map<int, std::string>> frames;
  std::map<std::string, std::string> files;

  void Frame(const std::string& file, int frame, const std::string& why) { frames[file].emplace(frame, why); }
  // A picture code on a unit's own row: drawn by the game at code + 1, the
  // data editor's entry c mod 100 + 1 of file c div 100, which is the same.
  void UnitCode(int code, const std::string& why) {
    if (code >= 0) Frame(Name("game data/graphics/icon%4.4d.shp", (code + 1) / 100), (code + 1) % 100, why);
  }
};

void WantNationFiles(Wanted* w) {
  for (int nation : kStarterNations) {
    const std::string obf = ObatFileName(nation);
    w->files["game data/oobs/" + obf] = "order of battle";
    w->files["game data/oobs/default oobs/" + obf] = "factory order of battle";
    w->files[Name("game data/names/ldr%02d.dat", nation)] = "leader names";
    w->files[Name("game data/ranks/rnk%02d.dat", nation)] = "ranks";
  }
}

void WantUnitPictures(Wanted* w) {
  SetGameFolderRoot(kStarter.string());
  OobFolder = "game data/oobs";
  for (int nation : kStarterNations) {
    CurrentOob = static_cast<uint16_t>(nation);
    ASSERT_EQ(LoadObat(nation), 0) << nation;
    for (int s = 1; s < kObatUnitSlots; ++s) {
      const OobUnitRec& u = OobUnits[s];
      if (u.name.empty()) continue;
      const std::string why = std::to_string(nation) + " " + u.name;
      for (int icon : {int{u.icon}, int{u.winterIcon}, int{u.desertIcon}}) {
        if (icon == 0 && icon != u.icon) continue;  // no seasonal picture
        const IconPicturesRec game = IconPictures(icon);
        w->UnitCode(game.hull, why + " (hull)");
        w->UnitCode(game.turret, why + " (turret)");
        const IconCodes editor = IconShapeTable[icon];
        w->UnitCode(editor.hull, why + " (editor hull)");
        w->UnitCode(editor.turret, why + " (editor turret)");
      }
      w->UnitCode(InfantryShapeCode(u.unitClass, u.crew, nation), why + " (figures)");
      w->files[Name("game data/pictures/pm%5.5d.lbm", u.picture)] = why + " (photo)";
    }
  }
}

// Every nation code the screens pass (the allied screen shows them all),
// side 1's code 100 and codes past the table, at every month of the game.
void WantNationPictures(Wanted* w) {
  for (int year = 46; year <= 120; ++year)
    for (int month = 1; month <= 12; ++month) {
      gScenario.Year = static_cast<uint8_t>(year);
      gScenario.Month = static_cast<uint8_t>(month);
      for (int nation = -1; nation <= 101; ++nation) {
        const std::string why = "nation " + std::to_string(nation) + " in " + std::to_string(month) + "/" +
                                std::to_string(1900 + year);
        const int flag = NationPictureIndex(static_cast<int16_t>(nation), 1);
        for (int state = 0; state < 5; ++state) w->Frame("game data/graphics/battle.shp", flag + state, why);
        const int emblem = NationPictureIndex(static_cast<int16_t>(nation), 3);
        w->Frame("game data/graphics/icon0095.shp", emblem, why + " (emblem)");
        if (emblem >= 100) w->Frame("game data/graphics/icon0096.shp", emblem - 100, why + " (victory flag)");
        const int tag = NationPictureIndex(static_cast<int16_t>(nation), 2) - 9700;
        w->Frame(tag < 100 ? "game data/graphics/icon0097.shp" : "game data/graphics/icon0098.shp", tag % 100,
                 why + " (tag)");
      }
    }
  // The neutral victory flag is drawn from emblem frame 26.
  w->Frame("game data/graphics/icon0095.shp", 26, "neutral victory flag");
}

// What the deploy and op-fire screens show besides the buttons: the
// overwatch marker (picture 1800, drawn unturned) and the deployment help.
void WantDeploymentFiles(Wanted* w) {
  w->Frame("game data/graphics/icon0018.shp", 0, "overwatch marker");
  w->files["game data/text/help003.txt"] = "deployment help";
  // The five frames of every button of the deploy map, the map view, the
  // way-point menu, the op-fire filter and the new-HQ screens.
  for (int first : {200, 205, 210, 220, 230, 245, 260, 275, 280, 285, 290, 295, 300, 305, 310, 435, 440, 445, 450,
                    455, 460, 465, 470, 485, 540, 545, 550, 555, 615, 635, 680, 700, 720, 725, 730, 765, 825, 845,
                    875, 1026, 1031, 1076, 1081})
    for (int k = 0; k < 5; ++k) w->Frame("game data/graphics/newbut.shp", first + k, "deploy and map screen buttons");
}

// The slot lists and the text pages after a battle: their backdrop, their
// buttons (five frames each) and page arrows, and the five outcome texts.
void WantSlotAndTextScreens(Wanted* w) {
  const std::string menuButtons = "game data/graphics/menubut1.shp";
  for (int first : {5, 10, 20, 25, 30})
    for (int state = 0; state < 5; ++state) w->Frame(menuButtons, first + state, "slot list and text page buttons");
  w->Frame(menuButtons, 45, "arrow under the previous page");
  w->Frame(menuButtons, 46, "arrow over the next page");
  w->Frame("game data/graphics/BIGLCD.SHP", 0, "slot list backdrop");
  w->Frame("game data/graphics/battle.shp", 286, "campaign battle text panel");
  w->Frame("game data/graphics/battle.shp", 287, "campaign battle text backdrop");
  for (int n = kOutcomeDecisiveDefeat; n <= kOutcomeDecisiveVictory; ++n) w->files[OutcomeTextFile(n)] = "outcome text";
}

// A frame counts as drawn when it is larger than the single clear pixel
// that stands in for an unused frame.
bool FrameDrawn(const std::string& shapes, int frame) {
  return frame >= 0 && frame < ShapeFrameCount(shapes.data()) && ShapeFrameSize(shapes.data(), frame) > 0x10001u;
}

TEST(StarterFolderCompleteness, HoldsEveryFileAndFrameTheCodeAsksFor) {
  Wanted w;
  WantNationFiles(&w);
  ASSERT_NO_FATAL_FAILURE(WantUnitPictures(&w));
  WantNationPictures(&w);
  WantDeploymentFiles(&w);
  WantSlotAndTextScreens(&w);
  std::vector<std::string> missing;
  for (const auto& [file, why] : w.files) {
    const std::string bytes = ReadAll(kStarter / file);
    const bool photo = file.find("/pm") != std::string::npos;
    const bool ok = photo ? PictureValid(bytes.data(), bytes.size()) && PictureWidth(bytes.data()) == 160 &&
                                PictureHeight(bytes.data()) == 80
                          : !bytes.empty() && (file.find(".obf") == std::string::npos ||
                                               bytes.size() == static_cast<size_t>(kObatFileSize));
    if (!ok) missing.push_back(file + " (" + why + ")");
  }
  for (const auto& [file, frames] : w.frames) {
    const std::string shapes = ReadAll(kStarter / file);
    const bool valid = ShapeTableValid(shapes.data(), shapes.size());
    for (const auto& [frame, why] : frames)
      if (!valid || !FrameDrawn(shapes, frame)) missing.push_back(file + " frame " + std::to_string(frame) + " (" + why + ")");
  }
  std::string list;
  for (size_t i = 0; i < missing.size() && i < 40; ++i) list += "\n  " + missing[i];
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing or empty:" << list;
  // The check covers what it claims: all eight nations' files and units.
  EXPECT_EQ(w.files.size() > 4 * kStarterNationCount, true);
  EXPECT_GT(w.frames["game data/graphics/battle.shp"].size(), 5u * 100);
}

}  // namespace
