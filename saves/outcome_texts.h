// The text pages shown after a battle: one of the five outcome texts of the
// scenarios folder, in the campaigns one text per campaign kind, battle
// location and result, and the texts of a user campaign's nodes. All are
// read-only game data, shown a page at a time with arrow buttons; the screen
// remembers where each of up to 30 pages began, so the previous-page arrow
// goes back and at most 29 pages are turned.
#pragma once

#include <string>

// The outcome numbers: 1003 plus the battle result -2..2.
enum OutcomeText : int {
  kOutcomeDecisiveDefeat = 1001,
  kOutcomeMarginalDefeat = 1002,
  kOutcomeDraw = 1003,
  kOutcomeMarginalVictory = 1004,
  kOutcomeDecisiveVictory = 1005,
};
// "scenarios/scendd.txt" .. "scenarios/scendv.txt"; empty for another number.
std::string OutcomeTextFile(int number);
// "campaigns/camp%c%c%s.txt" with the characters 64 + a and 64 + b (each
// modulo 256) and the suffix "in", "lo", "mv" or "dv" by index; empty (no
// text) when a character is not a letter or digit or the index is not 0..3,
// so no value from a saved game can name another file.
std::string CampaignBattleTextFile(int a, int b, int index);

// Shows the outcome text with "Go On"; true when it was chosen or the text
// cannot be shown, false when left with Esc.
bool ScenarioTextScreen(int number);
// Shows the campaign battle text with the caption button, and "Exit" when
// exit is allowed; true when the caption button was chosen. Without the text
// it returns at once: true when exit is not allowed, else false.
bool CampaignBattleTextScreen(int a, int b, int index, const char* caption, bool exitAllowed);

// A user campaign node's text kinds: 0..4 the results decisive defeat ..
// decisive victory (letters a..e), 5 the introduction of the node's battle
// (letter i).
enum CampaignTextKind : int { kCampaignTextFirstResult = 0, kCampaignTextIntroduction = 5 };
// "campaigns/U%.3d%s%.3d.txt" for the campaign number, the kind's letter
// (the kind clamped to 0..5) and the node.
std::string CampaignTextFileName(int number, int node, int kind);
// The file ShowCampaignText shows: the node's own text, else for a result
// the outcome text of that result; empty when there is none to show.
std::string CampaignTextToShow(int number, int node, int kind);
// Shows a node's text with the caller's button and, when withExit, "Exit".
// A missing or empty result text falls back to the matching outcome text; a
// missing introduction shows nothing. False only when "Exit" was chosen.
bool ShowCampaignText(int number, int node, int kind, const char* buttonCaption, bool withExit);
