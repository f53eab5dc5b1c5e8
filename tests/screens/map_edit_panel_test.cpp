/*
 * Checks the button table that GameMapEditPanel fills, looking each button up by position with
 * MapEditButtonAt and comparing its id, picture and hot key. The map's conditions come from shared
 * globals and the page and top hill level from a MapEditState, so both must be set before the
 * panel is built. The second test covers captions and a button overwritten in place through the
 * returned pointer.
 */
#include <gtest/gtest.h>

#include "flow/tables.h"
#include "game/game_tables.h"
#include "screens/map_edit_screen.h"
#include "shell/tables.h"
#include "terrain/tables.h"

namespace {

// x and y are the position handed to MapEditButtonAt; the other three are what the button found
// there must hold.
struct Expect {
  int x, y;
  int id, picture, key;
};

// A case lists just the positions it is about; the rest of its panel is covered by the button
// count alone.
struct Case {
  const char* what;
  int page, season, month, jungle, climate;
  std::vector<Expect> buttons;
};

// The panel's buttons depend on the page and on the map: the same position
// shows another tool by season, month, jungle and climate.
TEST(MapEditPanel, ButtonsByPageSeasonMonthAndJungle) {
  // Read down one position to see the rules: 36,50 gives tool 8 in summer, 66 in the jungle, 65 in
  // winter months 1 and 12, and 8 again in winter month 4. Position 4,140 gives 75 in month 1 but
  // still 16 in month 12, so season alone does not decide.
  const Case cases[] = {
      {"summer, page 0", 0, 1, 6, 0, 2,
       {{4, 50, 7, 315, 'c'}, {36, 50, 8, 320, 'u'}, {68, 50, 70, 325, 'r'}, {4, 140, 16, 345, 's'},
        {36, 140, 12, 350, 'w'}, {68, 140, 13, 355, 't'}, {4, 170, 22, 360, 'f'}, {36, 170, 28, 365, 'v'},
        {68, 170, 19, 370, 'g'}, {68, 200, 31, 385, '/'}, {68, 230, 62, 951, 'a'}, {4, 320, 121, 665, 'j'},
        {36, 320, 111, 625, '7'}, {68, 320, 112, 630, '6'}, {25, 380, 333, 20, '?'}}},
      {"a cold summer month outside the jungle", 0, 1, 2, 0, 2,
       {{4, 50, 7, 996, 'c'}, {68, 170, 19, 1001, 'g'}}},
      {"jungle", 0, 1, 6, 1, 3,
       {{36, 50, 66, 966, 'u'}, {68, 140, 13, 655, 't'}, {68, 230, 304, 880, 'a'}, {4, 320, 121, 660, 'j'},
        {68, 170, 19, 370, 'g'}}},
      {"mid-winter", 0, 2, 1, 0, 2,
       {{4, 50, 7, 946, 'c'}, {36, 50, 65, 961, 'u'}, {68, 50, 72, 986, 'r'}, {4, 140, 75, 1016, 's'},
        {36, 140, 74, 1011, 'w'}, {4, 170, 63, 956, 'f'}, {36, 170, 303, 195, 'v'}, {68, 170, 302, 190, 'g'},
        {68, 230, 73, 1006, 'a'}}},
      {"December: no ice buttons yet", 0, 2, 12, 0, 2,
       {{36, 50, 65, 961, 'u'}, {4, 140, 16, 345, 's'}, {36, 140, 12, 350, 'w'}, {4, 170, 63, 956, 'f'}}},
      {"a spring winter map", 0, 2, 4, 0, 2, {{36, 50, 8, 320, 'u'}, {4, 170, 64, 185, 'f'}}},
      {"desert", 0, 0, 6, 0, 0,
       {{4, 50, 7, 420, 'c'}, {68, 50, 71, 981, 'r'}, {4, 170, 67, 971, 'f'}, {36, 170, 57, 936, 'v'},
        {68, 170, 58, 941, 'g'}, {68, 230, 76, 1021, 'a'}}},
      {"page 1, desert", 1, 0, 6, 0, 0,
       {{4, 50, 77, 420, 'c'}, {68, 50, 69, 991, 'r'}, {4, 140, 308, 560, 's'}, {36, 140, 309, 565, 'w'},
        {68, 140, 82, 1056, 't'}, {4, 170, 68, 976, 'f'}, {68, 170, 84, 1066, 'g'}, {4, 200, 80, 1046, 'h'},
        {36, 200, 81, 1051, 'b'}, {68, 200, 83, 1061, 'l'}, {4, 230, 310, 575, 'd'}, {36, 230, 311, 570, 'p'},
        {68, 230, 21, 405, 'a'}, {4, 260, 30, 620, 'y'}, {36, 260, 20, 410, 'o'}, {68, 260, 101, 420, 'i'},
        {4, 290, 102, 425, '9'}, {36, 290, 103, 430, '0'}, {68, 290, 23, 390, '8'}, {4, 320, 85, 1071, 'j'},
        {36, 320, 312, 1026, '\\'}, {68, 320, 313, 720, ' '}, {4, 350, 33, 445, 'e'}, {36, 350, 26, 440, 'q'},
        {68, 350, 300, 850, 'n'}}},
      {"page 1, summer fields as on page 0", 1, 1, 6, 0, 2, {{4, 170, 22, 360, 'f'}, {36, 50, 8, 320, 'u'}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Comes before the four globals are set, so it cannot undo them and nothing carries over from
    // the case before.
    ResetGameTables();
    gScenario.Season = static_cast<uint8_t>(c.season);
    gScenario.Month = static_cast<uint8_t>(c.month);
    gScenario.Climate = static_cast<uint8_t>(c.climate);
    GenJungle = static_cast<uint8_t>(c.jungle);
    MapEditState s;
    s.page = static_cast<int16_t>(c.page);
    MapEditPanelRec panel;
    GameMapEditPanel(s, &panel);
    // Page and map change which tool stands at a position, not how many positions there are.
    EXPECT_EQ(panel.count, 37) << "twelve rows of three and the help button";
    for (const Expect& e : c.buttons) {
      SCOPED_TRACE(testing::Message() << e.x << "," << e.y);
      const MapEditButtonRec* b = MapEditButtonAt(&panel, e.x, e.y);
      // Stops the test here because the checks below dereference the pointer.
      ASSERT_NE(b, nullptr);
      EXPECT_EQ(b->id, e.id);
      EXPECT_EQ(b->picture, e.picture);
      EXPECT_EQ(b->key, e.key);
    }
  }
  // Leaves no desert or jungle settings behind for later tests in the same process.
  ResetGameTables();
}

TEST(MapEditPanel, HillCaptionsShowTheTopLevel) {
  ResetGameTables();
  MapEditState s;
  s.topLevel = 12;
  MapEditPanelRec panel;
  GameMapEditPanel(s, &panel);
  EXPECT_STREQ(MapEditButtonAt(&panel, 36, 110)->caption, "12");
  EXPECT_STREQ(MapEditButtonAt(&panel, 68, 110)->caption, "+");
  EXPECT_STREQ(MapEditButtonAt(&panel, 25, 380)->caption, "Help");
  // A table a program amends: the position's button replaced in place keeps
  // the order in which hot keys are matched.
  *MapEditButtonAt(&panel, 36, 320) = MapEditButtonRec{111, 36, 320, 625, '7', ""};
  // With 37 buttons this is index 31: help is 36, the row at y 350 takes 33 to 35, and the row at
  // y 320 takes 30 to 32 with x 36 in the middle.
  EXPECT_EQ(panel.buttons[panel.count - 6].id, 111);
}

}  // namespace
