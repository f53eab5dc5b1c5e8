// Straight lines across the hex map. Line of sight and fire reach walk a line
// between two hexes through every hex it crosses, with a sight height that
// rises or falls evenly from the observer's eye to the target's, charging the
// ground, cover and smoke of each crossed hex against a budget. The same line
// stepper fills a buffer of points for shot animations.
//
// The stepper has three axes: doubled X, doubled Y and height. One line is
// traced at a time; its state is shared by every caller (not re-entrant).
#pragma once

#include <cstdint>

enum LineAxis : int16_t { kAxisX = 0, kAxisY = 1, kAxisHeight = 2 };

struct LineAxisRec {
  int32_t step;         // +1 or -1 (+1 when start and end are equal)
  int32_t delta;        // |end - start|
  int32_t accumulator;  // error term; a value step is due each time it reaches n
  int32_t value;        // current position on the axis
};

struct LineStepperRec {
  LineAxisRec axis[3];  // indexed by LineAxis
  int32_t n;            // steps of the line: the larger of the X and Y deltas
  int16_t lastColumn;   // last hex visited
  int16_t lastRow;
};
extern LineStepperRec gLineStepper;

// Points of the last TraceHexLine, each (x, y).
constexpr int kLinePoints = 640;
extern int16_t LinePoints[kLinePoints][2];

// The sight line between two hexes traced both ways, each with the full
// budget: the forward result when it is negative, else the reverse one. -1
// when ground blocks the line; another negative value when cover or smoke
// used the budget up; otherwise the budget left. Eye heights are absolute
// (ground plus eye), in the units of the hex height field. With seesSmoke the
// line pierces smoke (thermal sights): a burning hex costs 15, other smoke a
// fifteenth of its level.
int16_t TraceSightLine(int16_t column1, int16_t row1, int16_t column2, int16_t row2,
                       int16_t eye1, int16_t eye2, int16_t budget, int16_t seesSmoke);
// The sight line in one direction, from hex 1 to hex 2. -1 at once unless both
// hexes lie in columns 1..gMaxX-1 and rows 1..gMaxY-1. The start and end hexes
// are never charged.
int16_t TraceOneWay(int16_t column1, int16_t row1, int16_t height1, int16_t column2,
                    int16_t row2, int16_t height2, int16_t budget, int16_t seesSmoke);
// Steps a line from point (x1, y1) to (x2, y2) and stores the points from step
// skip on in LinePoints, at most kLinePoints of them. Returns the step count
// (the larger of the two deltas); 0 for two equal points, writing nothing.
int16_t TraceHexLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t skip);

// --- The stepper's parts ---

// Sets the stepper on the line between two hexes: both end points moved to
// the corners of their hexes that face each other, heights from height1 to
// height2, accumulators reset, hex 1 the last visited.
void TraceSetup(int16_t column1, int16_t row1, int16_t height1, int16_t column2, int16_t row2,
                int16_t height2);
// Sets one axis to run from start to end (its accumulator is set by AxisReset).
void AxisInit(int32_t start, int32_t end, LineAxis axis);
// Resets an axis's accumulator: 0 for X and Y, n / 2 for height.
void AxisReset(LineAxis axis);
// One step along an axis; returns the accumulator left. The height value may
// move by more than one in a step.
int32_t AxisStep(LineAxis axis);
