#include "core/sight_lines.h"

#include <cstdlib>

#include "core/hex_geometry.h"
#include "core/hex_map.h"

LineStepperRec gLineStepper{};
int16_t LinePoints[kLinePoints][2]{};

namespace {

// Corner offsets (doubled X, Y) of the start and end points by the first
// direction from the start hex to the end hex: each end point moves to the
// corner of its hex that faces the other hex.
constexpr int kStartX[6] = {1, 1, 0, 0, 0, 1};
constexpr int kStartY[6] = {0, 1, 1, 1, 0, 0};
constexpr int kEndX[6] = {0, 0, 1, 1, 1, 0};
constexpr int kEndY[6] = {1, 0, 0, 0, 1, 1};

// Smoke cost of a hex for sights that see through smoke.
constexpr int kBurningLevel = 101;
constexpr int kBurningCostThroughSmoke = 15;
constexpr int kSmokeDivisorThroughSmoke = 15;

// Cells beyond the 160 x 200 tables read as empty ground, as the cleared
// cells beyond a smaller map do.
const HexRec kEmptyHex{};

const HexRec& HexOrEmpty(int16_t column, int16_t row) {
  const HexRec* h = HexAt(column, row);
  return h ? *h : kEmptyHex;
}

void StepAllAxes() {
  AxisStep(kAxisX);
  AxisStep(kAxisY);
  AxisStep(kAxisHeight);
}

void ResetAllAxes() {
  AxisReset(kAxisX);
  AxisReset(kAxisY);
  AxisReset(kAxisHeight);
}

void SetLength() {
  const LineAxisRec* a = gLineStepper.axis;
  gLineStepper.n = a[kAxisX].delta > a[kAxisY].delta ? a[kAxisX].delta : a[kAxisY].delta;
}

bool InTraceRange(int16_t column, int16_t row) {
  return column >= 1 && column <= gMaxX - 1 && row >= 1 && row <= gMaxY - 1;
}

}  // namespace

void AxisInit(int32_t start, int32_t end, LineAxis axis) {
  LineAxisRec& a = gLineStepper.axis[axis];
  a.step = end >= start ? 1 : -1;
  a.delta = std::abs(end - start);
  a.value = start;
  a.accumulator = 0;
}

void AxisReset(LineAxis axis) {
  // The height starts half a step in, so it changes midway between points.
  gLineStepper.axis[axis].accumulator = axis == kAxisHeight ? gLineStepper.n / 2 : 0;
}

int32_t AxisStep(LineAxis axis) {
  LineAxisRec& a = gLineStepper.axis[axis];
  const int32_t n = gLineStepper.n;
  a.accumulator += a.delta;
  if (n <= 0) return a.accumulator;  // a line of no steps never moves
  while (a.accumulator >= n) {
    a.value += a.step;
    a.accumulator -= n;
  }
  return a.accumulator;
}

void TraceSetup(int16_t column1, int16_t row1, int16_t height1, int16_t column2, int16_t row2,
                int16_t height2) {
  int16_t x1, y1, x2, y2;
  ToDoubledCoords(column1, row1, &x1, &y1);
  ToDoubledCoords(column2, row2, &x2, &y2);
  const int d = HexDirections(nullptr, column1, row1, column2, row2);
  AxisInit(x1 + kStartX[d], x2 + kEndX[d], kAxisX);
  AxisInit(y1 + kStartY[d], y2 + kEndY[d], kAxisY);
  AxisInit(height1, height2, kAxisHeight);
  SetLength();
  ResetAllAxes();
  gLineStepper.lastColumn = column1;
  gLineStepper.lastRow = row1;
}

int16_t TraceOneWay(int16_t column1, int16_t row1, int16_t height1, int16_t column2,
                    int16_t row2, int16_t height2, int16_t budget, int16_t seesSmoke) {
  if (!InTraceRange(column1, row1) || !InTraceRange(column2, row2)) return -1;
  TraceSetup(column1, row1, height1, column2, row2, height2);
  int left = budget;
  const LineAxisRec* a = gLineStepper.axis;
  for (int32_t i = 0; i < gLineStepper.n; ++i) {
    StepAllAxes();
    int16_t c, r;
    FromDoubledCoords(static_cast<int16_t>(a[kAxisX].value), static_cast<int16_t>(a[kAxisY].value),
                      &c, &r);
    if (c == gLineStepper.lastColumn && r == gLineStepper.lastRow) continue;
    if (c == column2 && r == row2) return static_cast<int16_t>(left);
    gLineStepper.lastColumn = c;
    gLineStepper.lastRow = r;

    const HexRec& h = HexOrEmpty(c, r);
    const int lineHeight = a[kAxisHeight].value;
    if (lineHeight < h.height) return -1;
    if (seesSmoke == 0)
      left -= h.smokeLevel;
    else if (h.smokeLevel == kBurningLevel)
      left -= kBurningCostThroughSmoke;
    else
      left -= h.smokeLevel / kSmokeDivisorThroughSmoke;
    if (lineHeight < h.height + h.obstacleHeight) left -= h.density;
    if (left < 0) return static_cast<int16_t>(left);
  }
  return static_cast<int16_t>(left);
}

int16_t TraceSightLine(int16_t column1, int16_t row1, int16_t column2, int16_t row2,
                       int16_t eye1, int16_t eye2, int16_t budget, int16_t seesSmoke) {
  const int16_t forward = TraceOneWay(column1, row1, eye1, column2, row2, eye2, budget, seesSmoke);
  if (forward < 0) return forward;
  // The stepped line is not symmetric, so it must also clear coming back.
  return TraceOneWay(column2, row2, eye2, column1, row1, eye1, budget, seesSmoke);
}

int16_t TraceHexLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t skip) {
  if (x1 == x2 && y1 == y2) return 0;
  AxisInit(x1, x2, kAxisX);
  AxisInit(y1, y2, kAxisY);
  AxisInit(0, 0, kAxisHeight);
  SetLength();
  ResetAllAxes();
  const LineAxisRec* a = gLineStepper.axis;
  for (int32_t i = 0; i < gLineStepper.n && i < skip + kLinePoints; ++i) {
    StepAllAxes();
    if (i >= skip) {
      LinePoints[i - skip][0] = static_cast<int16_t>(a[kAxisX].value);
      LinePoints[i - skip][1] = static_cast<int16_t>(a[kAxisY].value);
    }
  }
  return static_cast<int16_t>(gLineStepper.n);
}
