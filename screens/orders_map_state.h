// What the parts of the orders screen share for the length of one call:
// the side, the current unit and the loop's flags.
#pragma once

#include <cstdint>

constexpr int16_t kNoMoveTarget = 222;

struct OrdersScreenState {
  int16_t side = 0;
  int16_t unit = -1;      // the unit orders apply to; -1 when the side has none
  bool noUnits = false;   // no unit in play on entry: "NO UNITS!", no automatic next unit
  bool redraw = true;     // set by every command: the next turn rebuilds panel, buttons and texts
  bool exit = false;
  bool firstDraw = true;  // until the first redraw has run its one-time steps
  bool scrolled = false;  // the view moved this turn: minimap and map only
  int16_t moveColumn = kNoMoveTarget, moveRow = kNoMoveTarget;
};

// A refused order: its message at (16, 8) of the message pane for a second.
void OrdersRefusal(const char* text);
// The question in the message pane; true for "y" in either case.
bool OrdersAskYesNo(const char* question);
// Makes the unit current: the undo record, the view, the formation and the
// reachable hexes follow it.
void SelectOrdersUnit(OrdersScreenState& s, int unit);
// The side's first unit still in the fight (its outermost carrier for a
// passenger); sets or clears the no-units state.
void PickFirstOrdersUnit(OrdersScreenState& s);

// The commands of the button table and of the keys no button took.
void RunOrdersCommand(OrdersScreenState& s, int id);
void RunOrdersKey(OrdersScreenState& s, int key);

// The map clicks of one loop turn, in the order scrolling, right click,
// minimap click and left click, each ending the chain when it acts.
void HandleOrdersMapClicks(OrdersScreenState& s);
// After the clicks: a current unit that was destroyed or abandoned gives way
// to the next unit in order.
void OrdersUnitLostStep(OrdersScreenState& s);
