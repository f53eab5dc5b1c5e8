/*
 * Packs canvases into one shape table held in memory. EncodeShapeTable writes the tag and frame
 * count, reserves the index, then appends the frames and patches each start offset back into the
 * index. EncodeRow packs one row into runs that end with a 0, so rows carry no stored length.
 * Numbers go out low byte first.
 */
#include "datakit/shape_writer.h"

#include <algorithm>

namespace {

constexpr int kMaxRun = 127;   // a control byte holds 2 * n or 2 * n + 1
constexpr int kMaxSkip = 255;  // a skip's count is one byte

void Put16(std::vector<uint8_t>& out, int v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void Put32(std::vector<uint8_t>& out, int64_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

void Set32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
}

// Runs of one row. Three or more equal pixels become a repeat; the rest are
// gathered into literals.
void EncodeRow(const Canvas& c, int y, std::vector<uint8_t>& out) {
  const int w = c.width();
  int end = w;
  while (end > 0 && c.At(end - 1, y) == Canvas::kClear) --end;
  // A row that is clear throughout leaves end at 0 and is written as its closing 0 alone.
  int x = 0;
  std::vector<uint8_t> literal;
  // Must run before a skip or repeat is written, or the gathered pixels would land after it. A
  // literal of 300 pixels goes out as 127, 127 and 46.
  auto flush = [&] {
    size_t i = 0;
    while (i < literal.size()) {
      const size_t n = std::min<size_t>(kMaxRun, literal.size() - i);
      out.push_back(static_cast<uint8_t>(2 * n + 1));
      out.insert(out.end(), literal.begin() + static_cast<std::ptrdiff_t>(i),
                 literal.begin() + static_cast<std::ptrdiff_t>(i + n));
      i += n;
    }
    literal.clear();
  };
  while (x < end) {
    const int colour = c.At(x, y);
    int run = 1;
    while (x + run < end && c.At(x + run, y) == colour) ++run;
    if (colour == Canvas::kClear) {
      flush();
      for (int left = run; left > 0;) {
        const int n = std::min(left, kMaxSkip);
        // By the run formulas 1 would be a literal of no pixels, so it is free to mark a skip, as
        // 0 is to end the row.
        out.push_back(1);
        out.push_back(static_cast<uint8_t>(n));
        left -= n;
      }
    } else if (run >= 3) {
      flush();
      for (int left = run; left > 0;) {
        const int n = std::min(left, kMaxRun);
        out.push_back(static_cast<uint8_t>(2 * n));
        out.push_back(static_cast<uint8_t>(colour));
        left -= n;
      }
    } else {
      for (int i = 0; i < run; ++i) literal.push_back(static_cast<uint8_t>(colour));
    }
    x += run;
  }
  flush();
  out.push_back(0);
}

}  // namespace

std::vector<uint8_t> EncodeShapeTable(const std::vector<ShapeFrame>& frames) {
  std::vector<uint8_t> out = {'1', '.', '1', '0'};
  Put32(out, static_cast<int64_t>(frames.size()));
  const size_t index = out.size();
  out.resize(index + 8 * frames.size(), 0);
  for (size_t n = 0; n < frames.size(); ++n) {
    const ShapeFrame& f = frames[n];
    // Offsets count from the start of the table: with two frames the index fills bytes 8 to 23 and
    // frame 0 starts at 24.
    Set32(out, index + 8 * n, static_cast<uint32_t>(out.size()));
    const int h = f.pixels.height(), w = f.pixels.width();
    Put16(out, h);
    Put16(out, w);
    Put16(out, f.originX);
    Put16(out, f.originY);
    Put32(out, 0);      // left column
    Put32(out, 0);      // first row
    Put32(out, 0);      // not read
    Put32(out, h - 1);  // last row
    for (int y = 0; y < h; ++y) EncodeRow(f.pixels, y, out);
    out.push_back(0);  // the extra end the data editor's reader needs
  }
  return out;
}
