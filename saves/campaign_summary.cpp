/*
 * Draws the campaign score screens from gScenario and holds each one until CONTINUE is pressed. A
 * screen starts with BeginSummaryScreen, which opens the caller's MenuRec, then prints its titles
 * and rows, and ends in ShowPicturesAndWait, which adds the button, flips the screen, polls and
 * closes that same menu. The current font is shared state: titles need the large font left by the
 * first step, rows the small one, and the button sets the large one again. Scores are worked out
 * anew on each call, but working out a user campaign's score can also write its divisor back to
 * the record.
 */
#include "saves/campaign_summary.h"

#include <algorithm>
#include <cstdio>

#include "core/scenario_record.h"
#include "platform/window.h"
#include "saves/campaign_state.h"
#include "core/data_files.h"
#include "saves/tables.h"
#include "saves/user_campaign_values.h"
#include "shell/decor_pictures.h"
#include "shell/info_line.h"
#include "shell/menus.h"
#include "shell/palette.h"
#include "shell/screen.h"
#include "shell/screen_resources.h"
#include "shell/text.h"

namespace {

constexpr uint16_t kMostDivisor = 9999;
constexpr int kCaptionedButtonFrame = 8;
constexpr int kLabelX = 200, kValueX = 400, kFirstRowY = 130, kRowStep = 14;

// The menu opened here is closed only by ShowPicturesAndWait, so a caller has to go on to that
// function. The large font is left current for the titles.
void BeginSummaryScreen(MenuRec* menu) {
  StopPaletteCycling();
  ClearActiveMenus();
  ClearHelpTexts();
  SetScreenName("CAMPAIGN SUMMARY");
  int dx, dy;
  DefineCentredPanes(&dx, &dy);
  DrawTiledBackground(0);
  DrawBackdropShape("biglcd2.shp");
  UseShapeFile("battle.shp");
  SetCurrentPane(kPaneWholeScreen);
  ButtonStyle = ButtonStyleRec{};
  TextState.background = -1;
  TextColours[0][9] = 10;
  SetFont(GameFonts[kFontLarge]);
  OpenMenu(menu, 0, 0, -1, "");
}

void PrintDateLine(int y) {
  // Year counts from 1900: 44 prints as 1944, while 105 takes this branch and prints as 2005. The
  // two-digit format keeps the zero, without which 105 would come out as 205.
  if (gScenario.Year >= 100)
    PrintAt(kLabelX, y, "Date: %d/20%.2d\n", gScenario.Month, gScenario.Year - 100);
  else
    PrintAt(kLabelX, y, "Date: %d/19%.2d\n", gScenario.Month, gScenario.Year);
}

// Has to run before the rows, as it leaves the small font set for them. The final screen shows no
// date, because its score heading takes that line.
void PrintTitles(bool final, const char* finished, const char* running) {
  if (final) {
    PrintAt(kLabelX, 70, "%s", finished);
    PrintAt(kLabelX, 90, "Here is your final score:");
  } else {
    PrintAt(kLabelX, 70, "%s", running);
    PrintDateLine(90);
  }
  SetFont(GameFonts[kFontSmall]);
}

// Row 0 stands at y 130 and row 8 at 130 + 14 * 8 = 242. Callers leave a row number out to get a
// blank line.
int RowY(int row) { return kFirstRowY + kRowStep * row; }

void PrintRow(int row, const char* label, const char* value) {
  PrintAt(kLabelX, RowY(row), "%s", label);
  PrintAt(kValueX, RowY(row), "%s", value);
}

void PrintNumberRow(int row, const char* label, int32_t value) {
  // The longest int32_t value, with its sign, takes 11 characters and a zero, so it is never cut.
  char text[24];
  std::snprintf(text, sizeof text, "%d", value);
  PrintRow(row, label, text);
}

// Two random rows of photos (left and right), the CONTINUE button, and the
// loop until it is pressed.
void ShowPicturesAndWait(MenuRec* menu, int leftRow, int rightRow) {
  ShowPictureColumn(leftRow, 20, 60);
  ShowPictureColumn(rightRow, 460, 60);
  SetCurrentPane(kPaneWholeScreen);
  SetFont(GameFonts[kFontLarge]);
  AddPictureButton(menu, kSummaryContinue, 257, 410, CurrentShapeSet(), kCaptionedButtonFrame, "CONTINUE");
  AddHelpText(kSummaryContinue, "Press this button to continue");
  AddActiveMenu(menu);
  FlipScreen();
  ResetInput();
  int hover = -1;
  // Only the button's id ends the wait; any other id from PollScreen is ignored.
  while (PollScreen(&hover) != kSummaryContinue) {
  }
  ResetInput();
  CloseMenu(menu);
  ClearActiveMenus();
}

void ShowTwoRandomRows(MenuRec* menu) {
  const int left = PickPictureRow();
  const int right = PickPictureRow();
  ShowPicturesAndWait(menu, left, right);
}

}  // namespace

// Counts side 0 only, and defeats add nothing. Three decisive victories, two marginal ones and a
// draw give 9 + 4 + 1 = 14; in a user campaign with 25000 points and a divisor of 100 another 250
// are added, with any remainder dropped.
int32_t CampaignScore() {
  const ScenarioRec& s = gScenario;
  int32_t score = 3 * s.DecisiveVictories[0] + 2 * s.MarginalVictories[0] + s.Draws[0];
  if (gCampNum == kGameUserCampaign) {
    uint16_t divisor = UserPointsDivisor();
    // A divisor of 0 leaves the points out of the score, and the test also keeps the division
    // below from dividing by zero.
    if (divisor > 0) {
      divisor = std::min(divisor, kMostDivisor);
      SetUserPointsDivisor(divisor);
      score += gMoney / divisor;
    }
  }
  return score;
}

