// The company structure and cross-attach screens driven headless over two
// companies of starter units.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../support/scripted_starter_battle.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "platform/window.h"
#include "screens/formation_screens.h"

namespace {

constexpr int kRifleSquad = 5;

// A click and the screen at rest after it.
std::string Click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\nawait idle\n"; }

class CompanyScreens : public ScriptedStarterBattle {
 protected:
  CompanyScreens() : ScriptedStarterBattle("company screens", "company-check") {}
  // On the virtual clock.
  void Start(const std::string& script) {
    ASSERT_NO_FATAL_FAILURE(ScriptedStarterBattle::Start(script));
    UseVirtualClock(true);
    gScenario.CurrentTurn = 0;
  }
  void TearDown() override {
    UseVirtualClock(false);
    ScriptedStarterBattle::TearDown();
  }
  // A formation of two squads of side 0; its HQ unit's row.
  int Formation(int f, const char* name, uint8_t kind, int commandedBy, bool core) {
    FormationRec& form = gForm[f];
    form.inUse = 1;
    form.side = 0;
    form.kind = kind;
    form.letterNumber = static_cast<int16_t>(f);
    std::strcpy(form.name, name);
    int hq = -1;
    for (int k = 0; k < 2; ++k) {
      const int u = NewStarterUnit(kRifleSquad, 0, static_cast<int16_t>(5 + k), static_cast<int16_t>(5 + f));
      EXPECT_GE(u, 0);
      gUnit[u].formation = static_cast<uint16_t>(f);
      gUnit[u].place = static_cast<uint8_t>(k);
      gUnit[u].core = core ? 1 : 0;
      if (k == 0) hq = u;
    }
    form.head = form.commander = static_cast<int16_t>(hq);
    form.referenceUnit = static_cast<int16_t>(commandedBy < 0 ? hq : commandedBy);
    RecountUnits(-1);
    return hq;
  }
};

// A core platoon is offered only the other core company, never its own or
// a support one; assigned there it leaves its old company's list.
TEST_F(CompanyScreens, ACorePlatoonGoesOnlyToAnotherCoreCompany) {
  ASSERT_NO_FATAL_FAILURE(Start(Snap("company.png") + Click(410, 445) + Snap("attach.png") + Click(410, 445) +
                                Snap("after.png") + "key Esc\n"));
  const int a = Formation(0, "A Company", 1, -1, true);
  Formation(1, "B Company", 1, -1, false);
  const int c = Formation(2, "C Company", 1, -1, true);
  Formation(3, "1st Platoon", 0, a, true);
  Formation(4, "2nd Platoon", 0, a, true);
  CompanyStructureScreen(0, 0);
  EXPECT_EQ(+gForm[3].referenceUnit, c) << "the first platoon answers to C Company now";
  EXPECT_EQ(+gForm[4].referenceUnit, a);
}

// Once the battle has started, no cross-attachment is offered.
TEST_F(CompanyScreens, NoCrossAttachmentAfterTheFirstTurn) {
  ASSERT_NO_FATAL_FAILURE(Start(Click(410, 445) + "key Esc\n"));
  gScenario.CurrentTurn = 3;
  const int a = Formation(0, "A Company", 1, -1, true);
  Formation(2, "C Company", 1, -1, true);
  Formation(3, "1st Platoon", 0, a, true);
  CompanyStructureScreen(0, 0);
  EXPECT_EQ(+gForm[3].referenceUnit, a);
}

}  // namespace
