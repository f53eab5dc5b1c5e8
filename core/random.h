// The one random generator of the game. Every random draw of every subsystem
// comes from it; battles and campaign screens reseed it from the clock, and
// before any seeding it starts from a fixed state, so a run that never seeds
// repeats itself.
#pragma once

#include <cstdint>

#include "core/resources.h"
#include "shell/tables.h"

// Restarts the generator from a seed; equal seeds give equal sequences.
void SeedRandom(uint64_t seed);
void SeedRandomFromClock();
// The generator: a permuted congruential generator (64-bit state, 32-bit
// output with a random rotation); its top 31 bits are the game's values.
// Small, fast and of good statistical quality, which is all the rules ask of
// it. The draws are inline: the map generator alone makes hundreds of
// thousands of them a map.
namespace pcg {
constexpr uint64_t kMultiplier = 6364136223846793005ull;
constexpr uint64_t kIncrement = 1442695040888963407ull;  // odd
constexpr uint64_t Advance(uint64_t state) { return state * kMultiplier + kIncrement; }
constexpr uint32_t Output(uint64_t state) {
  const uint32_t xorshifted = static_cast<uint32_t>(((state >> 18) ^ state) >> 27);
  const uint32_t rot = static_cast<uint32_t>(state >> 59);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}
}  // namespace pcg

// The next value of the generator: a uniformly distributed non-negative
// 31-bit integer (0..2^31-1).
inline int32_t NextRandom() {
  RandomStateRec& r = RandomState;
  if (r.queueNext < r.queueCount) return r.queue[r.queueNext++] & 0x7FFFFFFF;
  const uint64_t old = r.state;
  r.state = pcg::Advance(r.state);
  return static_cast<int32_t>(pcg::Output(old) >> 1);
}
// The next value modulo n, the remainder taking the sign of the (non-negative)
// value, so a negative n gives 0..|n|-1. 0 for n = 0 without a draw.
inline int32_t LongRandomBelow(int32_t n) {
  if (n == 0) return 0;
  // The value is never negative, so the remainder is 0..|n|-1 for either
  // sign of n (and v % INT32_MIN is simply v).
  return NextRandom() % n;
}
// LongRandomBelow with a 16-bit n: 0..n-1 (0..|n|-1 for a negative n); 0 for
// n = 0 without a draw.
inline int16_t RandomBelow(int16_t n) { return static_cast<int16_t>(LongRandomBelow(n)); }
// 1..n (1..|n| for a negative n); 0 for n = 0 without a draw.
inline int16_t RandomFrom1(int16_t n) {
  if (n == 0) return 0;
  const int16_t r = RandomBelow(n);
  return static_cast<int16_t>(r + 1);
}

// Fixed draws: the next count values of NextRandom are these (each taken as
// its low 31 bits), in order, before the generator goes on from where it was.
// Used to replay a known sequence of draws; at most kRandomQueueSize values,
// further ones are dropped. Replaces whatever was still queued.
void QueueRandomValues(const int32_t* values, int count);
// How many queued values are still waiting to be drawn.
int QueuedRandomValues();
