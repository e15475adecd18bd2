// The demo's pseudo-random sequence.
#include "demo/visuals/random.h"

#include "demo/core/trace.h"

namespace {

// A fixed-seed 32-bit generator (xorshift32 scrambled by a multiply): the same sequence
// on every run, so that captured runs repeat frame for frame.
uint32_t randomState = 0x2545F491u;

uint32_t nextRandom(void)
{
    uint32_t x = randomState;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    randomState = x;
    return x * 0x9E3779BBu;
}

} // namespace

int32_t demoRandom(int32_t n)
{
    if (n <= 0)
        return 0;
    const int32_t r = static_cast<int32_t>((static_cast<uint64_t>(nextRandom()) * static_cast<uint32_t>(n)) >> 32);
    const DemoTraced traced("demoRandom", nullptr, n, r); // the draw, for the values built from it
    return r;
}

uint32_t demoRandomState(void)
{
    return randomState;
}

void demoRandomSeed(uint32_t seed)
{
    randomState = seed ? seed : 0x2545F491u; // xorshift must not start at 0
}
