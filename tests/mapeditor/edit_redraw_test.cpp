// The edit screen after a screen of its own: the save list, the load list
// and the map generator each take the whole screen, and the panel drawn
// again afterwards holds nothing of them (its empty cells black as before).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/headless_game.h"
#include "../support/snapshot_picture.h"
#include "mapeditor/edit_loop.h"
#include "mapeditor/tables.h"
#include "platform/window.h"
#include "shell/screen.h"
#include "core/hex_map.h"

namespace {

namespace fs = std::filesystem;

TEST(EditorRedraw, ListsAndTheGeneratorLeaveNothingOfThemselvesOnThePanel) {
  HeadlessGame game;
  const fs::path shots = fs::temp_directory_path() / ("varn-editor-redraw-" + std::to_string(getpid()));
  fs::create_directories(shots);
  // Each screen is up and at rest before its Esc. Each snapshot after one
  // waits for the edit screen drawn again whole: its caption, then its
  // information line, which the edit loop draws after the screen, and the
  // game at rest after that (the edit loop pauses once before it draws the
  // screen again, and the game is at rest in that pause). On the virtual
  // clock.
  const auto shot = [&](const char* name) { return "await idle\nsnapshot " + (shots / name).string() + "\n"; };
  const auto back = [&](const char* name) {
    return "key Esc\nawait text MAP EDIT\nawait message Length\n" + shot(name);
  };
  const fs::path script = fs::temp_directory_path() / ("varn-editor-redraw-" + std::to_string(getpid()) + ".txt");
  std::ofstream(script) << shot("entered.png") << "key e\nawait idle\n" << back("after-save-list.png")
                        << "key l\nawait idle\n" << back("after-load-list.png") << "text \\\nawait idle\n"
                        << back("after-generator.png") << "key q\n";
  setenv("VARN_SCRIPT", script.c_str(), 1);
  ASSERT_NO_FATAL_FAILURE(game.Start("editor redraw", true));
  UseVirtualClock(true);
  ResetMapEditorTables();
  gMaxX = 40;
  gMaxY = 30;
  ClearMap();
  EditorMapEditLoop();
  UseVirtualClock(false);
  unsetenv("VARN_SCRIPT");
  fs::remove(script);

  const PaneRec* panel = PaneTable[kPaneRightPanel].pane;
  ASSERT_NE(panel, nullptr);
  const Picture entered = Read(shots, "entered.png");
  for (const char* name : {"after-save-list.png", "after-load-list.png", "after-generator.png"}) {
    const Picture after = Read(shots, name);
    // The lower part of the panel: the editor's block of captioned buttons
    // and the cells between them, above the minimap.
    const int top = panel->y0 + (panel->y1 - panel->y0) * 6 / 10, bottom = panel->y0 + (panel->y1 - panel->y0) * 8 / 10;
    const int differ = BlockDifference(entered, after, panel->x0, top, panel->x1 - panel->x0 + 1, bottom - top);
    EXPECT_EQ(differ, 0) << name;
  }
  fs::remove_all(shots);
}

}  // namespace
