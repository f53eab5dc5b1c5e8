// Copying, filling and blending short stretches of bytes in place. A library call costs
// more than moving the few bytes most stretches of packed blocks and picture
// rows hold, so they are moved in blocks of sixteen or eight, the last block
// overlapping the one before: nothing outside the n bytes is read or
// written. The stretches must not overlap each other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

inline void CopyBytes(uint8_t* to, const uint8_t* from, size_t n) {
  // Each block is read before any is written, so that the two of a size may
  // overlap.
  if (n >= 16) {
    for (size_t k = 0; k + 16 < n; k += 16) std::memcpy(to + k, from + k, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 8) {
    uint64_t a, b;
    std::memcpy(&a, from, 8);
    std::memcpy(&b, from + n - 8, 8);
    std::memcpy(to, &a, 8);
    std::memcpy(to + n - 8, &b, 8);
  } else if (n >= 4) {
    uint32_t a, b;
    std::memcpy(&a, from, 4);
    std::memcpy(&b, from + n - 4, 4);
    std::memcpy(to, &a, 4);
    std::memcpy(to + n - 4, &b, 4);
  } else if (n >= 2) {
    uint16_t a, b;
    std::memcpy(&a, from, 2);
    std::memcpy(&b, from + n - 2, 2);
    std::memcpy(to, &a, 2);
    std::memcpy(to + n - 2, &b, 2);
  } else if (n == 1) {
    *to = *from;
  }
}

inline void FillBytes(uint8_t* to, uint8_t value, size_t n) {
  uint8_t block[16];
  std::memset(block, value, sizeof block);
  if (n >= 16) {
    for (size_t k = 0; k + 16 < n; k += 16) std::memcpy(to + k, block, 16);
    std::memcpy(to + n - 16, block, 16);
  } else if (n >= 8) {
    std::memcpy(to, block, 8);
    std::memcpy(to + n - 8, block, 8);
  } else {
    for (size_t k = 0; k < n; ++k) to[k] = value;
  }
}

// Where mask holds 0xFF the byte of from, where it holds 0 the byte already
// there. Words of eight at a time, the last one overlapping the one before
// (blending a byte twice changes nothing).
inline void BlendBytes(uint8_t* to, const uint8_t* from, const uint8_t* mask, size_t n) {
  auto word = [&](size_t k) {
    uint64_t d, s, m;
    std::memcpy(&d, to + k, 8);
    std::memcpy(&s, from + k, 8);
    std::memcpy(&m, mask + k, 8);
    d = (d & ~m) | (s & m);
    std::memcpy(to + k, &d, 8);
  };
  if (n < 8) {
    for (size_t k = 0; k < n; ++k)
      if (mask[k]) to[k] = from[k];
    return;
  }
  for (size_t k = 0; k + 8 < n; k += 8) word(k);
  word(n - 8);
}
