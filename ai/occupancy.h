// The computer opponent's picture of where units stand.
#pragma once

#include <cstdint>

#include "ai/tables.h"

// Fills OccupancyGrid with the number of units in play on each hex.
void BuildOccupancyGrid(int side);

// A node of a list kept in ascending order of value.
struct SortedNodeRec {
  int16_t unit;
  int16_t value;
};
// Inserts (unit, value) before the first node whose value is not smaller;
// returns the new count. The caller's list holds at least count + 1 nodes.
int InsertSortedNode(int a, int b, int unit, int count, int value, SortedNodeRec* list);

// Message n in the message pane for a second; 1 is the fixed-auxiliary
// loading refusal.
void AuxiliaryNotice(int n);
