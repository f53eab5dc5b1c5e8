// Copying and blending short stretches of bytes in place. A library call costs
// more than moving the few bytes most stretches of packed blocks and picture
// rows hold, so they are moved in blocks of sixteen or eight, the last block
// overlapping the one before: nothing outside the n bytes is read or
// written. The stretches must not overlap each other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// The first and last sizeof(Word) bytes of n (sizeof(Word) <= n <=
// 2 * sizeof(Word)), both read before either is written.
template <typename Word>
inline void CopyEnds(uint8_t* to, const uint8_t* from, size_t n) {
  Word a, b;
  std::memcpy(&a, from, sizeof a);
  std::memcpy(&b, from + n - sizeof b, sizeof b);
  std::memcpy(to, &a, sizeof a);
  std::memcpy(to + n - sizeof b, &b, sizeof b);
}

inline void CopyBytes(uint8_t* to, const uint8_t* from, size_t n) {
  // Each block is read before any is written, so that the two of a size may
  // overlap.
  if (n >= 16) {
    for (size_t k = 0; k + 16 < n; k += 16) std::memcpy(to + k, from + k, 16);
    std::memcpy(to + n - 16, from + n - 16, 16);
  } else if (n >= 8) {
    CopyEnds<uint64_t>(to, from, n);
  } else if (n >= 4) {
    CopyEnds<uint32_t>(to, from, n);
  } else if (n >= 2) {
    CopyEnds<uint16_t>(to, from, n);
  } else if (n == 1) {
    *to = *from;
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
