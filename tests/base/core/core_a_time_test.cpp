// The presentation clock on a test counter: reset, the +1, adjust, pause and the 32-bit
// wrap; sleep; the local-time stamp.
#include "core_a_util.h"

#include "base/sys_mem.h"
#include "base/sys_time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

// Drives the presentation clock from a counter that the tests move by hand, so expected readings
// are exact arithmetic, not measured time. The fixture makes fakeCounter the clock's source,
// leaves the clock running and freshly reset before a test, and gives the built-in source back
// afterwards. The tables advance fakeNow, apply one action and compare the next reading. The tests
// outside the fixture use the built-in counter, real sleeping and the process's time zone.
std::atomic<uint32_t> fakeNow{0};
uint32_t fakeCounter()
{
    return fakeNow.load();
}

// The clock calls take no handle, so a pause, offset or source left behind would reach the next
// test. Both ends of the fixture therefore resume the clock and reset it.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The source comes first, because paused() works by moving fakeNow and needs the clock to
        // read it.
        SYS_TimerSetSource(fakeCounter);
        fakeNow = 50000;
        // SYS_TimerPause toggles, so calling it on a running clock would stop it.
        if (paused())
            SYS_TimerPause();
        // Last, since ending a pause moves the start; the reset brings the reading back to 1.
        SYS_TimerReset();
    }
    void TearDown() override
    {
        // Must run while fakeCounter is still the source, or paused() could not tell the two
        // states apart.
        if (paused())
            SYS_TimerPause();
        SYS_TimerSetSource(nullptr);
        // The start was taken from fakeNow and means nothing to the built-in counter, so it is
        // taken again.
        SYS_TimerReset();
    }
    // Paused when a counter step does not show in the clock.
    static bool paused()
    {
        uint32_t a = SYS_TimerGet();
        fakeNow += 1;
        uint32_t b = SYS_TimerGet();
        // Undoes the step, so the check leaves the counter where the caller had it.
        fakeNow -= 1;
        return a == b;
    }
};

TEST_F(TimerTest, FirstReadingAfterResetIsOne)
{
    EXPECT_EQ(SYS_TimerGet(), 1u);
    fakeNow += 999;
    // The reading is elapsed time plus one: 999 + 1.
    EXPECT_EQ(SYS_TimerGet(), 1000u);
    SYS_TimerReset();
    EXPECT_EQ(SYS_TimerGet(), 1u);
}

