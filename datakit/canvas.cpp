/*
 * Keeps a picture as one row-major array of palette numbers and draws shapes into it with
 * whole-number arithmetic. Lines, triangles, discs, rings, arrows and pasted pictures end in Plot,
 * which drops pixels outside; FillRect clips its bounds once and writes the array directly, and
 * the frames are built from it. Later calls overwrite earlier ones, so the order of drawing is the
 * order of layers.
 */
#include "datakit/canvas.h"

#include <algorithm>
#include <cstdlib>

// Sizes below 1 become 1, so there is at least one pixel. The array is sized from the members, not
// the parameters, which relies on width_ and height_ being declared before pixels_ in the class.
Canvas::Canvas(int width, int height, int fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_) * height_, fill) {}

int Canvas::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return kClear;
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Canvas::Plot(int x, int y, int colour) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = colour;
}

void Canvas::FillRect(int x, int y, int w, int h, int colour) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  // These bounds are exclusive: x = -2 with w = 5 fills columns 0 to 2. A zero or negative size
  // gives x1 <= x0 and the loops do nothing.
  const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
  for (int yy = y0; yy < y1; ++yy)
    for (int xx = x0; xx < x1; ++xx) pixels_[static_cast<size_t>(yy) * width_ + xx] = colour;
}

void Canvas::FrameRect(int x, int y, int w, int h, int colour) { BevelRing(x, y, w, h, colour, colour); }

void Canvas::BevelRing(int x, int y, int w, int h, int topLeft, int bottomRight) {
  if (w <= 0 || h <= 0) return;
  // The dark edges take the bottom-left and top-right corners, the light
  // edges the top-left one, as on a raised button lit from the top left.
  FillRect(x, y + h - 1, w, 1, bottomRight);
  FillRect(x + w - 1, y, 1, h, bottomRight);
  FillRect(x, y, w - 1, 1, topLeft);
  FillRect(x, y, 1, h - 1, topLeft);
}

// Bresenham's walk with dy held negative; both end pixels are drawn. From 0,0 to 3,1 err starts at
// 2 and the pixels are 0,0 then 1,0 then 2,1 then 3,1.
void Canvas::Line(int x0, int y0, int x1, int y1, int colour) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Plot(x0, y0, colour);
    if (x0 == x1 && y0 == y1) break;
    // Taken before either step, so both tests judge the same error and one pass can move
    // diagonally.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::ThickLine(int x0, int y0, int x1, int y1, int colour) {
  Line(x0, y0, x1, y1, colour);
  // Steep lines thicken sideways, flat ones downwards.
  if (std::abs(x1 - x0) < std::abs(y1 - y0))
    Line(x0 + 1, y0, x1 + 1, y1, colour);
  else
    Line(x0, y0 + 1, x1, y1 + 1, colour);
}

void Canvas::FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, int colour) {
  const int minX = std::min({x0, x1, x2}), maxX = std::max({x0, x1, x2});
  const int minY = std::min({y0, y1, y2}), maxY = std::max({y0, y1, y2});
  auto edge = [](int ax, int ay, int bx, int by, int px, int py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  const int area = edge(x0, y0, x1, y1, x2, y2);
  // The corners lie on one line; the pixel test below would keep just the centres exactly on it
  // and leave gaps.
  if (area == 0) {
    Line(x0, y0, x1, y1, colour);
    Line(x1, y1, x2, y2, colour);
    return;
  }
  // Pixels whose centre lies inside or on an edge; doubled coordinates keep
  // the centres whole.
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) {
      const int w0 = edge(2 * x1, 2 * y1, 2 * x2, 2 * y2, 2 * x, 2 * y);
      const int w1 = edge(2 * x2, 2 * y2, 2 * x0, 2 * y0, 2 * x, 2 * y);
      const int w2 = edge(2 * x0, 2 * y0, 2 * x1, 2 * y1, 2 * x, 2 * y);
      // The sign of area tells the winding, so the corners may come in either order.
      if (area > 0 ? (w0 >= 0 && w1 >= 0 && w2 >= 0) : (w0 <= 0 && w1 <= 0 && w2 <= 0)) Plot(x, y, colour);
    }
}

void Canvas::FillDisc(int cx, int cy, int r, int colour) {
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x)
      if (x * x + y * y <= r * r + r / 2) Plot(cx + x, cy + y, colour);
}

void Canvas::Circle(int cx, int cy, int r, int colour) {
  // The band reaches r to each side of FillDisc's limit: r = 4 accepts 14 < d <= 22, so the offset
  // 4,2 (20) is drawn and 3,2 (13) is not.
  const int outer = r * r + r / 2 + r, inner = r * r + r / 2 - r;
  for (int y = -r - 1; y <= r + 1; ++y)
    for (int x = -r - 1; x <= r + 1; ++x) {
      const int d = x * x + y * y;
      if (d <= outer && d > inner) Plot(cx + x, cy + y, colour);
    }
}

void Canvas::Arrow(int cx, int cy, int s, int dx, int dy, int colour) {
  const int h = s / 2;
  if (dx != 0 && dy != 0) {
    // Diagonal: the head is a right triangle in the corner pointed at, the
    // shaft a thick line back to the opposite corner.
    const int tx = cx + dx * h, ty = cy + dy * h;
    const int head = s * 3 / 5;
    FillTriangle(tx, ty, tx - dx * head, ty, tx, ty - dy * head, colour);
    ThickLine(tx - dx * (head / 2), ty - dy * (head / 2), cx - dx * h, cy - dy * h, colour);
    return;
  }
  // Straight: written for "east" and turned by swapping axes.
  auto put = [&](int along, int across) {
    // Along runs in the pointing direction, across at a right angle to it: for south, dx 0 and dy
    // 1, put(3, 0) lands at cy + 3.
    return std::pair<int, int>{cx + dx * along - dy * across, cy + dy * along + dx * across};
  };
  const int headLen = std::max(s * 2 / 5, 2);
  const auto [ax, ay] = put(h, 0);
  const auto [bx, by] = put(h - headLen, -h);
  const auto [qx, qy] = put(h - headLen, h);
  FillTriangle(ax, ay, bx, by, qx, qy, colour);
  const int shaft = std::max(s / 6, 1);
  for (int a = -h; a <= h - headLen; ++a)
    for (int c = -shaft; c <= shaft; ++c) {
      const auto [px, py] = put(a, c);
      Plot(px, py, colour);
    }
}

void Canvas::Paste(const Canvas& src, int x, int y) {
  for (int yy = 0; yy < src.height(); ++yy)
    for (int xx = 0; xx < src.width(); ++xx)
      if (const int c = src.At(xx, yy); c != kClear) Plot(x + xx, y + yy, c);
}

void Canvas::Recolour(int from, int to) {
  for (int& p : pixels_)
    if (p == from) p = to;
}
