// Run packing as it was first written, a byte at a time, for the tests and
// the fuzz target to hold the faster packing to the same bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "saves/run_packing.h"

// The stored form of data: the packed bytes with *packed 1, or the data itself
// with *packed 0 (the packed form is not shorter, or outgrows the scratch
// block).
inline std::vector<uint8_t> PackRunsByteByByte(const std::vector<uint8_t>& data, uint8_t* packed) {
  const int32_t n = static_cast<int32_t>(data.size());
  std::vector<uint8_t> out;
  *packed = 0;
  int32_t p = 0;
  while (p < n) {
    int32_t count = 0, run = 0, runStart = p;
    int previous = -1;
    while (true) {
      const int32_t at = p + count;
      const uint8_t b = data[at];
      ++count;
      if (previous < 0 || b == previous) {
        if (run == 0) runStart = at;
        ++run;
        previous = b;
        if (run >= 3 && count != run) break;
      } else {
        if (run >= 3) break;
        previous = b;
        run = 1;
        runStart = at;
      }
      if (count >= 127 || p + count >= n) break;
    }
    if (static_cast<int32_t>(out.size()) + count + 1 >= kPackBufferSize) return data;
    if (run < 3) {
      out.push_back(static_cast<uint8_t>(count));
      out.insert(out.end(), data.begin() + p, data.begin() + p + count);
      p += count;
    } else if (runStart == p) {
      out.push_back(static_cast<uint8_t>(run + 128));
      out.push_back(data[p]);
      p += run;
    } else {
      out.push_back(static_cast<uint8_t>(runStart - p));
      out.insert(out.end(), data.begin() + p, data.begin() + runStart);
      p = runStart;
    }
  }
  if (static_cast<int32_t>(out.size()) >= n) return data;
  *packed = 1;
  return out;
}
