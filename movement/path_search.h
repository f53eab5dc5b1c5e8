// The cheapest route of a unit between two hexes, shared by the orders
// screens, the deployment code and the computer's moves, and the sorted node
// list the search keeps (also used by the forces code to keep carriers
// ordered by distance).
#pragma once

#include <cstdint>

#include "ai/tables.h"

// A node of a list kept in ascending order of value. In the path search the
// value is the budget left on reaching the hex and the payload the direction
// of the step that led there; in the loading code the value is a distance and
// the payload a unit row.
struct SearchNode {
  int16_t column;
  int16_t row;
  int16_t value;
  int16_t payload;
};

// Inserts one node into a list of count nodes in ascending order of value,
// in front of every node of equal value; returns count + 1. The list must
// have room for one more node.
int InsertSortedNode(int column, int row, int payload, int count, int value, SearchNode* list);

// Limits that bound a search on the largest map.
constexpr int kOpenNodeLimit = 798;      // nodes the open list may hold
constexpr int kTakenNodeLimit = 32000;   // nodes a search may take from it

// The cheapest route of the unit from the start hex to the target, priced by
// HexEntryCost (column, row, unit, 0) within the budget (every caller passes
// 32000): the number of steps written to PathSteps, 0 when start and target
// are the same hex, -1 when there is no route (an end off the playable map,
// an adjacent target the unit cannot enter, the budget or a search limit
// exhausted). A route longer than 260 steps keeps the 260 steps nearest the
// start, so that the first move is always next to the start hex.
int16_t FindPath(int unit, int budget, int startColumn, int startRow, int targetColumn, int targetRow);
// FindPath remembers each unit's last two searches and answers the same
// search asked again from it while every hex it priced keeps its price. This
// forgets them all, so that the next searches all search: for the table
// reset, and for the benchmarks that replay one turn again and again.
void ForgetRememberedSearches();
