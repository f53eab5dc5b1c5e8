// The reference screens of the real game, headless: from the purchase the
// encyclopaedia (a type's sheet, the sort screen, NEXT) and a formation's
// notes, and from the allied-nation screen the preferences. The snapshots
// stay in the build folder to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "platform/image_file.h"

namespace {

// Points of the 640 by 480 page, which the 800 by 600 window shows centred.
std::string At(int x, int y) { return std::to_string(x + 80) + " " + std::to_string(y + 60); }
std::string Click(int x, int y) { return "move " + At(x, y) + "\nwait 60\nclick " + At(x, y) + "\nwait 300\n"; }
std::string Snap(const char* name) { return std::string("wait 200\nsnapshot ") + name + "\n"; }

std::string ReferenceScript() {
  std::string s = "key Esc\nwait 300\n" + Click(118, 392) + "wait 1000\n" + Click(500, 431) +
                  "wait 3600\nwait 1500\n";  // BATTLE, CONTINUE, the summary's three seconds
  s += Click(399, 252) + "move " + At(500, 61) + "\nwait 400\n" + Snap("encyclopaedia.png");
  s += Click(500, 47) + Snap("sheet.png") + "key Space\nwait 400\n";  // the first type's data sheet
  s += Click(180, 417) + Snap("sort.png");                             // SORT
  s += Click(259, 167) + Click(312, 340);                              // UNIT CLASS, EXIT
  s += Snap("sorted.png") + Click(280, 417) + Snap("next.png");        // NEXT
  s += Click(80, 417);                                                 // EXIT
  s += Click(302, 193) + Click(70, 100) + Click(75, 72) + Snap("notes.png");  // the fourth formation's notes
  s += Click(515, 51) + Click(170, 44);                                // EXIT, EXIT
  s += Click(280, 233) + Click(250, 401) + Snap("preferences.png");     // ALLIES, PREFERENCES
  s += Click(500, 423) + Click(385, 401) + Snap("back.png") + "quit\n";
  return s;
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
  RunResult r = RunGame(folder.path(), ReferenceScript());
  ASSERT_EQ(r.exitCode, 0) << r.stderrText;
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
