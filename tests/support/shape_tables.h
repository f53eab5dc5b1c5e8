// Shape tables made in memory for tests: frames given as pixel grids, 255 for
// a transparent pixel, encoded in the layout platform/formats.md describes.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

struct TestFrame {
  int width = 0, height = 0;
  int originX = 0, originY = 0;
  std::vector<uint8_t> pixels;  // width * height, row by row; 255 transparent
};

constexpr uint8_t kTestClear = 255;

// A frame all of one colour.
inline TestFrame SolidFrame(int width, int height, uint8_t colour, int originX = 0, int originY = 0) {
  TestFrame f;
  f.width = width;
  f.height = height;
  f.originX = originX;
  f.originY = originY;
  f.pixels.assign(static_cast<size_t>(width) * height, colour);
  return f;
}

inline void PutLe(std::vector<uint8_t>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The frames as one "1.10" table.
inline std::vector<uint8_t> MakeShapeTable(const std::vector<TestFrame>& frames) {
  std::vector<uint8_t> out = {'1', '.', '1', '0'};
  PutLe(out, static_cast<uint32_t>(frames.size()), 4);
  const size_t indexAt = out.size();
  out.resize(out.size() + 8 * frames.size(), 0);
  for (size_t i = 0; i < frames.size(); ++i) {
    const TestFrame& f = frames[i];
    const uint32_t at = static_cast<uint32_t>(out.size());
    for (int b = 0; b < 4; ++b) out[indexAt + 8 * i + b] = static_cast<uint8_t>(at >> (8 * b));
    PutLe(out, static_cast<uint32_t>(f.height), 2);
    PutLe(out, static_cast<uint32_t>(f.width), 2);
    PutLe(out, static_cast<uint16_t>(f.originX), 2);
    PutLe(out, static_cast<uint16_t>(f.originY), 2);
    PutLe(out, 0, 4);  // left column
    PutLe(out, 0, 4);  // first row
    PutLe(out, 0, 4);
    PutLe(out, static_cast<uint32_t>(f.height - 1), 4);  // last row
    for (int y = 0; y < f.height; ++y) {
      int x = 0;
      while (x < f.width) {
        const uint8_t c = f.pixels[static_cast<size_t>(y) * f.width + x];
        int n = 1;
        while (x + n < f.width && n < 127 && f.pixels[static_cast<size_t>(y) * f.width + x + n] == c) ++n;
        if (c == kTestClear) {
          out.push_back(1);
          out.push_back(static_cast<uint8_t>(n));
        } else {
          out.push_back(static_cast<uint8_t>(2 * n));
          out.push_back(c);
        }
        x += n;
      }
      out.push_back(0);
    }
  }
  return out;
}
