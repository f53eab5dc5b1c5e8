#include "core/random.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "shell/tables.h"

namespace {

constexpr uint64_t kStartSeed = 0x5641524eull;  // the state before any seeding

constexpr uint64_t StateForSeed(uint64_t seed) { return pcg::Advance(pcg::Advance(0) + seed); }

}  // namespace

constexpr RandomStateRec kRandomStartState = {StateForSeed(kStartSeed), {}, 0, 0};
RandomStateRec RandomState = kRandomStartState;

void SeedRandom(uint64_t seed) { RandomState.state = StateForSeed(seed); }

uint8_t ClockSeedingOn = 1;

// VARN_RANDOM_SEED, when set to a number, stands in for the clock, so that a
// scripted headless run meets the same maps and draws every time.
void SeedRandomFromClock() {
  if (!ClockSeedingOn) return;
  if (const char* fixed = std::getenv("VARN_RANDOM_SEED"); fixed && *fixed) {
    char* end = nullptr;
    const unsigned long long seed = std::strtoull(fixed, &end, 10);
    if (*end == '\0') {
      SeedRandom(seed);
      return;
    }
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  SeedRandom(static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
}

void QueueRandomValues(const int32_t* values, int count) {
  RandomStateRec& r = RandomState;
  r.queueCount = values ? std::clamp(count, 0, kRandomQueueSize) : 0;
  r.queueNext = 0;
  for (int i = 0; i < r.queueCount; ++i) r.queue[i] = values[i];
}

int QueuedRandomValues() { return RandomState.queueCount - RandomState.queueNext; }
