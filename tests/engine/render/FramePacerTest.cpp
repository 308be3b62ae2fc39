#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"

namespace rb {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

TEST(FramePacer, FramesFallDueAPeriodAfterTheLastWasDueNotAfterItWasShown) {
    FramePacer pacer(10ms);
    Clock::time_point start{100s};
    EXPECT_EQ(pacer.Next(start), start);
    // Each frame asks 2 ms after the last was due (the swap's time): the schedule keeps 10 ms.
    EXPECT_EQ(pacer.Next(start + 2ms), start + 10ms);
    EXPECT_EQ(pacer.Next(start + 12ms), start + 20ms);
}

TEST(FramePacer, AFrameLessThanAPeriodLateIsMadeUpAndOneLaterStartsAgainFromNow) {
    FramePacer pacer(10ms);
    Clock::time_point start{100s};
    pacer.Next(start);
    EXPECT_EQ(pacer.Next(start + 15ms), start + 10ms);
    EXPECT_EQ(pacer.Next(start + 16ms), start + 20ms);
    EXPECT_EQ(pacer.Next(start + 80ms), start + 80ms);
    EXPECT_EQ(pacer.Next(start + 81ms), start + 90ms);
}

}  // namespace
}  // namespace rb
