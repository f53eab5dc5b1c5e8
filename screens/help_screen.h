// The two text readers: the help screen with its six topics (0 main, 1 PBEM,
// 2 game, 3 deployment, 4 editor, 5 map generator) and the formation text
// screen with a formation's notes. Both show a file page by page with
// BEGINNING, PREVIOUS, MORE and EXIT.
#pragma once

#include <cstdint>

// The paging of one visit: the shown page's start, where the next page
// starts (as ShowTextFile gives it) and the starts of the pages before.
constexpr int kTextPageStackSize = 1000;
struct TextPagerRec {
  int32_t start = 0;
  int32_t next = -1;
  int32_t stack[kTextPageStackSize] = {};
  int16_t depth = 0;
};
enum TextPagerId : int16_t {
  kTextPageBeginning = 700,
  kTextPageMore = 701,
  kTextPagePrevious = 702,
  kTextPageExit = 999,
};
// MORE is offered while text follows and the stack has room for this page.
bool PagerOffersMore(const TextPagerRec& pager);
bool PagerOffersBack(const TextPagerRec& pager);  // BEGINNING and PREVIOUS
// Acts on a paging id; true when the page changed.
bool PagerCommand(TextPagerRec* pager, int id);

void HelpScreen(int16_t topic);
// The notes of the nation's formation, "game data/text/ft%-.3d%-.3d.txt".
void FormationTextScreen(int16_t nation, int16_t formationSlot);
