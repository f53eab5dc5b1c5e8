// The formation screen (the HQ menu) driven headless over a small force of
// starter units: a formation handed to the computer and a unit picked to go
// to. The pictures stay in the build folder (formation-check/).
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "../support/await_script.h"
#include "../support/headless_game.h"
#include "../support/starter_battle.h"
#include "ai/tables.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "screens/formation_screens.h"
#include "screens/tables.h"
#include "shell/tables.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRifleSquad = 5, kPatton = 35;

// Each click waits for the screen at rest after it, never for a time; the
// game runs on the virtual clock.
std::string Click(int x, int y) { return ClickAndSettle(x, y); }

TEST(FormationScreenHeadless, HandsAFormationToTheComputerAndPicksAUnit) {
  HeadlessGame game;
  const fs::path out = fs::path(VARN_BINARY_DIR) / "formation-check";
  fs::create_directories(out);
  // Before a snapshot the mouse is moved again where it stands: a screen may
  // rest once before it draws.
  const auto snap = [&](const char* name, const char* at) {
    return "move " + std::string(at) + "\nawait idle\nsnapshot " + (out / name).string() + "\n";
  };
  // The second formation's control button, then its third unit in the roster.
  std::string script = "await idle\n" + snap("hq.png", "0 0") + Click(67, 69) + snap("computer.png", "67 69") +
                       Click(540, 73) + snap("picked.png", "540 73") + "key Esc\n";
  ASSERT_NO_FATAL_FAILURE(game.StartScripted("formation check", "hq.txt", script));
  SummerBattleScenario(80);
  gScenario.Nation[0] = 12;
  ForgetLoadedOob();
  ASSERT_NE(LoadOobFile(12), nullptr);
  ActiveSide = 0;
  // Two formations: a company HQ of two squads and a tank platoon of three.
  const struct {
    const char* name;
    uint8_t kind;
    int slot, units;
  } formations[] = {{"Rifle Company", 1, kRifleSquad, 2}, {"Tank Platoon", 0, kPatton, 3}};
  int firstUnit = -1;
  for (int f = 0; f < 2; ++f) {
    FormationRec& form = gForm[f];
    form.inUse = 1;
    form.side = 0;
    form.kind = formations[f].kind;
    std::strcpy(form.name, formations[f].name);
    for (int k = 0; k < formations[f].units; ++k) {
      const int u = NewStarterUnit(formations[f].slot, 0, static_cast<int16_t>(5 + k), static_cast<int16_t>(5 + f));
      ASSERT_GE(u, 0);
      gUnit[u].formation = static_cast<uint16_t>(f);
      gUnit[u].place = static_cast<uint8_t>(k);
      if (k == 0) form.head = form.commander = static_cast<int16_t>(u);
      if (firstUnit < 0) firstUnit = u;
    }
    form.referenceUnit = static_cast<int16_t>(firstUnit);
  }
  RecountUnits(-1);
  const int shown = FormationScreen(0);
  unsetenv("VARN_SCRIPT");
  unsetenv("VARN_CLOCK");
  UseVirtualClock(false);
  EXPECT_EQ(gFormCon[1], 1) << "the tank platoon is under computer control";
  EXPECT_EQ(shown, 1) << "the picked unit's formation is shown last";
  EXPECT_GE(LastSelectedUnit, 0);
  for (const char* name : {"hq.png", "computer.png", "picked.png"}) EXPECT_TRUE(fs::exists(out / name)) << name;
}

}  // namespace
