// The LBM and SHP readers on small hand-made files, and the icon choice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datakit/lbm_writer.h"
#include "datakit/shape_writer.h"
#include "oobfiles/editor_lookups.h"
#include "oobfiles/icon_choice.h"
#include "oobfiles/picture_readers.h"
#include "core/icon_pictures.h"
#include "tests/support/ilbm_rows.h"
#include "tests/support/temp_folder.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Be32(Bytes& b, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<uint8_t>(v >> s));
}
void Be16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v >> 8));
  b.push_back(static_cast<uint8_t>(v));
}
void Tag(Bytes& b, const char* t) { b.insert(b.end(), t, t + 4); }

// An IFF picture: the form header, BMHD, a colour map of `colours` entries
// (colour i = i, 2i, 3i), any extra chunks, then the body.
Bytes Lbm(const char* form, int w, int h, int compression, int colours, const Bytes& body,
          const Bytes& extra = {}, int planes = 8) {
  Bytes b;
  Tag(b, "FORM");
  Be32(b, 0);
  Tag(b, form);
  Tag(b, "BMHD");
  Be32(b, 20);
  Be16(b, static_cast<uint16_t>(w));
  Be16(b, static_cast<uint16_t>(h));
  Be32(b, 0);
  b.push_back(static_cast<uint8_t>(planes));
  b.push_back(0);
  b.push_back(static_cast<uint8_t>(compression));
  b.push_back(0);
  Be16(b, 0);
  b.push_back(1), b.push_back(1);
  Be32(b, 0);
  Tag(b, "CMAP");
  Be32(b, static_cast<uint32_t>(colours * 3));
  for (int i = 0; i < colours; ++i) b.push_back(static_cast<uint8_t>(i)), b.push_back(static_cast<uint8_t>(2 * i)), b.push_back(static_cast<uint8_t>(3 * i));
  if (b.size() & 1) b.push_back(0);
  b.insert(b.end(), extra.begin(), extra.end());
  Tag(b, "BODY");
  Be32(b, static_cast<uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

TEST(LbmReader, ChunkyAndPlanarPicturesTopRowFirst) {
  // 160 by 80 from our own writer: every pixel its column plus row.
  uint8_t palette[768];
  for (int i = 0; i < 768; ++i) palette[i] = static_cast<uint8_t>(i / 3);
  Bytes pixels(160 * 80);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 160; ++x) pixels[y * 160 + x] = static_cast<uint8_t>(x + y);
  const Bytes pbm = EncodePbm(160, 80, pixels.data(), palette);
  EightBitImage image;
  std::string error;
  ASSERT_TRUE(ReadLbmPicture(pbm.data(), pbm.size(), &image, &error)) << error;
  EXPECT_EQ(image.width, 160);
  EXPECT_EQ(image.height, 80);
  EXPECT_EQ(image.pixels, pixels);
  EXPECT_EQ(image.palette[3 * 200], 200);

  // A planar 16 by 2 picture: row 0 pixel j has colour j, row 1 colour 255 - j.
  Bytes planar;
  for (int r = 0; r < 2; ++r) {
    Bytes row(16, 0);
    for (int j = 0; j < 16; ++j) {
      const int colour = r == 0 ? j : 255 - j;
      for (int k = 0; k < 8; ++k)
        if (colour >> k & 1) row[(k * 16 + j) / 8] |= static_cast<uint8_t>(0x80 >> ((k * 16 + j) % 8));
    }
    planar.insert(planar.end(), row.begin(), row.end());
  }
  const Bytes ilbm = Lbm("ILBM", 16, 2, 0, 32, planar);
  ASSERT_TRUE(ReadLbmPicture(ilbm.data(), ilbm.size(), &image, &error)) << error;
  EXPECT_EQ(image.pixels[5], 5);
  EXPECT_EQ(image.pixels[16 + 5], 250);
  // A map of 32 colours: 32 entries and black after them.
  EXPECT_EQ(image.colours, 32);
  EXPECT_EQ(image.palette[3 * 31 + 2], 93);
  EXPECT_EQ(image.palette[3 * 32], 0);
  EXPECT_EQ(image.palette[767], 0);
}

TEST(LbmReader, BodiesAndChunks) {
  EightBitImage image;
  std::string error;
  struct Case {
    const char* what;
    Bytes file;
    Bytes expected;  // first pixels
  };
  const Bytes oddChunk = {'A', 'N', 'N', 'O', 0, 0, 0, 3, 'x', 'y', 'z', 0};  // padded to even
  const Case cases[] = {
      {"ByteRun1 runs", Lbm("PBM ", 4, 2, 1, 4, {0xFD, 7, 1, 1, 2}), {7, 7, 7, 7, 1, 2, 0, 0}},
      {"-128 does nothing", Lbm("PBM ", 4, 1, 1, 4, {0x80, 0x01, 5, 6}), {5, 6, 0, 0}},
      {"ends inside a literal", Lbm("PBM ", 4, 1, 1, 4, {0x03, 5, 6}), {255, 255, 255, 255}},
      {"run past the picture", Lbm("PBM ", 4, 1, 1, 4, {0xF9, 5}), {255, 255, 255, 255}},
      {"literal past the picture is cut", Lbm("PBM ", 4, 1, 1, 4, {0xFF, 7, 0x03, 1, 2, 3, 4, 0x81, 9}),
       {7, 7, 1, 2}},
      {"last control byte not acted on", Lbm("PBM ", 4, 1, 1, 4, {0x00, 9, 0x00}), {9, 0, 0, 0}},
      {"odd chunk skipped", Lbm("PBM ", 2, 1, 0, 4, {3, 4}, oddChunk), {3, 4}},
      {"no body", [] {
         Bytes b = Lbm("PBM ", 2, 1, 0, 4, {});
         b.resize(b.size() - 8);
         return b;
       }(), {0, 0}},
      {"body longer than the picture", Lbm("PBM ", 2, 1, 0, 4, {1, 2, 3, 4, 5}), {1, 2}},
      {"no columns", Lbm("PBM ", 0, 3, 0, 4, {1, 2}), {}},
      {"no rows, packed", Lbm("PBM ", 5, 0, 1, 4, {0x81, 0}), {}},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(ReadLbmPicture(c.file.data(), c.file.size(), &image, &error)) << c.what << ": " << error;
    ASSERT_EQ(image.pixels.size(), c.expected.size()) << c.what;
    EXPECT_EQ(image.pixels, c.expected) << c.what;
  }

  // A body chunk of 70000 bytes is read whole.
  Bytes big(70000);
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<uint8_t>(i % 251);
  const Bytes file = Lbm("PBM ", 350, 200, 0, 256, big);
  ASSERT_TRUE(ReadLbmPicture(file.data(), file.size(), &image, &error));
  EXPECT_EQ(image.pixels, big);
}

// Plane rows of an interleaved picture are padded to a whole 16-bit word;
// reading them as width / 8 bytes skews every width that is not a multiple
// of 16, and makes a packed picture narrower than 16 pixels one colour.
// Chunky rows stay exactly width bytes.
TEST(LbmReader, RowsOfEveryWidth) {
  for (const char* form : {"ILBM", "PBM "})
    for (int width : kPictureTestWidths)
      for (int compression : {0, 1}) {
        SCOPED_TRACE(testing::Message() << form << " " << width << " wide, compression " << compression);
        const int height = 3;
        const Bytes pixels = PatternPixels(width, height);
        Bytes body = form[0] == 'I' ? PlanarBody(pixels, width, height) : pixels;
        if (compression) body = PackByteRun1(body);
        const Bytes file = Lbm(form, width, height, compression, 256, body);
        EightBitImage image;
        std::string error;
        ASSERT_TRUE(ReadLbmPicture(file.data(), file.size(), &image, &error)) << error;
        EXPECT_EQ(image.pixels, pixels);
      }
}

// A few hundred bytes may declare 4096 x 4096 pixels: a body that cannot
// fill its picture (raw bytes one for one, ByteRun1 at most 128 for every
// two) is refused before it is decoded.
TEST(LbmReader, BodiesThatCannotFillThePictureAreRefused) {
  struct Case {
    const char* what;
    Bytes file;
    bool refused;
  };
  const Case cases[] = {
      {"828 bytes for 4096 x 4096", Lbm("ILBM", 4096, 4096, 1, 256, {0x81, 0, 0x81, 0}), true},
      {"packed, one byte short of the bound", Lbm("PBM ", 129, 1, 1, 4, {0x81, 7}), true},
      {"packed, at the bound", Lbm("PBM ", 128, 1, 1, 4, {0x81, 7}), false},
      {"raw, one byte short", Lbm("PBM ", 4, 2, 0, 4, {1, 2, 3, 4, 5, 6, 7}), true},
      {"raw planar, padding missing", Lbm("ILBM", 8, 1, 0, 4, Bytes(8, 0)), true},
      {"raw planar, whole", Lbm("ILBM", 8, 1, 0, 4, Bytes(16, 0)), false},
  };
  for (const Case& c : cases) {
    EightBitImage image;
    std::string error;
    EXPECT_EQ(ReadLbmPicture(c.file.data(), c.file.size(), &image, &error), !c.refused) << c.what;
    if (c.refused) {
      EXPECT_EQ(error, "Picture body too short") << c.what;
    }
  }
  EXPECT_EQ(Lbm("ILBM", 4096, 4096, 1, 256, {0x81, 0, 0x81, 0}).size(), 828u);
}

TEST(LbmReader, Refusals) {
  struct Case {
    const char* what;
    Bytes file;
    const char* error;
  };
  Bytes noBmhd = Lbm("PBM ", 2, 1, 0, 4, {1, 2});
  noBmhd[12] = 'X';
  Bytes noCmap = Lbm("PBM ", 2, 1, 0, 4, {1, 2});
  noCmap[40] = 'X';
  Bytes notForm = Lbm("PBM ", 2, 1, 0, 4, {1, 2});
  notForm[0] = 'X';
  Bytes mapPastEnd = Lbm("PBM ", 2, 1, 0, 4, {});
  mapPastEnd[46] = 0x7F;
  const Case cases[] = {
      {"not FORM", notForm, "Invalid file"},
      {"no BMHD", noBmhd, "Invalid file"},
      {"no CMAP", noCmap, "Invalid file"},
      {"4 planes", Lbm("PBM ", 2, 1, 0, 4, {1, 2}, {}, 4), "Only supports 8 bit planes"},
      {"compression 2", Lbm("PBM ", 2, 1, 2, 4, {1, 2}), "unsupported compression algorithm"},
      {"short", Bytes{'F', 'O', 'R', 'M', 0, 0, 0, 0, 'P', 'B', 'M', ' ', 'B', 'M'}, "Stream read error"},
      {"colour map past the end", mapPastEnd, "Stream read error"},
      {"huge", Lbm("PBM ", 65535, 65535, 1, 4, {0x81, 0}), "Picture too large"},
  };
  for (const Case& c : cases) {
    EightBitImage image;
    image.width = 77;
    std::string error;
    EXPECT_FALSE(ReadLbmPicture(c.file.data(), c.file.size(), &image, &error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
    EXPECT_EQ(image.width, 77) << c.what;
  }
  // A colour map over 256 colours gives the first 256.
  const Bytes many = Lbm("PBM ", 2, 1, 0, 300, {1, 2});
  EightBitImage image;
  std::string error;
  ASSERT_TRUE(ReadLbmPicture(many.data(), many.size(), &image, &error));
  EXPECT_EQ(image.colours, 256);
  EXPECT_EQ(image.pixels, (Bytes{1, 2}));
}

// A shape file by hand: count, index, then one shape with the given header
// numbers and run-length data.
Bytes Shp(int32_t count, int height, int width, int32_t left, int32_t first, int32_t last, const Bytes& runs) {
  Bytes b = {'1', '.', '1', '0'};
  auto le32 = [&](int32_t v) {
    for (int s = 0; s < 32; s += 8) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> s));
  };
  le32(count);
  const int entries = count > 255 ? 255 : count;
  const int32_t at = 8 + 8 * entries;
  for (int i = 0; i < entries; ++i) le32(at), le32(0);
  b.push_back(static_cast<uint8_t>(height)), b.push_back(static_cast<uint8_t>(height >> 8));
  b.push_back(static_cast<uint8_t>(width)), b.push_back(static_cast<uint8_t>(width >> 8));
  le32(0);
  le32(left);
  le32(first);
  le32(0);
  le32(last);
  b.insert(b.end(), runs.begin(), runs.end());
  return b;
}

TEST(ShpReader, RowsRunsAndEdges) {
  constexpr uint8_t T = 240;
  struct Case {
    const char* what;
    Bytes file;
    int entry;
    Bytes expected;  // all pixels, top row first
  };
  const Case cases[] = {
      {"literal, repeat and skip", Shp(1, 2, 4, 0, 0, 1, {5, 9, 8, 0, 1, 1, 6, 3, 0, 0}), 0, {9, 8, T, T, T, 3, 3, 3}},
      {"runs cut at the right edge, rows stay aligned", Shp(1, 2, 3, 0, 0, 1, {9, 1, 2, 3, 4, 0, 8, 5, 0, 0}), 0,
       {1, 2, 3, 5, 5, 5}},
      {"left column", Shp(1, 2, 3, 1, 0, 1, {3, 7, 0, 3, 8, 0, 0}), 0, {T, 7, T, T, 8, T}},
      {"first row at the height starts at the top", Shp(1, 2, 2, 0, 2, 2, {3, 4, 0, 0}), 0, {4, T, T, T}},
      {"first row and last row taken from the header", Shp(1, 3, 1, 0, 1, 2, {3, 6, 0, 3, 7, 0, 0}), 0, {T, 6, 7}},
      {"last byte not acted on", Shp(1, 1, 2, 0, 0, 0, {3, 4, 3}), 0, {4, T}},
      {"count 300 reads 255 entries", Shp(300, 1, 1, 0, 0, 0, {3, 5, 0, 0}), 254, {5}},
  };
  for (const Case& c : cases) {
    EightBitImage image;
    std::string error;
    ASSERT_TRUE(ReadShpShape(c.file.data(), c.file.size(), c.entry, T, &image, &error)) << c.what << ": " << error;
    EXPECT_EQ(image.pixels, c.expected) << c.what;
  }
  // Changing the transparent colour changes the pixels no run writes.
  const Bytes f = Shp(1, 1, 2, 0, 0, 0, {3, 4, 0, 0});
  EightBitImage image;
  ASSERT_TRUE(ReadShpShape(f.data(), f.size(), 0, 17, &image, nullptr));
  EXPECT_EQ(image.pixels, (Bytes{4, 17}));
  EXPECT_EQ(image.palette, ShpPalette);
}

TEST(ShpReader, Refusals) {
  Bytes bad = Shp(1, 1, 1, 0, 0, 0, {0, 0});
  bad[0] = 'X';
  Bytes pastFile = Shp(1, 1, 1, 0, 0, 0, {0, 0});
  pastFile[8] = 0xF0;
  struct Case {
    const char* what;
    Bytes file;
    int entry;
    const char* error;
  };
  const Case cases[] = {
      {"not 1.10", bad, 0, "Invalid file"},
      {"entry past the count", Shp(2, 1, 1, 0, 0, 0, {0, 0}), 2, "required icon not available"},
      {"entry 255 of 300", Shp(300, 1, 1, 0, 0, 0, {0, 0}), 255, "required icon not available"},
      {"index past the file", Bytes{'1', '.', '1', '0', 5, 0, 0, 0, 1, 2}, 0, "Stream read error"},
      {"shape past the file", pastFile, 0, "Stream read error"},
      {"huge", Shp(1, 65535, 65535, 0, 0, 0, {0, 0}), 0, "Picture too large"},
  };
  for (const Case& c : cases) {
    EightBitImage image;
    std::string error;
    EXPECT_FALSE(ReadShpShape(c.file.data(), c.file.size(), c.entry, 0, &image, &error)) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
}

// The datakit's shape writer and this reader agree on every pixel.
TEST(ShpReader, ReadsOurWriter) {
  std::vector<ShapeFrame> frames;
  for (int n = 0; n < 3; ++n) {
    Canvas c(5 + n, 4);
    c.FillRect(1, 1, 3 + n, 2, 20 + n);
    c.Plot(0, 0, 99);
    frames.push_back({c, 2, 2});
  }
  const Bytes file = EncodeShapeTable(frames);
  for (int n = 0; n < 3; ++n) {
    EightBitImage image;
    ASSERT_TRUE(ReadShpShape(file.data(), file.size(), n, 240, &image, nullptr));
    ASSERT_EQ(image.width, 5 + n);
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < image.width; ++x) {
        const int want = frames[n].pixels.At(x, y);
        EXPECT_EQ(image.pixels[y * image.width + x], want == Canvas::kClear ? 240 : want) << n << " " << x << "," << y;
      }
  }
}

TEST(IconChoice, InfantryFigures) {
  struct Case {
    int unitClass, crew, nation, code;
  };
  const Case cases[] = {
      {1, 5, 1, 1224},     // set 2, five men
      {1, 20, 1, 1200},    // more than 13 men count as 13
      {1, 1, 0, 1036},
      {3, 9, 0, 1051},     // cavalry by groups of four
      {150, 2, 5, 1357},
      {2, 3, 0, 1042},     // anti-tank team
      {4, 3, 5, 1360},     // machine-gun team, set 3
      {1, 0, 0, -1},       // nobody left
      {49, 3, 0, -1},      // motorcycles have no figure
      {59, 4, 0, -1},      // a tank is no infantry
      {300, 4, 0, -1},     // kind 1 beyond the table
  };
  for (const Case& c : cases)
    EXPECT_EQ(InfantryShapeCode(c.unitClass, c.crew, c.nation), c.code) << c.unitClass << " " << c.crew;
  EXPECT_EQ(ClassKindOf(300), 1);
  EXPECT_EQ(ClassKindOf(216), 1);  // the error class reads as kind 1
  EXPECT_EQ(ClassKindOf(1), 4);
}

// The two programs' tables from the one list: the entries each keeps as
// its own, and no code that would spill into the next file.
TEST(IconChoice, IconTables) {
  struct Case {
    int icon, hull, turret, gameHull, gameTurret;
  };
  const Case cases[] = {
      {0, 0, 1, 0, 1},          {1, 2, 3, 2, 3},         {4, 8, -1, 8, 6976},
      {10, 19, -1, 19, -1},     {23, 700, -1, 700, -1},  {54, 1700, -1, 1700, -1},
      {1000, 7604, 7605, 7604, 7605}, {8383, 18897, -1, 0, 0}, {8285, -1, -1, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IconShapeTable[c.icon].hull, c.hull) << c.icon;
    EXPECT_EQ(IconShapeTable[c.icon].turret, c.turret) << c.icon;
    EXPECT_EQ(IconPictureTable[c.icon].hull, c.gameHull) << c.icon;
    EXPECT_EQ(IconPictureTable[c.icon].turret, c.gameTurret) << c.icon;
  }
  for (int i = 0; i < kIconNumbers; ++i) {
    for (int code : {int{IconShapeTable[i].hull}, int{IconShapeTable[i].turret}, int{IconPictureTable[i].hull},
                     int{IconPictureTable[i].turret}})
      EXPECT_NE(code % 100, 99) << "icon " << i;
    if (i < kGameBlankIconsFrom && i != 4) {
      EXPECT_EQ(IconShapeTable[i].hull, IconPictureTable[i].hull) << i;
      EXPECT_EQ(IconShapeTable[i].turret, IconPictureTable[i].turret) << i;
    }
  }
}

// Code 1536 is entry 37 of file 15; a missing file loads nothing and is no
// error; a refused file is.
TEST(IconChoice, ShapeFiles) {
  TempGameFolder folder;
  std::vector<ShapeFrame> frames;
  for (int n = 0; n < 40; ++n) frames.push_back({Canvas(n + 1, 1, 20), 0, 0});
  const Bytes file = EncodeShapeTable(frames);
  folder.Write("game data/graphics/Icon0015.shp", std::string(file.begin(), file.end()));
  EightBitImage image;
  std::string error;
  ASSERT_TRUE(LoadShapeCode(1536, &image, &error)) << error;
  EXPECT_EQ(ShapeToLoad, 37);
  EXPECT_EQ(image.width, 38);
  EXPECT_FALSE(LoadShapeCode(1600, &image, &error));
  EXPECT_TRUE(error.empty());
  folder.Write("game data/graphics/Icon0016.shp", "not a shape file");
  EXPECT_FALSE(LoadShapeCode(1600, &image, &error));
  EXPECT_EQ(error, "Invalid file");
  EXPECT_EQ(image.width, 38);
  EXPECT_FALSE(LoadIconShape(10, true, &image, &error));  // icon 10 has no turret
}

}  // namespace
