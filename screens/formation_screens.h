// The formation screen (the HQ menu): the side's command structure, with
// the formations' way-points, computer or human control, the details of the
// current formation and a roster of every unit; and its helpers, the repair
// of a formation whose leader no longer stands at the HQ place and the short
// state code of a roster line.
#pragma once

#include <cstdint>

// The roster page on the right: from the page's first formation, lines 7
// pixels apart from y 35 (3 more where the formation changes), ending before
// a formation whose units would reach y 436 or at the 21st formation.
struct RosterPageRec {
  int16_t first = 0;     // the page's first formation
  int16_t end = 0;       // where the next page starts, when `more`
  bool more = false;
  int16_t formations = 0;
  bool listed[400] = {};
};
// Lays out the page of the roster built for the side (BuildFormationRoster)
// without drawing it.
void PlanRosterPage(RosterPageRec* page, int side);

// With a formation outside 0..399 only picks the start formation (that of
// the side's first unit, setting LastSelectedUnit); otherwise runs the HQ
// menu and gives the formation shown last. LastSelectedUnit is the unit the
// player asked to go to, -1 none.
int FormationScreen(int formation);
// The details of the formation at the top of the screen.
void FormationDetailPanel(int formation);
// The reaction turn typed (AskNumber, -9999 for Esc) into the formation:
// Esc leaves it, other values are held to 0..99.
void StoreReactionTurn(int formation, int typed);
// The HQ level typed: 1 and 3 as typed, Esc leaves it, any other number a
// platoon.
void StoreFormationLevel(int formation, int typed);
// The company of a formation (itself for an HQ, else the company of its
// commanded-by unit): its HQ platoon and a page of its platoons, whose
// details show when picked; before the first turn (or in the scenario
// editor) a platoon can be placed under another company.
void CompanyStructureScreen(int formation, int side);
// The HQs of the side other than the platoon's company (for a core platoon
// only those with a core HQ unit); the one chosen gets the platoon. 0 when
// the platoon was placed or Esc was pressed, 1 after CANCEL.
int CrossAttachScreen(int platoon, int hq, int company, int side);

// When the formation's HQ unit is not at place 0, the first other unit of
// the formation with men at place 0 becomes its HQ unit and the two swap
// their leaders; nothing changes without such a unit.
void FixFormationLeader(int formation);
// On the current text line: at x 485 "AB", "KO", "IM" or the damage; at
// x 465 "R" or "*" in the colour of the unit's command link.
void UnitStateCode(int unit);