// Each level is the first score of the next better verdict, and the first test that holds decides,
// so the levels have to rise. With levels 10, 20, 30 and 40 a score of 20 is a draw and 40 a
// decisive victory.
const char* UserCampaignVerdict(int32_t score) {
  if (score < UserVictoryLevel(0)) return "- Decisively beaten";
  if (score < UserVictoryLevel(1)) return "- Marginally beaten";
  if (score < UserVictoryLevel(2)) return "- A draw";
  if (score < UserVictoryLevel(3)) return "- Marginal win";
  return "- Decisive victory";
}

void CampaignFinishedScreen(bool final) {
  // Taken once, so that the score row and the verdict rest on the same number.
  const int32_t score = CampaignScore();
  MenuRec menu;
  BeginSummaryScreen(&menu);
  PrintTitles(final, "THE CAMPAIGN IS FINISHED !!", "CAMPAIGN SUMMARY\n");
  const ScenarioRec& s = gScenario;
  PrintNumberRow(0, "Decisive Defeats", s.DecisiveDefeats[0]);
  PrintNumberRow(1, "Marginal Defeats", s.MarginalDefeats[0]);
  PrintNumberRow(2, "Drawn Battles", s.Draws[0]);
  PrintNumberRow(3, "Marginal Victories", s.MarginalVictories[0]);
  PrintNumberRow(4, "Decisive Victories", s.DecisiveVictories[0]);
  PrintNumberRow(5, "Battles Fought", s.BattlesFought);
  PrintNumberRow(6, "Campaign Score", score);
  PrintRow(8, "Last Result:", ResultText(s.LastResult[0]));
  if (final && gCampNum == kGameUserCampaign) PrintRow(10, "Campaign Result", UserCampaignVerdict(score));
  ShowTwoRandomRows(&menu);
}

// Any side but 1 reads the column of player 1. Defeats earn points here, unlike in CampaignScore:
// a decisive victory and a draw give 5 + 3 = 8, and the opponent's decisive defeat and draw give 1
// + 3 = 4.
int32_t PbemPlayerScore(int side) {
  const int s = side == 1 ? 1 : 0;
  const ScenarioRec& r = gScenario;
  return 5 * r.DecisiveVictories[s] + 4 * r.MarginalVictories[s] + 3 * r.Draws[s] + 2 * r.MarginalDefeats[s] +
         r.DecisiveDefeats[s];
}

const char* PbemVerdict() {
  const int32_t a = PbemPlayerScore(0), b = PbemPlayerScore(1);
  if (a < b) return "- Player 2 Wins!";
  if (a == b) return "- A draw";
  return "- Player 1 Wins!";
}

void PbemCampaignSummary(bool final) {
  MenuRec menu;
  BeginSummaryScreen(&menu);
  PrintTitles(final, "THE PBEM CAMPAIGN IS FINISHED !!", "PBEM CAMPAIGN SUMMARY");
  const ScenarioRec& s = gScenario;
  char text[32];
  // The rows share one buffer, which works because PrintRow has used the text before the next call
  // overwrites it. Two uint16_t values and the slash need at most 13 characters.
  const auto pair = [&](int row, const char* label, uint16_t a, uint16_t b) {
    std::snprintf(text, sizeof text, "%d / %d", a, b);
    PrintRow(row, label, text);
  };
  pair(0, "Decisive Defeats (P1/P2)", s.DecisiveDefeats[0], s.DecisiveDefeats[1]);
  pair(1, "Marginal Defeats", s.MarginalDefeats[0], s.MarginalDefeats[1]);
  pair(2, "Drawn Battles", s.Draws[0], s.Draws[1]);
  pair(3, "Marginal Victories", s.MarginalVictories[0], s.MarginalVictories[1]);
  pair(4, "Decisive Victories", s.DecisiveVictories[0], s.DecisiveVictories[1]);
  PrintNumberRow(5, "Battles Fought", s.BattlesFought);
  PrintNumberRow(6, "Campaign Score  [Player 1] :", PbemPlayerScore(0));
  PrintNumberRow(7, "Campaign Score  [Player 2] :", PbemPlayerScore(1));
  PrintRow(8, "Last Result [Player 1] :", ResultText(s.LastResult[0]));
  PrintRow(9, "Last Result [Player 2] :", ResultText(s.LastResult[1]));
  if (final) PrintRow(11, "Campaign Result", PbemVerdict());
  ShowTwoRandomRows(&menu);
}

// For id 1 CurrentPbemSlot must already hold the slot that was saved, since the text takes its
// number from there.
void PbemCampaignMessage(int id) {
  MenuRec menu;
  BeginSummaryScreen(&menu);
  const int row = PickPictureRow();
  PrintAt(kLabelX, 70, "PBEM CAMPAIGN MESSAGE");
  SetFont(GameFonts[kFontSmall]);
  if (id == 1)
    PrintAt(kLabelX, RowY(1), "SAVED IN SLOT %d >> now SEND TO OPPONENT!\n", CurrentPbemSlot);
  else if (id == 2)
    PrintAt(kLabelX, RowY(1), "CHOOSE A PBEM SAVE SLOT FOR THIS GAME\n");
  else
    PrintAt(kLabelX, RowY(1), "UNHANDLED MSG ID %d\n", id);
  ShowPicturesAndWait(&menu, row, -1);
}
