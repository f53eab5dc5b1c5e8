// The unit and leader editors driven headless by an input script over a
// starter unit: the prompts as a scenario designer answers them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "../support/scripted_starter_battle.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "screens/unit_edit_screen.h"

namespace {

constexpr int kPatton = 35;

std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\nwait 150\n"; }
std::string Typed(const std::string& text) {
  std::string s;
  for (char c : text) s += (c == ' ' ? std::string("key Space") : "text " + std::string(1, c)) + "\nwait 20\n";
  return s;
}
std::string Backspaces(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "key Backspace\nwait 20\n";
  return s;
}

class UnitEditHeadless : public ScriptedStarterBattle {
 protected:
  UnitEditHeadless() : ScriptedStarterBattle("unit editor", "unit-edit-check") {}
  void Start(const std::string& script) {
    ASSERT_NO_FATAL_FAILURE(ScriptedStarterBattle::Start(script));
    unit = NewStarterUnit(kPatton, 0, 5, 5);
    RecountUnits(-1);
    ASSERT_GE(unit, 0);
  }
  int unit = -1;
};

std::string Enter() { return "key Enter\nwait 150\n"; }
std::string Replace(const std::string& text) { return Backspaces(8) + Typed(text) + Enter(); }

// A name, a cost above 999, Esc at a prompt that offers the value, a side
// hull, a weapon pick list paged and left with Esc; the leader's name kept
// at Esc and a rank held to 10; then the clone.
TEST_F(UnitEditHeadless, PromptsAsADesignerAnswersThem) {
  std::string s = Snap("unit.png");
  s += Click(400, 64) + Backspaces(20) + Typed("Tiger") + Enter();   // Name
  s += Click(400, 350) + Replace("5000");                               // Cost
  s += Click(400, 155) + "key Esc\nwait 150\n";                        // Size: Esc
  s += Click(400, 233) + Replace("33") + Replace("44") + Replace("25");  // Side hull
  s += Click(400, 84) + Snap("pick.png") + "text -\nwait 20\ntext 2\nwait 20\n" + Enter() + Snap("pick2.png") +
       "key Esc\nwait 200\n";                                          // Weapon 2: -2, then Esc
  s += Click(250, 405) + Snap("leader.png");                           // Unit Leader
  s += Click(340, 100) + "key Esc\nwait 150\n";                        // New Name >: Esc
  s += Click(340, 113) + Typed("40") + Enter();                        // Rank 40
  s += Click(340, 126) + "key Esc\nwait 150\n" + Snap("leader2.png");  // Rally: Esc
  s += Click(135, 406);                                                // Exit
  s += Click(120, 405) + "key y\nwait 200\n" + Snap("cloned.png");     // Clone
  s += Click(515, 405);                                                // Exit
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
  alarm(0);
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
  ASSERT_NO_FATAL_FAILURE(Start(Click(250, 405) + "wait 400\n" + Snap("no-leader.png") + "wait 1200\n" +
                                Click(400, 64) + Backspaces(20) + Typed("Alone") + Enter() + Click(515, 405)));
  gUnit[unit].leader = -1;
  UnitEditScreen(unit);
  alarm(0);
  EXPECT_STREQ(gUnit[unit].name, "Alone");
}

}  // namespace
