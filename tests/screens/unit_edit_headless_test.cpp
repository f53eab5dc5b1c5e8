// The unit and leader editors driven headless by an input script over a
// starter unit: the prompts as a scenario designer answers them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../support/scripted_starter_battle.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "platform/window.h"
#include "screens/unit_edit_screen.h"

namespace {

constexpr int kPatton = 35;

// Each click and key waits for the screen at rest after it; the line editor
// reads one key a pass, so typed keys are read one by one.
std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\nawait idle\n"; }
std::string Typed(const std::string& text) {
  std::string s;
  for (char c : text) s += (c == ' ' ? std::string("key Space") : "text " + std::string(1, c)) + "\nawait idle\n";
  return s;
}
std::string Backspaces(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "key Backspace\nawait idle\n";
  return s;
}

class UnitEditHeadless : public ScriptedStarterBattle {
 protected:
  UnitEditHeadless() : ScriptedStarterBattle("unit editor", "unit-edit-check") {}
  // On the virtual clock.
  void Start(const std::string& script) {
    ASSERT_NO_FATAL_FAILURE(ScriptedStarterBattle::Start(script));
    UseVirtualClock(true);
    unit = NewStarterUnit(kPatton, 0, 5, 5);
    RecountUnits(-1);
    ASSERT_GE(unit, 0);
  }
  void TearDown() override {
    UseVirtualClock(false);
    ScriptedStarterBattle::TearDown();
  }
  int unit = -1;
};

std::string Enter() { return "key Enter\nawait idle\n"; }
std::string Replace(const std::string& text) { return Backspaces(8) + Typed(text) + Enter(); }

// A name, a cost above 999, Esc at a prompt that offers the value, a side
// hull, a weapon pick list paged and left with Esc; the leader's name kept
// at Esc and a rank held to 10; then the clone.
TEST_F(UnitEditHeadless, PromptsAsADesignerAnswersThem) {
  std::string s = Snap("unit.png");
  s += Click(400, 64) + Backspaces(20) + Typed("Tiger") + Enter();   // Name
  s += Click(400, 350) + Replace("5000");                               // Cost
  s += Click(400, 155) + "key Esc\nawait idle\n";                        // Size: Esc
  s += Click(400, 233) + Replace("33") + Replace("44") + Replace("25");  // Side hull
  s += Click(400, 84) + Snap("pick.png") + "text -\nawait idle\ntext 2\nawait idle\n" + Enter() + Snap("pick2.png") +
       "key Esc\nawait idle\n";                                          // Weapon 2: -2, then Esc
  s += Click(250, 405) + Snap("leader.png");                           // Unit Leader
  s += Click(340, 100) + "key Esc\nawait idle\n";                        // New Name >: Esc
  s += Click(340, 113) + Typed("40") + Enter();                        // Rank 40
  s += Click(340, 126) + "key Esc\nawait idle\n" + Snap("leader2.png");  // Rally: Esc
  s += Click(135, 406);                                                // Exit
  s += Click(120, 405) + "key y\nawait idle\n" + Snap("cloned.png");     // Clone
  s += "click 515 405\n";                                              // Exit
  ASSERT_NO_FATAL_FAILURE(Start(s));
  const int like = NewStarterUnit(kPatton, 0, 6, 5);
  RecountUnits(-1);
  ASSERT_GE(like, 0);
  const int leader = gUnit[unit].leader;
  ASSERT_GE(leader, 0);
  const std::string leaderName = gLeader[leader].name;
  const int rally = gLeader[leader].rally;
  ASSERT_GE(gUnit[unit].weapons[1], 0) << "the tank starts with a second weapon";
  UnitEditScreen(unit);
  const UnitRec& u = gUnit[unit];
  EXPECT_STREQ(u.name, "Tiger");
  EXPECT_EQ(+u.cost, 999);
  EXPECT_EQ(+u.size, 0) << "Esc at a prompt that offers the value stores 0";
  for (int loc : {1, 2}) {
    for (int copy = 0; copy < 3; ++copy) EXPECT_EQ(+u.armour[loc][copy], 33) << loc;
    EXPECT_EQ(+u.armour[loc][3], 44) << loc;
    EXPECT_EQ(+u.era[loc], 20) << loc;
  }
  EXPECT_EQ(+u.weapons[1], -1) << "Esc at the weapon number empties the slot";
  EXPECT_EQ(+u.slotActive[1], 0);
  EXPECT_EQ(gLeader[leader].name, leaderName) << "Esc at New Name keeps the name";
  EXPECT_EQ(+gLeader[leader].rank, 10);
  EXPECT_EQ(+gLeader[leader].rally, rally) << "Esc at a rating keeps it";
  EXPECT_STREQ(gUnit[like].name, "Tiger") << "the clone copies the name too";
  EXPECT_EQ(+gUnit[like].cost, 999);
  EXPECT_EQ(+gUnit[like].armour[2][3], 44);
}

// A unit without a leader: "Unit Leader" says so instead of editing a
// leader row that does not exist, and the unit screen goes on.
TEST_F(UnitEditHeadless, AUnitWithoutALeaderIsRefused) {
  // The notice is taken while it shows, during its pause.
  const std::string notice = "await text This unit has no leader to edit\n" + Snap("no-leader.png") + "await idle\n";
  ASSERT_NO_FATAL_FAILURE(Start("click 250 405\n" + notice + Click(400, 64) + Backspaces(20) + Typed("Alone") +
                                Enter() + "click 515 405\n"));
  gUnit[unit].leader = -1;
  UnitEditScreen(unit);
  EXPECT_STREQ(gUnit[unit].name, "Alone");
}

}  // namespace
