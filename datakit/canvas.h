// A small 8-bit drawing surface for the art the datakit makes: palette
// indices 0..255, or kClear for a pixel the shape writer leaves transparent.
// Everything is clipped to the canvas, so callers can draw near the edges
// without checking.
#pragma once

#include <cstdint>
#include <vector>

class Canvas {
 public:
  static constexpr int kClear = -1;

  Canvas(int width, int height, int fill = kClear);

  int width() const { return width_; }
  int height() const { return height_; }
  int At(int x, int y) const;  // kClear outside
  void Plot(int x, int y, int colour);

  void FillRect(int x, int y, int w, int h, int colour);
  void FrameRect(int x, int y, int w, int h, int colour);  // one pixel outline
  // A one-pixel ring whose top and left edges take one colour and whose
  // bottom and right edges another: the raised or sunken edge of a button.
  void BevelRing(int x, int y, int w, int h, int topLeft, int bottomRight);
  void Line(int x0, int y0, int x1, int y1, int colour);
  void ThickLine(int x0, int y0, int x1, int y1, int colour);  // two pixels wide
  void FillTriangle(int x0, int y0, int x1, int y1, int x2, int y2, int colour);
  void FillDisc(int cx, int cy, int r, int colour);
  void Circle(int cx, int cy, int r, int colour);
  // An arrow pointing along (dx, dy), one of the eight compass steps, filling
  // a box of size s centred on cx, cy: a triangular head on a shaft.
  void Arrow(int cx, int cy, int s, int dx, int dy, int colour);
  // A copy of src drawn at x, y; its clear pixels leave this canvas alone.
  void Paste(const Canvas& src, int x, int y);
  // Every pixel of colour from becomes to (clear pixels stay clear).
  void Recolour(int from, int to);

  const std::vector<int>& pixels() const { return pixels_; }

 private:
  int width_, height_;
  std::vector<int> pixels_;
};
