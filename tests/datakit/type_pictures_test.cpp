// The pictures of the starter types: the table they are drawn from is read
// with its mistakes named, every type picture differs from every other in
// its photo and on the map, and a sheet of each nation's photos is kept in
// the build folder ("photo-check/nationNNN.png") for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "datakit/palette_design.h"
#include "datakit/starter_oobs.h"
#include "datakit/type_pictures.h"
#include "oobfiles/obat_image.h"
#include "oobfiles/picture_readers.h"
#include "platform/gamepath.h"
#include "platform/image_file.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<TypePicture> StarterPictures() {
  std::vector<TypePicture> pictures;
  std::string error;
  EXPECT_TRUE(ReadTypePictures(VARN_SOURCE_DIR "/datakit", &pictures, &error)) << error;
  return pictures;
}

TEST(TypePictureTable, NamesTheCellItCannotUse) {
  const char* header = "Icon,Name,Family,Length,Width,Height,Gear,Turret At,Turret Len,Gun,Bore,Elev,Marks,Paint\n";
  struct Case {
    const char* row;
    const char* message;
  };
  const Case cases[] = {
      {"2000,T,Tank,60,30,16,T5,50,28,40,2,0,,green\n", ""},
      {"2000,T,Boat?,60,30,16,T5,50,28,40,2,0,,green\n", "line 2, Family: no family \"Boat?\""},
      {"2000,T,Tank,60,30,16,X5,50,28,40,2,0,,green\n", "line 2, Gear: \"X5\""},
      {"2000,T,Tank,60,30,16,T5,50,28,40,2,0,shiny,green\n", "line 2, Marks: no mark \"shiny\""},
      {"2000,T,Tank,60,30,16,T5,50,28,40,2,0,,pink\n", "line 2, Paint: no paint \"pink\""},
      {"3000,T,Tank,60,30,16,T5,50,28,40,2,0,,green\n", "line 2, Icon: a turreted picture needs an icon from 2000"},
      {"2000,T,Apc,60,30,16,T5,0,0,0,1,0,,green\n", "line 2, Icon: a picture without a turret needs an icon from 3000"},
      {"3000,T,Tank,60,30,16,T5,0,0,40,2,0,,green\n", "line 2, Turret At: this family has a turret"},
      {"3000,T,Truck,500,30,16,W2,0,0,0,1,0,,green\n", "line 2, Length: \"500\" is not a number from 1 to 400"},
  };
  for (const Case& c : cases) {
    TempGameFolder folder;
    folder.Write("src/oobs/pictures.csv", std::string(header) + c.row);
    std::vector<TypePicture> pictures;
    std::string error;
    const bool ok = ReadTypePictures((folder.path() / "src").string(), &pictures, &error);
    if (*c.message == 0) {
      EXPECT_TRUE(ok) << error;
    } else {
      EXPECT_FALSE(ok) << c.row;
      EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
  }
}

// No two photos look alike. (Map pictures are small enough for two
// vehicles of one size to look alike there; the starter test holds them
// apart within a nation at a date.)
TEST(TypePictureTable, EveryPhotoLooksDifferent) {
  const std::vector<TypePicture> pictures = StarterPictures();
  ASSERT_GT(pictures.size(), 200u);
  std::map<std::vector<int>, std::string> photos;
  for (const TypePicture& p : pictures) {
    const auto [photo, fresh] = photos.emplace(TypePhoto(p).pixels(), p.name);
    EXPECT_TRUE(fresh) << p.name << " has the photo of " << photo->second;
  }
}

TEST(TypePictureTable, PhotoSheetOfEachNationIsKept) {
  SetGameFolderRoot(VARN_STARTER_TEMPLATE);
  OobFolder = "game data/oobs";
  uint8_t palette[768];
  BuildGamePalette(palette);
  const fs::path keep = fs::path(VARN_BINARY_DIR) / "photo-check";
  fs::create_directories(keep);
  for (int nation : kStarterNations) {
    CurrentOob = static_cast<uint16_t>(nation);
    ASSERT_EQ(LoadObat(nation), 0);
    // The nation's types in slot order, one photo each.
    std::vector<int> numbers;
    for (int s = 1; s < kObatUnitSlots; ++s)
      if (!OobUnits[s].name.empty()) numbers.push_back(OobUnits[s].picture);
    constexpr int kColumns = 10, kW = 164, kH = 84;
    const int rows = static_cast<int>((numbers.size() + kColumns - 1) / kColumns);
    std::vector<uint32_t> sheet(static_cast<size_t>(kColumns * kW) * rows * kH, 0xFF202020u);
    for (size_t i = 0; i < numbers.size(); ++i) {
      char name[64];
      std::snprintf(name, sizeof name, "game data/pictures/pm%5.5d.lbm", numbers[i]);
      const std::string lbm = ReadAll(fs::path(VARN_STARTER_TEMPLATE) / name);
      EightBitImage image;
      std::string error;
      ASSERT_TRUE(ReadLbmPicture(reinterpret_cast<const uint8_t*>(lbm.data()), lbm.size(), &image, &error))
          << name << " " << error;
      const int ox = static_cast<int>(i % kColumns) * kW + 2, oy = static_cast<int>(i / kColumns) * kH + 2;
      for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
          const int c = image.pixels[static_cast<size_t>(y) * image.width + x];
          sheet[static_cast<size_t>(oy + y) * kColumns * kW + ox + x] =
              0xFF000000u | palette[c * 3] << 16 | palette[c * 3 + 1] << 8 | palette[c * 3 + 2];
        }
    }
    char file[32];
    std::snprintf(file, sizeof file, "nation%03d.png", nation);
    ASSERT_TRUE(WritePngRgba((keep / file).string(), kColumns * kW, rows * kH, sheet));
  }
}

}  // namespace
