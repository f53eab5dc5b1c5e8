// A snapshot a headless run left, read back as RGBA pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/image_file.h"

struct Picture {
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  uint32_t At(int x, int y) const { return px[static_cast<size_t>(y * w + x)]; }
};

inline Picture Read(const std::filesystem::path& folder, const char* name) {
  Picture p;
  EXPECT_TRUE(ReadPngRgba((folder / name).string(), &p.w, &p.h, &p.px)) << name;
  return p;
}

// Pixels that differ between two pictures of one size in the block of w by
// h pixels at x0, y0; -1 when a picture is missing or the sizes differ.
inline int BlockDifference(const Picture& a, const Picture& b, int x0, int y0, int w, int h) {
  if (a.px.empty() || a.w != b.w || a.h != b.h) return -1;
  int n = 0;
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) n += a.At(x, y) != b.At(x, y);
  return n;
}
