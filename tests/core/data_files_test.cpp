/*
 * Exercises the loading of game files from disk into pool memory: path resolution, graphics and
 * shape files, the one current shape set and the search for the sound folder. The tests run in a
 * temporary game folder with a fresh pool, write the files they need and read them back through
 * the loading functions. Where a load is refused or a set is replaced, PoolUsedTotal is compared
 * with an earlier reading to show that no block was left behind. The current shape set, the sound
 * folder and the shift switch are global state, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "../support/temp_folder.h"
#include "platform/gfx.h"
#include "core/data_files.h"
#include "core/pool.h"

namespace {

// Low byte first, so Le32(16) gives the bytes 16, 0, 0, 0. The braces pick std::string's
// initializer-list constructor, which keeps zero bytes as part of the contents.
std::string Le16(uint32_t v) { return {char(v & 0xFF), char((v >> 8) & 0xFF)}; }
std::string Le32(uint32_t v) { return Le16(v & 0xFFFF) + Le16(v >> 16); }

// A one-frame "1.10" shape table: one row of `width` pixels, all `colour`.
std::string ShapeFile(uint8_t colour, uint16_t width = 2) {
  // The tag, the frame count and one index entry of two 32-bit values take 16 bytes together, so
  // the frame offset 16 points right behind them.
  std::string s = "1.10" + Le32(1) + Le32(16) + Le32(0);
  s += Le16(1) + Le16(width) + Le16(0) + Le16(0) + Le32(0) + Le32(0) + Le32(0) + Le32(0);
  // A repeat run stores twice its length in its first byte: 2 pixels give 4. Widths above 127 do
  // not fit that byte.
  s += std::string{char(width * 2), char(colour), 0};  // repeat run, row end
  return s;
}

struct DataFiles : ::testing::Test {
  TempGameFolder folder;
  void SetUp() override {
    ASSERT_TRUE(PoolInit(1 << 20));
    std::filesystem::create_directories(folder.path() / "Game Data" / "Graphics");
  }
  void TearDown() override {
    // The current set is a pool block, so it is given back before the pool goes.
    ReleaseShapeSet();
    PoolRelease();
  }
  void Graphics(const std::string& name, const std::string& bytes) { folder.Write("Game Data/Graphics/" + name, bytes); }
};

TEST_F(DataFiles, PathsResolveInsideTheGameFolderOnly) {
  folder.Write("Game Data/Oobs/OBAT012.OBF", "12345");
  folder.Write("Game Data/empty.dat", "");
  folder.Write("top.txt", "abc");
  struct Case {
    const char* path;
    int32_t size;
    const char* content;  // nullptr: LoadDataFile gives none
  };
  // A missing file, a folder and a path outside the game folder report -1, while an empty file
  // reports 0; none of them yields data. Climbing with .. is accepted as long as the path ends up
  // inside, as game data/oobs/../../top.txt does.
  const Case cases[] = {
      {"game data/oobs/obat012.obf", 5, "12345"},
      {"\\game data\\OOBS\\obat012.obf", 5, "12345"},
      {"Game Data\\Oobs\\.\\OBAT012.OBF", 5, "12345"},
      {"top.txt", 3, "abc"},
      {"game data/oobs/../../top.txt", 3, "abc"},
      {"game data/empty.dat", 0, nullptr},
      {"game data/missing.dat", -1, nullptr},
      {"game data/oobs", -1, nullptr},  // a folder is no file
      {"../top.txt", -1, nullptr},      // outside the game folder
      {"", -1, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DataFileSize(c.path), c.size) << c.path;
    const int32_t usedBefore = PoolUsedTotal();
    void* data = LoadDataFile(c.path, nullptr);
    if (!c.content) {
      EXPECT_EQ(data, nullptr) << c.path;
      EXPECT_EQ(PoolUsedTotal(), usedBefore) << c.path << " left a block behind";
      continue;
    }
    ASSERT_NE(data, nullptr) << c.path;
    EXPECT_EQ(std::string(static_cast<char*>(data), std::strlen(c.content)), c.content) << c.path;
    PoolFree(data);

    // Eight zeroed bytes hold the longest content, 5 characters, and leave a terminator for
    // EXPECT_STREQ. The caller's own buffer comes back, so there is nothing to free.
    char buffer[8] = {};
    EXPECT_EQ(LoadDataFile(c.path, buffer), buffer) << c.path;
    EXPECT_STREQ(buffer, c.content) << c.path;
  }
  EXPECT_EQ(DataFileSize(nullptr), -1);
  EXPECT_EQ(LoadDataFile(nullptr, nullptr), nullptr);
}

TEST_F(DataFiles, GraphicsFilesComeFromTheGraphicsFolder) {
  Graphics("menubut1.shp", ShapeFile(7));
  Graphics("notes.txt", "plain");
  // Both files are valid shape tables, so their refusal below can only come from where they lie.
  folder.Write("Game Data/outside.shp", ShapeFile(7));
  folder.Write("Game Data/Graphics/sub/inner.shp", ShapeFile(7));

  void* shapes = LoadGraphicsFile("MenuBut1.SHP");
  ASSERT_NE(shapes, nullptr);
  EXPECT_EQ(ShapeFrameCount(shapes), 1);
  PoolFree(shapes);
  void* text = LoadGraphicsFile("notes.txt");  // not a shape table, loaded as it is
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::memcmp(text, "plain", 5), 0);
  PoolFree(text);

  const int32_t usedBefore = PoolUsedTotal();
  for (const char* refused : {"missing.shp", "../outside.shp", "..\\outside.shp", "sub/inner.shp", "", "graphics"}) {
    EXPECT_EQ(LoadGraphicsFile(refused), nullptr) << refused;
    EXPECT_FALSE(UseShapeFile(refused)) << refused;
    EXPECT_EQ(CurrentShapeSet(), nullptr) << refused;
  }
  EXPECT_EQ(LoadGraphicsFile(nullptr), nullptr);
  EXPECT_FALSE(UseShapeFile(nullptr));
  EXPECT_EQ(PoolUsedTotal(), usedBefore);
}

TEST_F(DataFiles, DamagedShapeFilesAreRefused) {
  const std::string good = ShapeFile(9);
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The valid table is 43 bytes long: 16 for header and index, 24 for the frame header and 3 for
  // the pixels. Bytes 0 to 3 are the tag, 4 to 7 the count and 8 to 11 the frame offset, and the
  // cases replace one of these or cut the tail.
  const Case cases[] = {
      {"cut short", good.substr(0, good.size() - 1)},
      {"header only", good.substr(0, 8)},
      {"wrong tag", "1.11" + good.substr(4)},
      {"index past the end", "1.10" + Le32(1000) + good.substr(8)},
      {"negative count", "1.10" + Le32(0xFFFFFFFF) + good.substr(8)},
      {"frame offset inside the index", good.substr(0, 8) + Le32(4) + good.substr(12)},
      {"frame offset past the end", good.substr(0, 8) + Le32(4000) + good.substr(12)},
      {"run longer than the file", good.substr(0, good.size() - 3) + std::string{char(41), 1, 2}},
  };
  // Shows that the undamaged table passes, so the refusals below come from the damage.
  ASSERT_TRUE(ShapeTableValid(good.data(), good.size()));
  const int32_t usedBefore = PoolUsedTotal();
  for (const Case& c : cases) {
    Graphics("damaged.shp", c.bytes);
    EXPECT_EQ(LoadGraphicsFile("damaged.shp"), nullptr) << c.what;
    EXPECT_FALSE(UseShapeFile("damaged.shp")) << c.what;
    EXPECT_EQ(CurrentShapeSet(), nullptr) << c.what;
    EXPECT_EQ(PoolUsedTotal(), usedBefore) << c.what << " left a block behind";
  }
  // Mended, the same name loads on the next call.
  Graphics("damaged.shp", good);
  EXPECT_TRUE(UseShapeFile("damaged.shp"));
  ASSERT_NE(CurrentShapeSet(), nullptr);
  EXPECT_EQ(ShapeFrameSize(CurrentShapeSet(), 0), (2u << 16) | 1u);
  // Shape sets are shape tables whatever their names say.
  Graphics("junk.dat", "not a shape table at all");
  // LoadGraphicsFile takes a file like notes.txt as it is, but UseShapeFile insists on a shape
  // table and drops the set loaded before.
  EXPECT_FALSE(UseShapeFile("junk.dat"));
  EXPECT_EQ(CurrentShapeSet(), nullptr);
}

TEST_F(DataFiles, ShapeSetLoadsOncePerNameAndFreesTheOldSet) {
  // The widths 2 and 3 let the frame size alone tell which set is loaded.
  Graphics("battle.shp", ShapeFile(1, 2));
  Graphics("batbut.shp", ShapeFile(2, 3));
  const int32_t usedBefore = PoolUsedTotal();

  ASSERT_TRUE(UseShapeFile("battle.shp"));
  const void* first = CurrentShapeSet();
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(CurrentShapeSetName(), "battle.shp");
  const int32_t usedWithOne = PoolUsedTotal();

  // The same name in other letter case is the set already loaded, even once
  // the file has changed on disk.
  Graphics("battle.shp", ShapeFile(1, 9));
  EXPECT_TRUE(UseShapeFile("BATTLE.SHP"));
  EXPECT_EQ(CurrentShapeSet(), first);
  EXPECT_EQ(ShapeFrameSize(CurrentShapeSet(), 0), (2u << 16) | 1u);
  EXPECT_EQ(PoolUsedTotal(), usedWithOne);

  ASSERT_TRUE(UseShapeFile("batbut.shp"));
  EXPECT_EQ(ShapeFrameSize(CurrentShapeSet(), 0), (3u << 16) | 1u);
  EXPECT_STREQ(CurrentShapeSetName(), "batbut.shp");
  EXPECT_EQ(PoolUsedTotal(), usedWithOne - int32_t(PoolBlockSize(first)) + int32_t(PoolBlockSize(CurrentShapeSet())))
      << "the old set was not freed";

  // A failed load leaves no set; the old one is gone too.
  EXPECT_FALSE(UseShapeFile("nothing.shp"));
  EXPECT_EQ(CurrentShapeSet(), nullptr);
  EXPECT_EQ(PoolUsedTotal(), usedBefore);

  // Back to the first name: loaded afresh, as it is now on disk.
  ASSERT_TRUE(UseShapeFile("Battle.shp"));
  EXPECT_EQ(ShapeFrameSize(CurrentShapeSet(), 0), (9u << 16) | 1u);
  ReleaseShapeSet();
  EXPECT_EQ(CurrentShapeSet(), nullptr);
  EXPECT_EQ(PoolUsedTotal(), usedBefore);
}

TEST_F(DataFiles, SoundFolderIsFoundInTheGameFolder) {
  EXPECT_FALSE(FindSoundFolder(""));
  EXPECT_STREQ(SoundFolder, "");
  folder.Write("Game Data/Sounds/Click.WAV", "RIFF");
  struct Case {
    const char* name;
    bool found;
  };
  // An empty or null name asks for the folder alone. A sound that is not found also clears
  // SoundFolder, and the empty name at the end shows that a later search fills it again.
  const Case cases[] = {{"", true}, {nullptr, true}, {"click.wav", true}, {"boom.wav", false},
                        {"../Sounds/click.wav", false}, {"", true}};
  for (const Case& c : cases) {
    EXPECT_EQ(FindSoundFolder(c.name), c.found) << (c.name ? c.name : "(none)");
    EXPECT_STREQ(SoundFolder, c.found ? "game data\\sounds\\" : "") << (c.name ? c.name : "(none)");
  }
}

TEST_F(DataFiles, ShiftModifierNeedsTheSwitch) {
  ShiftModifierEnabled = false;
  EXPECT_FALSE(ShiftModifierHeld());
  EnableShiftModifier();
  EXPECT_TRUE(ShiftModifierEnabled);
  EXPECT_FALSE(ShiftModifierHeld());  // no key is down without a keyboard
  // The switch is global, so it is put back for the tests that follow.
  ShiftModifierEnabled = false;
}

}  // namespace
