// Walks the purchase screens at 640, 800, 1024 and 1280 pixels wide and
// checks, at every stop, that each button, caption and picture lies inside
// its pane: on the screen, on the centred 640 by 480 page, and on a window of
// the page's backdrop rather than across a panel divider or a border. The
// screens run in this process, driven by an input script; a key the game
// never reads (F12) marks each stop, where the window procedure the test puts
// in front of the game's looks at the menus and panes as they are drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../support/bought_force.h"
#include "../support/headless_game.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/oob_loading.h"
#include "forces/purchase_engine.h"
#include "screens/purchase_screens.h"
#include "forces/unit_slots.h"
#include "location/side_forces.h"
#include "platform/screensize.h"
#include "core/data_files.h"
#include "core/loaded_files.h"
#include "shell/menus.h"
#include "core/pool.h"
#include "shell/text.h"

namespace {

constexpr int kWidths[] = {640, 800, 1024, 1280};

// The stops of one width, in the order the script reaches them.
struct Stop {
  const char* name;
  const char* backdrop;  // nullptr: the page is cleared, no backdrop
  bool picture;          // a photo or picture is shown
};
constexpr Stop kStops[] = {
    {"purchase page", "BIGLCD2.SHP", false},
    {"photo of the hovered formation", "BIGLCD2.SHP", true},
    {"second page of the unit list", "BIGLCD2.SHP", false},
    {"Mission", "BIGLCD2.SHP", false},
    {"formation unit list", "BIGLCD.SHP", true},
    {"Unit Data", nullptr, false},
    {"Information", "BIGLCD2.SHP", false},
    {"allied or captured nation", "BIGLCD2.SHP", false},
};
constexpr int kStopsPerWidth = sizeof kStops / sizeof kStops[0];

int ScreenHeight(int width) {
  int w = width, h = 480, ox = 0, oy = 0;
  setScreenSizes(w, h, ox, oy);
  return h;
}

// One width's walk in page positions, moved to the screen by the centring.
// Each action waits for what it brings about (the game at rest, or the
// screen it opens), never for a time; the game runs on the virtual clock.
std::string WalkScript(int width) {
  const int dx = (width - 640) / 2, dy = (ScreenHeight(width) - 480) / 2;
  std::ostringstream s;
  auto at = [&](int x, int y) { return std::to_string(x + dx) + " " + std::to_string(y + dy); };
  // A screen may come to rest once before it draws itself: after a click
  // the mouse is moved again and the game's rest awaited once more.
  auto click = [&](int x, int y) {
    s << "move " << at(x, y) << "\nawait idle\nclick " << at(x, y) << "\nawait idle\nmove " << at(x, y)
      << "\nawait idle\n";
  };
  auto stop = [&] { s << "await idle\nkey F12\nawait idle\n"; };
  s << "await screen SELECT FORMATION\n";
  stop();
  s << "move " << at(60, 59) << "\nawait idle\n";  // the first formation: its photo
  stop();
  click(500, 448);  // Next units
  stop();
  // Mission: the summary box stands three seconds of the game's clock,
  // taking no input and never at rest. The stop is a tenth of a second into
  // them, the next click once the game is at rest after them; on the virtual
  // clock they cost no time.
  s << "move " << at(280, 273) << "\nawait idle\nclick " << at(280, 273) << "\nawait text Battle Location\n";
  s << "wait 100\nkey F12\nawait idle\n";
  click(70, 100);   // the fourth formation, which has notes
  stop();
  // Unit Data: the sheet drawn.
  s << "move " << at(190, 72) << "\nawait idle\nclick " << at(190, 72) << "\nawait text Cost (at exp\n";
  stop();
  s << "key Space\nawait idle\n";
  click(75, 72);    // Information
  stop();
  click(515, 51);   // its EXIT
  click(170, 44);   // EXIT of the unit list
  click(280, 233);  // ALLIES
  stop();
  click(380, 401);  // EXIT of the allied screen
  s << "move " << at(400, 173) << "\nawait idle\nclick " << at(400, 173) << "\n";  // DONE
  return s.str();
}

struct Rect {
  int x0, y0, x1, y1;  // x1, y1 exclusive
};

std::string Show(const Rect& r) {
  return std::to_string(r.x0) + "," + std::to_string(r.y0) + "-" + std::to_string(r.x1) + "," + std::to_string(r.y1);
}

// The backdrop's frame as drawn on the page: colour 0 inside its windows.
std::vector<uint8_t> BackdropPixels(const char* name) {
  std::vector<uint8_t> pixels(640 * 480, 77);
  void* shapes = LoadShapeTableFile((std::string("game data/graphics/") + name).c_str());
  if (!shapes) return pixels;
  Surface s;
  s.width = 640;
  s.height = 480;
  s.pixels = pixels.data();
  PaneRec pane{&s, 0, 0, 639, 479};
  DrawShape(&pane, shapes, 0, 0, 0);
  PoolFree(shapes);
  return pixels;
}

struct Walk {
  int width = 640;
  int stop = 0;  // stops reached at this width

