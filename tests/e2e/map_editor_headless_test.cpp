// Drives the map editor program VarnMapEdit headless through its edit screen
// by script: three tools, a selection copied and pasted one parity row off,
// undo and redo of the paste, a snapshot restored over a later edit, a quick
// save, one more edit and then five minutes on the clock with no button, so
// that the auto-save writes map slot 999; quit and EXIT. The slot is read
// back through the game's map reader and must hold every edit. The
// snapshots are kept in map-editor-check/ of the build folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../support/map_screen_points.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "saves/save_container.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

namespace fs = std::filesystem;

// The starter preferences' map (100 x 80) seen at 800 x 600, where the map
// pane is 694 by 540, centred on the edit screen's cursor hex 50, 40.
// The paste centres the view on its hex, so later clicks are seen from there.
std::string At(int16_t column, int16_t row, int16_t centreColumn = 50, int16_t centreRow = 40) {
  return "click " + MapScreenPoint(100, 80, centreColumn, centreRow, column, row, 694, 540) + "\n";
}

struct HexRef {
  int16_t column, row;
};
constexpr HexRef kHill{47, 38}, kTrees{49, 38}, kHouse{51, 38};
constexpr HexRef kZoneFrom{46, 37}, kZoneTo{52, 39};
constexpr HexRef kPasteAt{47, 40};  // an even row: the odd-row block lands on 41
constexpr int16_t kPastedRow = 41;
constexpr HexRef kUndone{49, 41}, kLast{43, 40};

std::string Script() {
  std::string s;
  s += "wait 800\nclick 390 360\nwait 2500\nsnapshot 01-edit-screen.png\n";  // "Edit map"
  s += "key 2\nwait 200\n" + At(kHill.column, kHill.row) + "wait 300\n";
  s += "key t\nwait 200\n" + At(kTrees.column, kTrees.row) + "wait 300\n";
  s += "key h\nwait 200\n" + At(kHouse.column, kHouse.row) + "wait 500\nsnapshot 02-three-tools.png\n";
  s += "text z\nwait 300\n" + At(kZoneFrom.column, kZoneFrom.row) + "wait 300\nkey a\nwait 300\n";  // Select, Mark
  s += At(kZoneTo.column, kZoneTo.row) + "wait 300\nkey s\nwait 300\nsnapshot 03-zone.png\n";        // Set
  s += "key c\nwait 2600\n";                                                                           // COPY
  s += At(kPasteAt.column, kPasteAt.row) + "wait 300\ntext ]\nwait 500\nkey y\nwait 2800\n";           // Paste, y
  s += "snapshot 04-pasted.png\n";
  s += "text {\nwait 900\nsnapshot 05-undone.png\ntext }\nwait 900\nsnapshot 06-redone.png\n";
  s += "text :\nwait 900\nkey 1\nwait 200\n" + At(kUndone.column, kUndone.row, kPasteAt.column, kPasteAt.row) + "wait 500\n";  // Snapshot, an edit
  s += "text @\nwait 900\nsnapshot 07-restored.png\n";                                            // Restore
  s += "text ~\nwait 1800\n";                                                                     // QuickSave
  s += "key 3\nwait 200\n" + At(kLast.column, kLast.row, kPasteAt.column, kPasteAt.row) + "wait 500\n";
  s += "clock 300000\nwait 1800\nsnapshot 08-auto-saved.png\n";
  s += "key q\nwait 800\nsnapshot 09-menu.png\nclick 390 400\n";  // quit, EXIT
  return s;
}

void Keep(const fs::path& folder) {
  const fs::path keep = fs::path(VARN_BINARY_DIR) / "map-editor-check";
  fs::create_directories(keep);
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".png")
      fs::copy_file(entry.path(), keep / entry.path().filename(), fs::copy_options::overwrite_existing);
}

uint32_t FlagsOf(int x, int y) { return gBlock[x][y].flags & ~uint32_t{kHexSlope}; }

TEST(MapEditorHeadless, EditsSelectionPasteUndoRedoSnapshotAndTheAutoSave) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  const std::string script = Script();
  const RunResult r = RunGame(folder.path(), script, RunDevices::Dummy, 180, "VarnMapEdit");
  Keep(folder.path());
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;

  ASSERT_TRUE(fs::exists(folder.path() / "maps/qxmap999.dat"));
  EXPECT_EQ(folder.Read("maps/qxmap999.cmt").substr(0, 18), std::string("AUTO-SAVE MAP 999") + '\0');
  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindMap, 999, 0, &MapReadBlockList)) << SaveFileError();
  EXPECT_EQ(gMaxX, 100);
  EXPECT_EQ(gMaxY, 80);

  // The three tools.
  EXPECT_EQ(+gBlock[kHill.column][kHill.row].height, 20);
  EXPECT_NE(FlagsOf(kTrees.column, kTrees.row) & kHexTrees, 0u);
  // The house tool in its multiple-hex mode lays a block of houses beside
  // the hex.
  bool houses = false;
  for (int x = kHouse.column - 2; x <= kHouse.column + 2; ++x)
    for (int y = kHouse.row - 2; y <= kHouse.row + 2; ++y) houses = houses || (FlagsOf(x, y) & kHexWoodenBuilding);
  EXPECT_TRUE(houses);
  // The block pasted one row down (the parity rule), brought back by Redo,
  // kept by the snapshot over the later edit: every hex as its source.
  for (int dx = 0; dx <= kZoneTo.column - kZoneFrom.column; ++dx)
    for (int dy = 0; dy <= kZoneTo.row - kZoneFrom.row; ++dy) {
      const int sx = kZoneFrom.column + dx, sy = kZoneFrom.row + dy;
      const int tx = kPasteAt.column + dx, ty = kPastedRow + dy;
      EXPECT_EQ(gTerrain[tx][ty], gTerrain[sx][sy]) << dx << "," << dy;
      EXPECT_EQ(gTerId[tx][ty], gTerId[sx][sy]) << dx << "," << dy;
      EXPECT_EQ(gField[tx][ty], gField[sx][sy]) << dx << "," << dy;
      EXPECT_EQ(gPaved[tx][ty], gPaved[sx][sy]) << dx << "," << dy;
      EXPECT_EQ(FlagsOf(tx, ty), FlagsOf(sx, sy)) << dx << "," << dy;
    }
  EXPECT_EQ(+gBlock[kPasteAt.column + 1][kPastedRow + 1].height, 20) << "the pasted hill";
  // The edit after the snapshot is gone; the one after the quick save is in
  // the slot, so the auto-save wrote it.
  EXPECT_NE(+gBlock[kUndone.column][kUndone.row].height, 10);
  EXPECT_EQ(+gBlock[kLast.column][kLast.row].height, 30);
}

}  // namespace
