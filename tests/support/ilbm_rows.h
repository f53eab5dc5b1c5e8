// Picture bodies as IFF writers lay them out, for the tests of both LBM
// readers: planar rows of eight plane rows, each padded to a whole 16-bit
// word, and a ByteRun1 packer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Widths whose plane rows need padding (1, 15, 17, 319) and one that does
// not (16), for the tests of rows of every width.
constexpr int kPictureTestWidths[] = {1, 15, 16, 17, 319};

// A width x height picture of one byte a pixel in which neighbouring pixels
// and rows differ, so that a skewed row shows.
inline std::vector<uint8_t> PatternPixels(int width, int height) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 37 + i / 5);
  return pixels;
}

// The planar body of a width x height picture of one byte a pixel.
inline std::vector<uint8_t> PlanarBody(const std::vector<uint8_t>& pixels, int width, int height) {
  const size_t plane = (static_cast<size_t>(width) + 15) / 16 * 2;
  std::vector<uint8_t> body(8 * plane * static_cast<size_t>(height), 0);
  for (int r = 0; r < height; ++r)
    for (int j = 0; j < width; ++j) {
      const uint8_t colour = pixels[static_cast<size_t>(r) * width + j];
      for (int k = 0; k < 8; ++k)
        if (colour >> k & 1) body[(static_cast<size_t>(r) * 8 + k) * plane + j / 8] |= static_cast<uint8_t>(0x80 >> (j % 8));
    }
  return body;
}

// ByteRun1: runs of three or more equal bytes as repeats, the rest as
// literals of at most 128 bytes.
inline std::vector<uint8_t> PackByteRun1(const std::vector<uint8_t>& in) {
  std::vector<uint8_t> out;
  size_t i = 0;
  while (i < in.size()) {
    size_t run = 1;
    while (i + run < in.size() && run < 128 && in[i + run] == in[i]) ++run;
    if (run >= 3) {
      out.push_back(static_cast<uint8_t>(257 - run));
      out.push_back(in[i]);
      i += run;
      continue;
    }
    size_t n = 0;
    while (i + n < in.size() && n < 128 &&
           !(i + n + 2 < in.size() && in[i + n] == in[i + n + 1] && in[i + n] == in[i + n + 2]))
      ++n;
    out.push_back(static_cast<uint8_t>(n - 1));
    out.insert(out.end(), in.begin() + static_cast<long>(i), in.begin() + static_cast<long>(i + n));
    i += n;
  }
  return out;
}
