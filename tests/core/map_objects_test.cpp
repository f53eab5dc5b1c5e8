#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/map_objects.h"
#include "core/presenter.h"
#include "core/settings.h"
#include "game/game_tables.h"
#include "forces/tables.h"
#include "platform/window.h"
#include "shell/screen_trace.h"
#include "shell/tables.h"
#include "terrain/tables.h"

namespace {

std::vector<std::string> gTrace;
void KeepLine(const char* line) { gTrace.emplace_back(line); }

// A unit's step along its path pauses for the move delay where the battle is
// seen, and nowhere else; either way the unit and the cursor stand on the
// hex afterwards.
TEST(UnitMarker, AStepPausesForTheMoveDelayOnlyWhereItIsSeen) {
  struct Case {
    const PresenterRec* presenter;
    std::vector<std::string> trace;
  } cases[] = {{ScreenPresenter(), {"wait 40"}}, {QuietPresenter(), {}}};
  ASSERT_EQ(StartWindowLayer(nullptr, "map objects test", 0, nullptr), 1);
  UseVirtualClock(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.presenter->name);
    ResetGameTables();
    gMaxX = 20;
    gMaxY = 20;
    gUnit[0].inPlay = 1;
    gUnitRowCount = 1;
    gSettings.UnitMoveDelay = 40;
    const PresenterScope scope(c.presenter);
    gTrace.clear();
    ScreenTraceHook = KeepLine;
    EXPECT_TRUE(MoveUnitMarker(0, 0, 6, 7));
    ScreenTraceHook = nullptr;
    EXPECT_EQ(gTrace, c.trace);
    EXPECT_EQ(gLoc[0].column, 6);
    EXPECT_EQ(gLoc[0].row, 7);
    EXPECT_EQ(CursorHex.col, 6);
    EXPECT_EQ(CursorHex.row, 7);
  }
  UseVirtualClock(false);
  StopWindowLayer();
}

}  // namespace
