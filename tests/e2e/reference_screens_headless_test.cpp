// The reference screens of the real game, headless: from the purchase the
// encyclopaedia (a type's sheet, the sort screen, NEXT) and a formation's
// notes, and from the allied-nation screen the preferences. The snapshots
// stay in the build folder to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/page_awaits.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "platform/image_file.h"

namespace {

// Points of the 640 by 480 page, which the 800 by 600 window shows centred.
// Each action waits for what it brings about (the game at rest, or the
// screen it opens), never for a time.
std::string Click(int x, int y) { return PageClick(x, y); }
// A snapshot with the mouse where the last click left it, moved there again:
// a screen may come to rest once before it draws itself.
std::string Snap(int x, int y, const char* name) { return SnapshotAt(x + 80, y + 60, name); }

std::string ReferenceScript() {
  // BATTLE, CONTINUE, the summary's three seconds.
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + Click(118, 392) + AwaitScreen("BATTLE SET-UP");
  s += Click(500, 431) + AwaitScreen("SELECT FORMATION");
  s += Click(399, 252) + AwaitScreen("ENCYCLOPAEDIA") + Snap(500, 61, "encyclopaedia.png");
  s += Click(500, 47) + Snap(500, 47, "sheet.png");                    // the first type's data sheet
  s += KeyAndSettle("Space") + AwaitScreen("ENCYCLOPAEDIA");
  s += Click(180, 417) + Snap(180, 417, "sort.png");                   // SORT
  s += Click(259, 167) + Click(312, 340) + AwaitScreen("ENCYCLOPAEDIA");  // UNIT CLASS, EXIT
  s += Snap(312, 340, "sorted.png") + Click(280, 417) + Snap(280, 417, "next.png");  // NEXT
  s += Click(80, 417) + AwaitScreen("SELECT FORMATION");               // EXIT
  s += Click(302, 193) + Click(70, 100) + Click(75, 72) + Snap(75, 72, "notes.png");  // the fourth formation's notes
  s += Click(515, 51) + Click(170, 44) + AwaitScreen("SELECT FORMATION");  // EXIT, EXIT
  s += Click(280, 233) + Click(250, 401) + AwaitScreen("PREFERENCES");      // ALLIES, PREFERENCES
  s += Snap(250, 401, "preferences.png");
  s += Click(500, 423) + Click(385, 401) + AwaitScreen("SELECT FORMATION") + Snap(385, 401, "back.png");
  return s + "quit\n";
}

// How many pixels of the snapshot differ from the other's.
int Changed(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  int n = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
  return n;
}

TEST(ReferenceScreensHeadless, EncyclopaediaNotesAndPreferencesFromThePurchase) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  RunResult r = RunGameAwaiting(folder.path(), ReferenceScript());
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  const char* const names[] = {"encyclopaedia", "sheet", "sort", "sorted", "next", "notes", "preferences", "back"};
  std::vector<std::vector<uint32_t>> shots;
  for (const char* name : names) {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(ReadPngRgba((folder.path() / (std::string(name) + ".png")).string(), &w, &h, &px)) << name;
    shots.push_back(std::move(px));
  }
  // Each screen differs from the one before it.
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_GT(Changed(shots[i - 1], shots[i]), 2000) << names[i];
  const std::filesystem::path keep = std::filesystem::path(VARN_BINARY_DIR) / "reference-check";
  std::filesystem::create_directories(keep);
  for (const auto& e : std::filesystem::directory_iterator(folder.path()))
    if (e.path().extension() == ".png")
      std::filesystem::copy_file(e.path(), keep / e.path().filename(), std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
