// The one random generator of the game. Every random draw of every subsystem
// comes from it; battles and campaign screens reseed it from the clock, and
// before any seeding it starts from a fixed state, so a run that never seeds
// repeats itself.
#pragma once

#include <cstdint>

#include "shell/tables.h"

// Restarts the generator from a seed; equal seeds give equal sequences.
void SeedRandom(uint64_t seed);
// Seeds the generator from the time of day, as the screens whose draws should
// differ from run to run do. Does nothing while ClockSeedingOn is 0, which
// tests and scripted runs set so that a run repeats itself.
extern uint8_t ClockSeedingOn;
void SeedRandomFromClock();
// The next value of the generator: a uniformly distributed non-negative
// 31-bit integer (0..2^31-1).
int32_t NextRandom();
// The next value modulo n, the remainder taking the sign of the (non-negative)
// value, so a negative n gives 0..|n|-1. 0 for n = 0 without a draw.
int32_t LongRandomBelow(int32_t n);
// LongRandomBelow with a 16-bit n: 0..n-1 (0..|n|-1 for a negative n); 0 for
// n = 0 without a draw.
int16_t RandomBelow(int16_t n);
// 1..n (1..|n| for a negative n); 0 for n = 0 without a draw.
int16_t RandomFrom1(int16_t n);

// Fixed draws: the next count values of NextRandom are these (each taken as
// its low 31 bits), in order, before the generator goes on from where it was.
// Used to replay a known sequence of draws; at most kRandomQueueSize values,
// further ones are dropped. Replaces whatever was still queued.
void QueueRandomValues(const int32_t* values, int count);
// How many queued values are still waiting to be drawn.
int QueuedRandomValues();
