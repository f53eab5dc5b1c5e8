// A unit's one-line status text and the short messages shown about a unit.
#pragma once

// "Ready", "Pinned", ..., "Passenger", "Buttoned", "Immobilised" with the
// dug-in, campaign, reinforcement and speed notes that apply. The text lives
// in a buffer the next call overwrites; empty for a row outside the table.
const char* UnitStatusText(int row, bool withSpeed);
// The short form the formation screens list: "Passenger", "Buttoned",
// "Immobilised" (which clears the hexes moved this turn) or the status name,
// and with withTurn ",R[07]" for a reinforcement of turn 7. The same buffer
// as UnitStatusText's.
const char* ShortStatusText(int row, bool withTurn);
// A formatted message (at most 503 characters) in the message pane for the
// battle's pause, then the unit's status panel redrawn.
void ShowUnitMessage(int row, const char* format, ...) __attribute__((format(printf, 2, 3)));
