#include "shell/random.h"

#include <algorithm>
#include <chrono>

#include "shell/tables.h"

namespace {

// A permuted congruential generator (64-bit state, 32-bit output with a
// random rotation); its top 31 bits are the game's values. Small, fast and
// of good statistical quality, which is all the rules ask of it.
constexpr uint64_t kMultiplier = 6364136223846793005ull;
constexpr uint64_t kIncrement = 1442695040888963407ull;  // odd
constexpr uint64_t kStartSeed = 0x5641524eull;           // the state before any seeding

constexpr uint64_t Advance(uint64_t state) { return state * kMultiplier + kIncrement; }

constexpr uint64_t StateForSeed(uint64_t seed) { return Advance(Advance(0) + seed); }

uint32_t Output(uint64_t state) {
  const uint32_t xorshifted = static_cast<uint32_t>(((state >> 18) ^ state) >> 27);
  const uint32_t rot = static_cast<uint32_t>(state >> 59);
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

}  // namespace

constexpr RandomStateRec kRandomStartState = {StateForSeed(kStartSeed), {}, 0, 0};
RandomStateRec RandomState = kRandomStartState;

void SeedRandom(uint64_t seed) { RandomState.state = StateForSeed(seed); }

uint8_t ClockSeedingOn = 1;

void SeedRandomFromClock() {
  if (!ClockSeedingOn) return;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  SeedRandom(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

int32_t NextRandom() {
  RandomStateRec& r = RandomState;
  if (r.queueNext < r.queueCount) return r.queue[r.queueNext++] & 0x7FFFFFFF;
  const uint64_t old = r.state;
  r.state = Advance(r.state);
  return static_cast<int32_t>(Output(old) >> 1);
}

int32_t LongRandomBelow(int32_t n) {
  if (n == 0) return 0;
  const int32_t v = NextRandom();
  // v is never negative, so the remainder is 0..|n|-1 for either sign of n
  // (and v % INT32_MIN is simply v).
  return v % n;
}

int16_t RandomBelow(int16_t n) { return static_cast<int16_t>(LongRandomBelow(n)); }

int16_t RandomFrom1(int16_t n) {
  if (n == 0) return 0;
  const int16_t r = RandomBelow(n);
  return static_cast<int16_t>(r + 1);
}

void QueueRandomValues(const int32_t* values, int count) {
  RandomStateRec& r = RandomState;
  r.queueCount = values ? std::clamp(count, 0, kRandomQueueSize) : 0;
  r.queueNext = 0;
  for (int i = 0; i < r.queueCount; ++i) r.queue[i] = values[i];
}

int QueuedRandomValues() { return RandomState.queueCount - RandomState.queueNext; }
