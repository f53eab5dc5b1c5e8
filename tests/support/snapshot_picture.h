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
