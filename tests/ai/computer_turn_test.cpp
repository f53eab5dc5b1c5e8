// The computer side's turn as a whole: who acts, what every turn does
// whoever acts, the aggression and the release of held formations.
#include "ai/computer_side.h"

#include "ai/movement_passes.h"
#include "ai_fixture.h"

namespace {

struct ComputerTurnTest : AiFixture {};

// Side 1's rifle squad on the right, side 0's on the left: the computer
// advances on the victory hexes.
TEST_F(ComputerTurnTest, TheComputerSideMovesTowardsItsObjective) {
  const int rifle = AddWeapon({});
  const int f0 = AddFormation(0);
  const int f1 = AddFormation(1);
  AddMember(f0, 2, 10, {.weapon = rifle});
  const int squad = AddMember(f1, 27, 10, {.weapon = rifle});
  ComputerSideTurn(1);
  EXPECT_LT(+gLoc[squad].column, 27) << "the squad went west towards the victory hexes";
  EXPECT_EQ(+AutoPlayActive, 0);
  EXPECT_EQ(+ActiveSide, 1);
}

}  // namespace