// Adjust subtracts its argument: 100 elapsed + 1 + 5000 gives 5101. Ending a pause takes its
// length off the elapsed time: read at 700, paused at 1000 and resumed at 3000, the clock goes
// from 701 to 3000 - 2000 + 1 = 1001.
TEST_F(TimerTest, Steps)
{
    // Each step: advance the counter, then one action; the reading after it.
    enum Act { Get, Pause, Adjust, Reset };
    struct Step {
        uint32_t advance;
        Act act;
        int32_t arg;
        uint32_t reading;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"adjust -5000 moves forward", {{100, Adjust, -5000, 5101}, {400, Get, 0, 5501}}},
        {"adjust +300 moves back", {{1000, Adjust, 300, 701}}},
        {"pause 3000 ms at 1000",
         {{1000, Get, 0, 1001}, {0, Pause, 0, 1001}, {3000, Pause, 0, 1001}, {5, Get, 0, 1006}}},
        {"paused reading stays", {{1000, Pause, 0, 1}, {10, Get, 0, 1}, {500, Get, 0, 1}, {500, Pause, 0, 1001}}},
        {"pause freezes at the last reading, not the pause",
         {{700, Get, 0, 701}, {300, Pause, 0, 701}, {2000, Get, 0, 701}, {0, Pause, 0, 1001}}},
        {"two pauses in a row", {{1000, Get, 0, 1001}, {0, Pause, 0, 1001}, {0, Pause, 0, 1001}, {10, Get, 0, 1011}}},
        {"adjust while paused shows after resume", {{100, Pause, 0, 1}, {0, Adjust, -1000, 1}, {50, Pause, 0, 1101}}},
        // The whole pause counts against the new start: 300 ms run, 500 ms taken back.
        {"pause from before the reset",
         {{100, Pause, 0, 1}, {200, Reset, 0, 1}, {300, Pause, 0, (uint32_t)-200 + 1u}, {250, Get, 0, 51}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // gtest runs SetUp once for the whole test; calling it here gives each case its own start
        // at 50000.
        SetUp();
        for (const auto& s : c.steps) {
            // Time passes before the action, so {3000, Pause} that resumes the clock ends a pause
            // of 3000 ms.
            fakeNow += s.advance;
            if (s.act == Pause)
                SYS_TimerPause();
            if (s.act == Adjust)
                SYS_TimerSetAdjust(s.arg);
            if (s.act == Reset)
                SYS_TimerReset();
            EXPECT_EQ(SYS_TimerGet(), s.reading);
        }
        TearDown();
    }
}

TEST_F(TimerTest, StartAtSecondS)
{
    // The player's way to start at second 12: reset, read once, adjust, read from 0.
    SYS_TimerReset();
    SYS_TimerGet();
    SYS_TimerSetAdjust(-1000 * 12);
    fakeNow += 40;
    // 40 elapsed + 1 + 12000 from the adjustment.
    EXPECT_EQ(SYS_TimerGet() - 0u, 12041u);
}

TEST_F(TimerTest, CounterWrap)
{
    // The first three starts carry the counter past 32 bits: 0xFFFFFF00 + 0x200 leaves 0x100, and
    // unsigned subtraction still gives 0x200. The last crosses the sign bit instead, which a
    // signed comparison would get wrong.
    struct Case {
        uint32_t start;
        uint32_t elapsed;
    } cases[] = {{0xFFFFFF00u, 0x200u}, {0xFFFFFFFFu, 1u}, {0xFFFF0000u, 0x10000u}, {0x7FFFFFFFu, 5000u}};
    for (const auto& c : cases) {
        fakeNow = c.start;
        SYS_TimerReset();
        fakeNow += c.elapsed; // wraps
        EXPECT_EQ(SYS_TimerGet(), c.elapsed + 1) << std::hex << c.start;
    }
    // A pause across the wrap does not count either.
    fakeNow = 0xFFFFFFF0u;
    SYS_TimerReset();
    fakeNow += 5;
    SYS_TimerPause();
    fakeNow += 100;
    SYS_TimerPause();
    fakeNow += 5;
    // 5 ms before the pause, 5 after it, plus one; the 100 ms between them hold the wrap.
    EXPECT_EQ(SYS_TimerGet(), 11u);
}

TEST(Timer, DefaultCounterIsMonotonic)
{
    SYS_TimerSetSource(nullptr);
    uint32_t a = SYS_TimerCounter();
    SYS_Sleep(5);
    uint32_t b = SYS_TimerCounter();
    EXPECT_GE(b - a, 5u);
    // A counter that ran backwards would give a huge unsigned difference and pass the check above;
    // this bound catches it.
    EXPECT_LT(b - a, 0x80000000u);
}

TEST(Timer, SleepWaitsAtLeastTheTime)
{
    for (uint32_t ms : {0u, 1u, 20u, 1001u}) {
        auto t0 = std::chrono::steady_clock::now();
        SYS_Sleep(ms);
        auto took = std::chrono::steady_clock::now() - t0;
        // Compared in microseconds, so a sleep that ends a fraction of a millisecond early still
        // shows.
        EXPECT_GE(std::chrono::duration_cast<std::chrono::microseconds>(took).count(), (long)ms * 1000) << ms;
    }
}

TEST(TimeString, LocalDateAndTime)
{
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the changed TZ before the next conversion.
    tzset();
    struct Case {
        time_t when;
        const char* text;
    } cases[] = {
        {1270233005, "20100402 183005"}, // 18:30:05, 2 April 2010
        {0, "19700101 000000"},
        {1704067199, "20231231 235959"},
        {4102444800, "21000101 000000"},
    };
    for (const auto& c : cases) {
        char* s = SYS_TimeStringAt(c.when);
        ASSERT_NE(s, nullptr);
        EXPECT_STREQ(s, c.text);
        // Eight digits of date, a space and six of time.
        EXPECT_EQ(strlen(s), 15u);
        std::string info = SYS_MemGetInfo(s);
        // rfind from position 0 is a prefix test: the block must be booked to the time source
        // file, not to the caller.
        EXPECT_EQ(info.rfind("[time.cpp:", 0), 0u) << info;
        SYS_MemFree(&s);
    }
    // EST5 lies five hours behind UTC, so 18:30:05 becomes 13:30:05.
    setenv("TZ", "EST5", 1);
    tzset();
    char* s = SYS_TimeStringAt(1270233005);
    EXPECT_STREQ(s, "20100402 133005");
    SYS_MemFree(&s);
    unsetenv("TZ");
    tzset();

    char* now = SYS_TimeString();
    ASSERT_NE(now, nullptr);
    // The current time is unknown here, so the shape alone is checked.
    EXPECT_EQ(strlen(now), 15u);
    EXPECT_EQ(now[8], ' ');
    SYS_MemFree(&now);
}

} // namespace
