// Script lines and helpers of the campaigns' end-to-end runs: clicks with
// their own pause, the menus' buttons, typed words, the deployment by the
// computer, and a fixed seed of the game's draws for the runs of one test.
#pragma once

#include <cstdlib>
#include <string>

namespace campaign_script {

// Points of the 640 by 480 page, which the 800 by 600 window shows centred.
inline std::string At(int x, int y) { return std::to_string(x + 80) + " " + std::to_string(y + 60); }
inline std::string Click(int x, int y, int after = 400) {
  return "move " + At(x, y) + "\nwait 60\nclick " + At(x, y) + "\nwait " + std::to_string(after) + "\n";
}
// The middle of a 120 by 22 menu button at x, y.
inline std::string MenuButton(int x, int y, int after = 400) { return Click(x + 60, y + 11, after); }
inline std::string Snapshot(const std::string& name) { return "move 5 595\nwait 200\nsnapshot " + name + "\n"; }
// The line editors read a key a pass of their loops: keys are paced.
inline std::string Typed(const std::string& text) {
  std::string s;
  for (char c : text) s += (c == ' ' ? std::string("key Space") : "text " + std::string(1, c)) + "\nwait 30\n";
  return s;
}
// A save list's row (14 pixels each), its name typed over the one offered,
// and Enter.
inline std::string SaveIntoRow(int row, const std::string& name) {
  std::string s = Click(340, 70 + 14 * row + 6, 500);
  for (int i = 0; i < 35; ++i) s += "key Backspace\nwait 30\n";
  return s + Typed(name) + "key Enter\nwait 1500\n";
}
// AUTO DEPLOY, the deploy map left with q, QUIT DEPLOY.
inline std::string AutoDeploy() {
  return MenuButton(250, 108, 3000) + "key q\nwait 1500\n" + MenuButton(250, 192, 3000);
}

// The game's draws from a fixed seed for the runs of one test, whatever way
// the test ends.
struct FixedSeed {
  explicit FixedSeed(const char* seed) { setenv("VARN_RANDOM_SEED", seed, 1); }
  ~FixedSeed() { unsetenv("VARN_RANDOM_SEED"); }
};

}  // namespace campaign_script
