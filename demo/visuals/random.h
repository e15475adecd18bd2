// The demo's pseudo-random sequence: the film noise, the noise textures and whatever else
// draws from it share one generator, never seeded from the clock.
#pragma once

#include <cstdint>

// The demo's pseudo-random generator: uniform in 0 .. n-1 (0 when n <= 0). Never seeded
// from the clock, so every run draws the same sequence.
int32_t demoRandom(int32_t n);
// Restarts the sequence (tests and capture runs).
void demoRandomSeed(uint32_t seed);
// Where the sequence stands: demoRandomSeed(demoRandomState()) continues it unchanged.
uint32_t demoRandomState(void);
