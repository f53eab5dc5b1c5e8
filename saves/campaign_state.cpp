/*
 * Turns months, battle results and missions into display text, and shows a timed summary of the
 * battle held in gScenario. The text functions hand back strings the caller must not free, with an
 * empty string for values they do not cover. The summary takes over the picture box pane, draws,
 * waits three seconds and then gives the previous pane and font back.
 */
#include "saves/campaign_state.h"

#include <cstring>

#include "core/scenario_record.h"
#include "platform/gfx.h"
#include "shell/menus.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/text.h"
#include "shell/waits.h"
#include "shell/unit_panels.h"
#include "terrain/tables.h"

namespace {

constexpr uint32_t kSummaryMs = 3000;
constexpr int kSummaryX = 200, kSummaryY = 200, kSummaryWidth = 261, kSummaryHeight = 81;

}  // namespace

const char* FullMonthName(int month) {
  static const char* const kNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
  return month >= 1 && month <= 12 ? kNames[month - 1] : "";
}

// Results run from -2 to 2 and are shifted by 2 into the table: -2 reads entry 0, 0 reads "draw",
// 2 reads entry 4.
const char* ResultText(int result) {
  static const char* const kTexts[5] = {"decisive defeat", "marginal defeat", "draw", "marginal victory",
                                        "decisive victory"};
  return result >= -2 && result <= 2 ? kTexts[result + 2] : "";
}

const char* SummaryMissionText(int side) {
  // Anything but 1 counts as side 0, keeping the index inside the two-entry arrays.
  const int s = side == 1 ? 1 : 0;
  const int mission = gScenario.Mission[s];
  if (gBeach == 0 && gWideRiver == 0) {
    if (gScenario.Mission[0] == gScenario.Mission[1]) return "Meeting Engagement";
    return mission < kMissionCount ? MissionNames[mission] : "";
  }
  // The beach is tested first, so it wins when both flags are 1.
  if (gBeach == 1 && mission < kMissionDelay) return "Amphibious Landing";
  if (gWideRiver == 1 && mission < kMissionDelay) return "River Crossing";
  return "";
}

void ShowBattleSummary(int side) {
  const int s = side == 1 ? 1 : 0;
  CloseMenu(&ScreenMenu);
  ResetInput();
  char place[31] = {};
  // Copies at most 30 bytes into 31 zeroed ones, so the text stays terminated even when the name
  // fills its field.
  std::memcpy(place, gScenario.LocationName, sizeof place - 1);
  int dx, dy;
  ScreenOffsets(&dx, &dy);
  DefinePane(kPanePictureBox, dx + kSummaryX, dy + kSummaryY, dx + kSummaryX + kSummaryWidth,
             dy + kSummaryY + kSummaryHeight);
  const PaneRec* pane = PaneTable[kPanePictureBox].pane;
  FillPane(pane, 1);
  const int16_t saved = TextState.pane;
  const void* font = TextState.font;
  SetCurrentPane(kPanePictureBox);
  SetFont(GameFonts[kFontSmall]);
  PrintAt(16, 16, "%s vs %s\n", SideNationName(s), SideNationName(1 - s));
  // Year counts from 1900: 44 prints as 1944, 105 as 2005.
  if (gScenario.Year >= 100)
    PrintAt(16, 26, "Date: %d/20%.2d\n", gScenario.Month, gScenario.Year - 100);
  else
    PrintAt(16, 26, "Date: %d/19%.2d\n", gScenario.Month, gScenario.Year);
  PrintAt(16, 46, "Battle Location: %d", gScenario.MapRegionCode);
  PrintAt(120, 46, "%s ", place);
  PrintAt(16, 56, "Mission:");
  PrintAt(120, 56, "%s", SummaryMissionText(s));
  const int w = kSummaryWidth - 1, h = kSummaryHeight - 1;
  DrawLine(pane, 0, 0, w, 0, 0, 8);
  DrawLine(pane, w, 0, w, h, 0, 8);
  DrawLine(pane, w, h, 0, h, 0, 8);
  DrawLine(pane, 0, h, 0, 0, 0, 8);
  UpdateScreen();
  WaitMs(kSummaryMs);
  ResetInput();
  SetFont(font);
  SetCurrentPane(saved);
}
