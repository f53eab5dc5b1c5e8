// Until the battle set-up and the phases after the purchase exist, a battle
// is its purchase: each side gets its allowance and its battalion
// headquarters, then a human side buys on the purchase screen and a
// computer side through the computer purchase.
#include "flow/battle_flow.h"

#include "flow/tables.h"
#include "flow/scenario.h"
#include "forces/nation_tables.h"
#include "forces/purchase_engine.h"
#include "forces/purchase_screens.h"
#include "location/side_forces.h"
#include "saves/game_tables.h"
#include "shell/screen.h"

namespace {
constexpr int kDefaultPoints = 3000;
}  // namespace

void RunBattle() {
  ScenarioEditorActive = 0;
  for (int side = 0; side < 2; ++side) {
    ClearSideFormations(side);
    ClearSideUnits(side);
  }
  RollAirSorties();
  for (int side = 0; side < 2; ++side) {
    gSpent = 0;
    gMineBuy = 0;
    gAllowed = gPref[kPrefPoint0 + side] > 0 ? gPref[kPrefPoint0 + side] : kDefaultPoints;
    BuyHeadquarters(side);
    const bool computer = PlayerControl == side || PlayerControl == 3;
    if (computer) {
      BuyComputerForce(side);
    } else if (PurchaseScreen(side) == 0) {
      break;
    }
    gMineBuy2[side] = gMineBuy;
  }
  LayoutScreen();
}
