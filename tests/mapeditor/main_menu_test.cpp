// The editor menu's date and season buttons, and the editor's start state.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "flow/tables.h"
#include "mapeditor/main_menu.h"

namespace {

// Years count from 1900, so the range runs from 46 (1946) to 120 (2020). StepEditorDate changes
// gScenario in place, so each case writes its whole date first and does not depend on the one
// before.
TEST(EditorMenuDate, MonthsAndYearsWrapRoundTheRange) {
  struct Case {
    int id;
    int month, year;
    int wantMonth, wantYear;
    const char* why;
  };
  // A month that wraps leaves the year at 80. A decade step past either end lands on the opposite
  // end and drops the remainder: 115 + 10 = 125 gives 46 and 50 - 10 = 40 gives 120, while 56 - 10
  // = 46 is still in range and stays.
  const Case cases[] = {
      {kEditorMenuNextMonth, 12, 80, 1, 80, "December to January"},
      {kEditorMenuPreviousMonth, 1, 80, 12, 80, "January to December"},
      {kEditorMenuNextMonth, 5, 80, 6, 80, "a month on"},
      {kEditorMenuPreviousYear, 5, 46, 5, 120, "1946 back to 2020"},
      {kEditorMenuNextYear, 5, 120, 5, 46, "2020 on to 1946"},
      {kEditorMenuPreviousYear, 5, 47, 5, 46, "a year back"},
      {kEditorMenuPreviousDecade, 5, 50, 5, 120, "1950 back a decade gives 2020"},
      {kEditorMenuNextDecade, 5, 115, 5, 46, "2015 on a decade gives 1946"},
      {kEditorMenuNextDecade, 5, 100, 5, 110, "2000 on to 2010"},
      {kEditorMenuPreviousDecade, 5, 56, 5, 46, "1956 back to 1946 exactly"},
  };
  for (const Case& c : cases) {
    gScenario.Month = static_cast<uint8_t>(c.month);
    gScenario.Year = static_cast<uint8_t>(c.year);
    EXPECT_TRUE(StepEditorDate(c.id)) << c.why;
    EXPECT_EQ(gScenario.Month, c.wantMonth) << c.why;
    EXPECT_EQ(gScenario.Year, c.wantYear) << c.why;
  }
  EXPECT_FALSE(StepEditorDate(kEditorMenuEditMap));
}

TEST(EditorMenuSeason, OnePressGoesSummerDesertWinterSummer) {
  EXPECT_EQ(NextEditorSeason(kEditorMenuSummer), 0);
  EXPECT_EQ(NextEditorSeason(kEditorMenuDesert), 2);
  EXPECT_EQ(NextEditorSeason(kEditorMenuWinter), 1);
  // -1 stands for an id that is no season button; 0 could not, as it is itself a season.
  EXPECT_EQ(NextEditorSeason(kEditorMenuExit), -1);
}

class EditorStartTest : public EditorFixture {};

TEST_F(EditorStartTest, TheStartEmptiesTheRingTheSnapshotAndTheZone) {
  UndoRing.used[3] = 1;
  UndoRing.pushIndex = 4;
  SnapshotTaken = 1;
  SelectionZone.anchorCol = 5;
  SelectionZone.complete = 1;
  MapPasteBuffer.filled = 1;
  gBlock[2][2].mark = 1;
  StartMapEditor();
  for (uint8_t used : UndoRing.used) EXPECT_EQ(used, 0);
  EXPECT_EQ(UndoRing.pushIndex, 0);
  EXPECT_EQ(SnapshotTaken, 0);
  // The empty anchor is -1 because 0 is a column of the map.
  EXPECT_EQ(SelectionZone.anchorCol, -1);
  EXPECT_EQ(SelectionZone.complete, 0);
  EXPECT_EQ(MapPasteBuffer.filled, 0);
  EXPECT_EQ(+gBlock[2][2].mark, 0);
}

}  // namespace
