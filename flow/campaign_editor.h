// The editor of user campaigns: a page of 25 nodes at a time, each linked to
// a battle copied from a scenario slot, with the node to go to for each of
// the five results and the node's points and air strikes. The campaign file
// changes only by SAVE; a linked battle is written at once as the node's
// campaign battle file.
#pragma once

#include <cstdint>

#include "shell/menus.h"

// The screen's items, by the numbers its description gives. The rows of the
// node table add the row r (0..24) to their column's id; the chooser's rows
// add r to kEditorChooserRow.
enum CampaignEditorId : int {
  kEditorFlag = 2,
  kEditorName = 3,
  kEditorSave = 10,
  kEditorCancelChoice = 49,
  kEditorEndCampaign = 50,
  kEditorNextPage = 51,
  kEditorPreviousPage = 52,
  kEditorClearSelection = 53,
  kEditorFirstLevel = 60,  // 60..63: the four victory levels
  kEditorDivisor = 64,
  kEditorCoreType = 65,
  kEditorScenarioName = 200,
  kEditorDecisiveLoss = 300,
  kEditorMarginalLoss = 400,
  kEditorChooserRow = 500,
  kEditorChooserPrevious = 600,
  kEditorChooserNext = 601,
  kEditorDraw = 700,
  kEditorMarginalVictory = 800,
  kEditorDecisiveVictory = 900,
  kEditorNodeNumber = 1000,
  kEditorBuyPoints = 1100,
  kEditorSupportPoints = 1200,
  kEditorAirStrikes = 1300,
  kEditorExit = kEscapeId,
};
constexpr int kEditorRows = 25;

// What a typed value becomes in each kind of field.
enum class CampaignValueKind { VictoryLevel, Divisor, NodeLink, Points, AirStrikes };
// A victory level above 9000 or below 0 is 9000 (as an unsigned word would
// wrap), the divisor likewise 9999; a node link outside 0..998 ends the
// campaign (1000); points are at most 65000 with no floor; air strikes lie
// in -1..50.
int32_t BoundCampaignValue(CampaignValueKind kind, int32_t typed);

// Makes the battle in the game tables the node's battle: written as the
// campaign battle file "campaigns/C%.3ds%.3d.dat" (campaign, node), then its
// summary copied into the node with the description's first 31 characters as
// its name. False, with the node unchanged, when the file cannot be written.
bool LinkBattleToNode(int campaign, int node, const char* description);

// Runs until EXIT or Escape; the slot is clamped to 0..1000.
void CampaignEditor(int slot);
// The chooser of 25 scenario slots from `first` (with its PREVIOUS and NEXT
// items) added to the editor's open menu.
void ScenarioChooserPanel(int first);
