/*
 * Shows long text files a page at a time in a box, with buttons to page through them, for the help
 * topics and for the text on a formation. Both readers share one loop: it draws a page, polls the
 * menu and draws again only when a choice changed the page or the topic. Drawing a page also finds
 * where the next one starts, so the text must be shown before the paging buttons are chosen. The
 * pager holds the current start, the next start and a stack of earlier starts, which is how going
 * back works without measuring the text again.
 */
#include "screens/help_screen.h"

#include <cstdio>

#include "platform/window.h"
#include "core/data_files.h"
#include "screens/colour_schemes.h"
#include "screens/tables.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/text_viewer.h"

// A full stack also ends the offer, since going on has to push the current start; this check is
// what keeps the push in PagerCommand within the array.
bool PagerOffersMore(const TextPagerRec& pager) {
  return pager.next >= 0 && pager.next < kTextFileEnd && pager.depth < kTextPageStackSize;
}

bool PagerOffersBack(const TextPagerRec& pager) { return pager.start > 0; }

// Gives true only when the page start moved, which the loop takes as the sign to draw again. Each
// case tests its offer again, so an id whose button is not on the page changes nothing.
bool PagerCommand(TextPagerRec* pager, int id) {
  switch (id) {
    case kTextPageMore:
      if (!PagerOffersMore(*pager)) return false;
      // With start 0, next 1200 and depth 0, this stores 0 in stack[0], makes depth 1 and moves
      // start to 1200; PREVIOUS then pops the 0 and depth is 0 again.
      pager->stack[pager->depth++] = pager->start;
      pager->start = pager->next;
      return true;
    case kTextPagePrevious:
      if (!PagerOffersBack(*pager)) return false;
      pager->start = pager->depth > 0 ? pager->stack[--pager->depth] : 0;
      return true;
    case kTextPageBeginning:
      if (!PagerOffersBack(*pager)) return false;
      pager->start = 0;
      // Emptying the stack gives later MORE presses its full depth again.
      pager->depth = 0;
      return true;
    default: return false;
  }
}

