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

#include "../support/await_script.h"
#include "../support/map_screen_points.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "game/game_tables.h"
#include "saves/save_container.h"
#include "shell/tables.h"
#include "core/hex_map.h"

namespace {

namespace fs = std::filesystem;

// The starter preferences' map (100 x 80) seen at 800 x 600, where the map
// pane is 694 by 540, centred on the edit screen's cursor hex 50, 40.
// The paste centres the view on its hex, so later clicks are seen from there.
std::string At(int16_t column, int16_t row, int16_t centreColumn = 50, int16_t centreRow = 40) {
  return MapScreenPoint(100, 80, centreColumn, centreRow, column, row, 694, 540);
}
// Each action waits for what it brings about (the game at rest, the screen
// it opens, the notice it shows), never for a time.
std::string Tap(const std::string& at) { return "click " + at + "\n" + AwaitIdle(); }
std::string Typed(const char* text) { return "text " + std::string(text) + "\n" + AwaitIdle(); }
// A snapshot with the mouse where the last click left it, moved there again
// so that the screen has drawn what came before it.
std::string Shot(const std::string& at, const char* name) {
  return "move " + at + "\n" + AwaitIdle() + "snapshot " + name + "\n";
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
  const std::string house = At(kHouse.column, kHouse.row), zoneTo = At(kZoneTo.column, kZoneTo.row);
  const std::string pasteAt = At(kPasteAt.column, kPasteAt.row);
  const std::string undone = At(kUndone.column, kUndone.row, kPasteAt.column, kPasteAt.row);
  const std::string last = At(kLast.column, kLast.row, kPasteAt.column, kPasteAt.row);
  std::string s = AwaitScreen("MAIN MENU") + "click 390 360\n" + AwaitScreen("MAP EDIT");  // "Edit map"
  s += Shot("390 360", "01-edit-screen.png");
  s += KeyAndSettle("2") + Tap(At(kHill.column, kHill.row));
  s += KeyAndSettle("t") + Tap(At(kTrees.column, kTrees.row));
  s += KeyAndSettle("h") + Tap(house) + Shot(house, "02-three-tools.png");
  s += Typed("z") + Tap(At(kZoneFrom.column, kZoneFrom.row)) + KeyAndSettle("a");  // Select, Mark
  s += Tap(zoneTo) + KeyAndSettle("s") + Shot(zoneTo, "03-zone.png");              // Set
  s += KeyAndSettle("c");                                                          // COPY
  // Paste, and y once the question waits for its key.
  s += Tap(pasteAt) + "text ]\n" + AwaitText("Paste here") + "move " + pasteAt + "\n" + AwaitIdle() + KeyAndSettle("y");
  s += Shot(pasteAt, "04-pasted.png");
  s += Typed("{") + Shot(pasteAt, "05-undone.png") + Typed("}") + Shot(pasteAt, "06-redone.png");
  s += Typed(":") + KeyAndSettle("1") + Tap(undone);                              // Snapshot, an edit
  s += Typed("@") + Shot(undone, "07-restored.png");                              // Restore
  s += "text ~\n" + AwaitText("AUTO Saved Map") + AwaitIdle();                     // QuickSave
  s += KeyAndSettle("3") + Tap(last);
  s += "clock 300000\n" + AwaitText("AUTO Saved Map") + AwaitIdle() + Shot(last, "08-auto-saved.png");
  s += "key q\n" + AwaitScreen("MAIN MENU") + "snapshot 09-menu.png\nclick 390 400\n";  // quit, EXIT
  return s + "await exit\n";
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
  const RunResult r = RunGameAwaiting(folder.path(), script, 180, "VarnMapEdit");
  Keep(folder.path());
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);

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
