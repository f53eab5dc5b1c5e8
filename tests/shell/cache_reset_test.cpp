// The caches that ResetGameTables empties after the tables: for each, the
// cache is filled through the operation that uses it, on a battlefield other
// than the one asked about, then the tables are reset and the operation asked
// again; it must answer as it does on its first use after a reset, which is
// what a fresh process answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../support/shape_tables.h"
#include "../support/small_battlefield.h"
#include "movement/path_search.h"
#include "combat/class_groups.h"
#include "forces/formation_table.h"
#include "forces/oob_loading.h"
#include "movement/passengers.h"
#include "forces/unit_status.h"
#include "game/game_tables.h"
#include "movement/entry_cost.h"
#include "shell/tables.h"
#include "core/hex_map.h"
#include "core/pool.h"
#include "platform/gfx.h"
#include "shell/decoded_art.h"

namespace {

struct CacheCase {
  const char* name;
  // Puts the cache into a state of its own: another battlefield, other asks.
  std::function<void()> fill;
  // The battlefield asked about (after ResetGameTables) and what the cache's
  // operation answers on it.
  std::function<std::string()> ask;
};

std::string Route(int found) {
  std::string text = std::to_string(found) + ":";
  for (int i = 0; i < found; ++i)
    text += " " + std::to_string(PathSteps[i].column) + "," + std::to_string(PathSteps[i].row);
  return text;
}

// A walker at the left edge with a wall of water between it and the target
// on the battlefield asked about; the fill asks on open ground.
std::string AskPath(bool wall) {
  SmallBattlefield::Reset();
  const int walker = SmallBattlefield::Add({0, 0, 0, 1, 5});
  if (wall)
    for (int16_t row = 2; row < 10; ++row) {
      gBlock[6][row].flags |= kHexWater;
      gBlock[6][row].height = -10;
    }
  return Route(FindPath(walker, 32000, 1, 5, 10, 5)) + " | " + Route(FindPath(walker, 32000, 1, 5, 10, 7));
}

// Demolition charges: which hexes a pricer knows to hold one, for each side.
std::string AskDemolitions(int16_t column) {
  SmallBattlefield::Reset();
  const int pricing = SmallBattlefield::Add({0, 0, 0, 1, 1});
  const int charge = SmallBattlefield::Add({1, 0, 0, column, 4, kClassDemolition});
  gLoc[charge].hidden = 1;
  std::string text;
  const HexEntryPricer price(pricing, 0);
  for (int side = 0; side < 2; ++side)
    for (int16_t c = 0; c < SmallBattlefield::kSize; ++c)
      text += price.DemolitionKnown(side, c, 4) ? '1' : '0';
  return text;
}

// Carriers: each unit's top carrier, on a chain of three and a lone unit.
std::string AskCarriers(bool loop) {
  SmallBattlefield::Reset();
  const int a = SmallBattlefield::Add({0, 0, 0, 2, 2});
  const int b = SmallBattlefield::Add({0, 0, 0, 3, 3});
  const int c = SmallBattlefield::Add({0, 0, 0, 4, 4});
  const int d = SmallBattlefield::Add({0, 0, 0, 5, 5});
  CarryTestUnit(a, b);
  CarryTestUnit(b, c);
  if (loop) gUnit[a].carrier = static_cast<int16_t>(c);  // a damaged game's loop
  std::string text;
  for (int unit : {a, b, c, d}) text += std::to_string(TopCarrier(unit)) + " ";
  return text;
}

// A frame of a table in the pool drawn through its keeper: the frame stays
// decoded while the table stays in the pool.
void DrawKeptFrame() {
  static Surface* const surface = CreateSurface(16, 16);
  static PaneRec* const pane = CreatePane(surface, 0, 0, 15, 15);
  const std::vector<uint8_t> table = MakeShapeTable({SolidFrame(8, 8, 7)});
  ASSERT_TRUE(PoolInit(1u << 20));  // kept until the test ends (below)
  void* block = PoolAlloc(static_cast<uint32_t>(table.size()));
  ASSERT_NE(block, nullptr);
  std::memcpy(block, table.data(), table.size());
  DrawArtFrame(pane, KeptArtOf(block), block, 0, 2, 2, false);
  EXPECT_GT(DecodedArtBytes(), 0u);
}

const CacheCase kCases[] = {
    {"path search grids and remembered searches", [] { AskPath(false); }, [] { return AskPath(true); }},
    {"gathered demolitions", [] { AskDemolitions(7); }, [] { return AskDemolitions(3); }},
    {"carrier walk", [] { AskCarriers(true); }, [] { return AskCarriers(false); }},
    {"order-of-battle load error",
     [] {
       SmallBattlefield::Reset();
       LoadOobFile(998);  // no such file in a test's game folder
     },
     [] {
       SmallBattlefield::Reset();
       return OobLoadError();
     }},
    {"text buffers of the status and the formation letters",
     [] {
       SmallBattlefield::Reset();
       gForm[3].inUse = 1;
       gForm[3].letterNumber = 27;
       FormationLetterName(3);
       ShortStatusText(SmallBattlefield::Add({0, 0, 0, 2, 2}), true);
     },
     [] {
       SmallBattlefield::Reset();
       // Read through the pointers the calls hand out, without a call that
       // writes them.
       static const char* const letters = FormationLetterName(-1);
       static const char* const status = ShortStatusText(-1, false);
       return std::string(letters, 5) + "|" + std::string(status, 130);
     }},
};

struct CacheReset : SmallBattlefield {
  // The decoded art's tables stay in the pool while the cases run.
  void TearDown() override {
    PoolRelease();
    SmallBattlefield::TearDown();
  }
};

TEST_F(CacheReset, EveryCacheAnswersAfterTheResetAsAFreshProcess) {
  for (const CacheCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string fresh = c.ask();
    c.fill();
    EXPECT_EQ(c.ask(), fresh);
    // Filled again and again, each time from where the last left it.
    for (int i = 0; i < 3; ++i) {
      c.fill();
      c.fill();
    }
    ResetGameTables();
    EXPECT_EQ(c.ask(), fresh);
  }
}

// The decoded art draws the same whether kept or not, so the cases above
// cannot see it: what shows it is kept is the memory it holds, which a new
// game must not inherit from the last.
TEST_F(CacheReset, TheDecodedArtIsForgotten) {
  ResetGameTables();
  EXPECT_EQ(DecodedArtBytes(), 0u);
  DrawKeptFrame();
  DrawKeptFrame();
  const uint32_t generation = ArtGeneration();
  ResetGameTables();
  EXPECT_EQ(DecodedArtBytes(), 0u);
  EXPECT_NE(ArtGeneration(), generation);  // keepers handed out before are void
}

}  // namespace