namespace {

// The tables below fill this by position, so the order of the fields must match their
// initialisers.
struct TextButtonRec {
  int16_t id;
  int16_t x, y;
  int16_t frame;
  const char* caption;
  const char* help;
};

// The picture comes from the current shape set, so BeginTextPage must have selected the shape file
// first. Texts pass through "%s" so that a percent sign in them is printed as it is.
void AddTextButton(const TextButtonRec& b) {
  AddPictureButtonKey(&TextMenu, b.id, b.x, b.y, CurrentShapeSet(), b.frame, 0, "%s", b.caption);
  if (MenuItemRec* item = FindItem(&TextMenu, b.id)) item->drawHook = SetColourScheme1;
  AddHelpText(b.id, "%s", b.help);
}

// The paging buttons the page allows.
void AddPagingButtons(const TextPagerRec& pager, const TextButtonRec& beginning, const TextButtonRec& previous,
                      const TextButtonRec& more) {
  if (PagerOffersBack(pager)) {
    AddTextButton(beginning);
    AddTextButton(previous);
  }
  if (PagerOffersMore(pager)) AddTextButton(more);
}

// The page of the file in the box, in colour 10 of the normal text.
void ShowPage(TextPagerRec* pager, const char* path, int x0, int y0, int x1, int y1) {
  int dx = 0, dy = 0;
  ScreenOffsets(&dx, &dy);
  SetFont(GameFonts[kFontSmall]);
  TextColours[0][9] = 10;
  // Coordinates are relative to the centred screen, hence the offsets. The result replaces `next`,
  // which is out of date as soon as `start` changes.
  pager->next = ShowTextFile(path, x0 + dx, y0 + dy, x1 + dx, y1 + dy, false, pager->start);
  SetCurrentPane(kPaneWholeScreen);
}

// Runs on every redraw, so the menus and help texts of the last page are cleared before the
// buttons are added anew. Buttons can be added only between this and EndTextPage.
void BeginTextPage() {
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  ClearActiveMenus();
  DrawBackdropShape("BIGLCD2.Shp");
  UseShapeFile("battle.shp");
  SetInfoLinePane(dx + 66, dy + 4, dx + 572, dy + 20);
  SetCurrentPane(kPaneWholeScreen);
  TextState.background = -1;
  ButtonStyle = ButtonStyleRec{};
  ClearHelpTexts();
  OpenMenu(&TextMenu, 110, 330, -1, "");
}

void EndTextPage() {
  BeginMenu(&TextMenu);
  UpdateScreen();
}

// One pass of a reader's loop; the id chosen, -1 none.
int PollTextScreen() {
  ServiceMessages();
  SleepMs(5);
  const int id = PollMenus(true);
  ShowInfoLine(12, false);
  return id;
}

void LeaveTextScreen() {
  CloseMenu(&TextMenu);
  ResetInput();
  ClearActiveMenus();
  SetCurrentPane(kPaneWholeScreen);
}

// Indexed by topic 0..5, in step with kHelpTitleX; a new topic needs an entry in both and a wider
// range in HelpScreen.
const char* const kHelpTitles[] = {"QXZUV HELP", "PBEM HELP", "GAME HELP", "DEPLOYMENT HELP", "EDITOR HELP",
                                   "MAP GENERATOR HELP"};
constexpr int16_t kHelpTitleX[] = {477, 477, 477, 450, 472, 436};

constexpr TextButtonRec kHelpBeginning = {kTextPageBeginning, 55, 420, 253, "BEGINNING", "Show text from the start"};
constexpr TextButtonRec kHelpPrevious = {kTextPagePrevious, 185, 420, 253, "PREVIOUS",
                                         "Go back to the last page of text"};
constexpr TextButtonRec kHelpMore = {kTextPageMore, 315, 420, 253, "MORE", "Show more text"};
// The topic buttons; topic = id - 100.
constexpr TextButtonRec kHelpTopics[] = {
    {100, 450, 75, 8, "MAIN HELP", "Goto the main QXZUV help item"},
    {102, 450, 115, 8, "GAME HELP", "Read help on game play procedures"},
    {103, 450, 155, 8, "DEPLOY HELP", "Read help on deployment"},
    {104, 450, 195, 8, "EDITOR HELP", "Read help on scenario editor"},
    {101, 450, 235, 8, "PBEM HELP", "Read help on PBEM procedures"},
    {105, 450, 275, 8, "MAPGEN HELP", "Read help on The Random Map generator"},
    {kTextPageExit, 450, 420, 8, "EXIT", "Exit the help screen"},
};

// The title is drawn before ShowPage, which changes the font and the text colour; the large font
// is therefore set again for the buttons. Topic 3 reads help003.txt.
void DrawHelpScreen(int topic, TextPagerRec* pager) {
  BeginTextPage();
  SetFont(GameFonts[kFontLarge]);
  TextColours[0][9] = 14;
  PrintAt(kHelpTitleX[topic], 45, "%s", kHelpTitles[topic]);
  char path[64];
  std::snprintf(path, sizeof path, "game data/text/help%.3d.txt", topic);
  ShowPage(pager, path, 40, 40, 430, 420);
  SetFont(GameFonts[kFontLarge]);
  AddPagingButtons(*pager, kHelpBeginning, kHelpPrevious, kHelpMore);
  for (const TextButtonRec& b : kHelpTopics) AddTextButton(b);
  EndTextPage();
}

constexpr TextButtonRec kNotesExit = {kTextPageExit, 450, 40, 8, "EXIT", "Exit the formation information screen"};
constexpr TextButtonRec kNotesMore = {kTextPageMore, 450, 75, 8, "MORE", "Show more text"};
constexpr TextButtonRec kNotesBeginning = {kTextPageBeginning, 450, 110, 8, "BEGINNING", "Show text from the start"};
constexpr TextButtonRec kNotesPrevious = {kTextPagePrevious, 450, 145, 8, "PREVIOUS",
                                          "Go back to the last page of text"};

// A reader's loop until EXIT: `draw` shows the page, `command` takes an id
// the paging does not and says whether to draw again.
template <typename Draw, typename Command>
void RunTextScreen(TextPagerRec* pager, Draw draw, Command command) {
  int dx = 0, dy = 0;
  DefineCentredPanes(&dx, &dy);
  ClearActiveMenus();
  ResetInput();
  ClearHelpTexts();
  *pager = TextPagerRec{};
  bool redraw = true;
  for (;;) {
    if (redraw) draw();
    const int id = PollTextScreen();
    if (id == kTextPageExit) break;
    // Paging is tried first, and `command` sees the id only if the pager did not move. With
    // nothing chosen both give false and the page stays as drawn.
    redraw = PagerCommand(pager, id) || command(id);
    if (id >= 0) FlipScreen();
  }
  LeaveTextScreen();
}

// The pagers of the help screen and of the formation text screen.
TextPagerRec gHelpPager;
TextPagerRec gFormationTextPager;

}  // namespace

void ResetTextPagerCache() {
  gHelpPager = TextPagerRec{};
  gFormationTextPager = TextPagerRec{};
}

// A topic outside 0..5 becomes 0, which keeps the title lookups in range. Both lambdas hold
// `topic` by reference, so a topic button changes what the next draw shows.
void HelpScreen(int16_t topic) {
  if (topic < 0 || topic > 5) topic = 0;
  TextPagerRec& pager = gHelpPager;
  RunTextScreen(
      &pager, [&] { DrawHelpScreen(topic, &pager); },
      [&](int id) {
        if (id < 100 || id > 105) return false;
        topic = static_cast<int16_t>(id - 100);
        // The old offsets belong to another file, so the new topic starts at its first page;
        // picking the current topic again also goes back to its start.
        pager = TextPagerRec{};
        return true;
      });
}

void FormationTextScreen(int16_t nation, int16_t formationSlot) {
  char path[64];
  // Both numbers are padded to three digits: nation 2 and slot 15 give ft002015.txt.
  std::snprintf(path, sizeof path, "game data/text/ft%-.3d%-.3d.txt", nation, formationSlot);
  TextPagerRec& pager = gFormationTextPager;
  RunTextScreen(
      &pager,
      [&] {
        BeginTextPage();
        ShowPage(&pager, path, 40, 40, 430, 430);
        SetFont(GameFonts[kFontLarge]);
        AddTextButton(kNotesExit);
        AddPagingButtons(pager, kNotesBeginning, kNotesPrevious, kNotesMore);
        EndTextPage();
      },
      [](int) { return false; });
}