  void Check(const std::string& what, const Rect& r, const Stop& s) {
    const int height = ScreenHeight(width);
    const int dx = (width - 640) / 2, dy = (height - 480) / 2;
    const Rect page{dx, dy, dx + 640, dy + 480};
    const std::string where = std::to_string(width) + " wide, " + s.name + ": " + what + " at " + Show(r);
    EXPECT_TRUE(r.x0 >= 0 && r.y0 >= 0 && r.x1 <= width && r.y1 <= height) << where << " leaves the screen";
    EXPECT_TRUE(r.x0 >= page.x0 && r.y0 >= page.y0 && r.x1 <= page.x1 && r.y1 <= page.y1)
        << where << " leaves the page " << Show(page);
    if (!s.backdrop) return;
    static std::string loadedName;
    static std::vector<uint8_t> backdrop;
    if (loadedName != s.backdrop) backdrop = BackdropPixels(s.backdrop), loadedName = s.backdrop;
    for (int y = std::max(r.y0, page.y0); y < std::min(r.y1, page.y1); ++y)
      for (int x = std::max(r.x0, page.x0); x < std::min(r.x1, page.x1); ++x)
        if (backdrop[(y - dy) * 640 + (x - dx)] != 0) {
          ADD_FAILURE() << where << " lies over the backdrop's frame at page " << x - dx << "," << y - dy;
          return;
        }
  }

  void AtStop() {
    ASSERT_LT(stop, kStopsPerWidth) << "more stops than the walk has at " << width;
    const Stop& s = kStops[stop++];
    for (const MenuRec* menu = ActiveMenus; menu; menu = menu->next) {
      const PaneSlotRec& pane = PaneTable[menu->pane];
      for (const MenuItemRec* item = menu->firstItem; item; item = item->next) {
        if (item->id <= 0 && !item->shapes) continue;  // titles and inert lines
        const Rect r{pane.x0 + item->x0, pane.y0 + item->y0, pane.x0 + item->x1, pane.y0 + item->y1};
        const std::string what = std::string("item ") + std::to_string(item->id) + " \"" + item->text + "\"";
        Check(what, r, s);
        if (item->shapes && item->text[0]) {
          SetFont(item->font);
          EXPECT_LE(TextWidth(item->text), item->x1 - item->x0)
              << width << " wide, " << s.name << ": the caption of " << what << " is wider than its button";
        }
      }
    }
    // The picture box holds the last picture or text box drawn: at a stop
    // that shows a picture it is that picture; anywhere it stays on the page.
    const PaneSlotRec& box = PaneTable[kPanePictureBox];
    const Rect boxRect{box.x0, box.y0, box.x1, box.y1};
    if (s.picture)
      Check("the picture", boxRect, s);
    else if (box.x1 > box.x0)
      Check("the picture box", boxRect, Stop{s.name, nullptr, false});
    // The page's own panes (what the screens fill and draw on, the info
    // line among them) and every box a screen opens stay on the page too.
    for (int p : {kPaneRightPanel, kPaneDataOverlay, kPaneMessage, kPaneInfoLine, kPaneWholeScreen, kPaneMinimap})
      Check("pane " + std::to_string(p), Rect{PaneTable[p].x0, PaneTable[p].y0, PaneTable[p].x1, PaneTable[p].y1},
            Stop{s.name, nullptr, false});
    for (int p = kFirstFreePane; p < kPaneCount; ++p)
      if (PaneTable[p].pane)
        Check("box " + std::to_string(p), Rect{PaneTable[p].x0, PaneTable[p].y0, PaneTable[p].x1, PaneTable[p].y1},
              Stop{s.name, nullptr, false});
  }
};

Walk gWalk;

intptr_t StopProc(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  if (message == kMsgKeyDown && wparam == kKeyF1 + 11) {
    gWalk.AtStop();
    return 0;
  }
  return MainWindowProc(window, message, wparam, lparam);
}

TEST(PurchaseLayout, EveryButtonCaptionAndPictureLiesInsideItsPane) {
  HeadlessGame game;
  const std::string script = (game.folder() / "walk.txt").string();
  {
    std::ofstream out(script);
    for (int width : kWidths) out << WalkScript(width);
  }
  setenv("VARN_SCRIPT", script.c_str(), 1);
  setenv("VARN_CLOCK", "virtual", 1);
  ASSERT_NO_FATAL_FAILURE(game.Start("purchase layout", true));
  SetWindowProcedure(StopProc);
  for (int width : kWidths) {
    SCOPED_TRACE(testing::Message() << width << " wide");
    gWalk.width = width;
    gWalk.stop = 0;
    gScreen.requestedWidth = width;
    gScreen.requestedHeight = ScreenHeight(width);
    SetVideoMode(0);
    ASSERT_EQ(gScreen.width, width);
    DefinePane(kPanePictureBox, 0, 0, 0, 0);
    BuyAForce();
    ASSERT_GT(RecountUnits(0), 60);
    EXPECT_EQ(PurchaseScreen(0), 1) << "the walk ends with DONE";
    EXPECT_EQ(gWalk.stop, kStopsPerWidth) << "every stop was reached";
  }
  unsetenv("VARN_SCRIPT");
  unsetenv("VARN_CLOCK");
  UseVirtualClock(false);
}

}  // namespace
