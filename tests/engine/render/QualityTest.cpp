// The quality levels and the adapter that follows frame times, driven by a fake clock.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/QualityAdapter.h"
#include "engine/render/RenderQuality.h"

using namespace rb;

namespace {

// The budget is about 16.7 ms a frame. Against it kSlow takes 25 ms, kBusyOk about 72 percent and
// kFast 24 percent.
constexpr double kFrame = 1.0 / 60;
constexpr double kSlow = 1.0 / 40;  // misses 60 fps
constexpr double kBusyOk = 0.012;   // keeps 60 fps, no headroom
constexpr double kFast = 0.004;     // lots of headroom

/** Feeds frames 1/60 s apart with the given busy time, from the adapter's clock. */
struct FakeClock {
    QualityAdapter adapter;
    double now = 0;
    // Records a level only when it differs from the last one, so a change and a change back show
    // up as extra entries.
    std::vector<QualityLevel> seen;

    explicit FakeClock(QualityLevel start) : adapter(start) {}
    void Run(double seconds, double busy, double cpu = -1) {
        // The end is fixed before the loop, and the small tolerance keeps rounding in the summed
        // frame times from adding a frame: half a second is 30 frames. Time carries on from one
        // Run to the next, so consecutive calls form one timeline.
        for (double end = now + seconds; now < end - 1e-9;) {
            now += kFrame;
            // A negative cpu stands for "same as busy"; tests pass it separately to model work
            // spread over several cores.
            adapter.OnFrame(now, busy, cpu < 0 ? busy : cpu);
            if (seen.empty() || seen.back() != adapter.Level()) seen.push_back(adapter.Level());
        }
    }
};

TEST(RenderQuality, LevelsGetCheaperStepByStep) {
    QualitySettings low = SettingsFor(QualityLevel::Low);
    QualitySettings medium = SettingsFor(QualityLevel::Medium);
    QualitySettings high = SettingsFor(QualityLevel::High);
    // Only the high level is pinned to exact numbers here. The others are mostly compared with
    // their neighbours, so they can be tuned as long as the order holds.
    EXPECT_EQ(high.shadowMapSize, 2048);
    EXPECT_EQ(high.samples, 4);
    EXPECT_EQ(high.renderScale, 1.0f);
    EXPECT_LT(medium.shadowMapSize, high.shadowMapSize);
    EXPECT_LT(low.shadowMapSize, medium.shadowMapSize);
    EXPECT_EQ(low.samples, 0);
    EXPECT_LT(low.renderScale, medium.renderScale);
    EXPECT_LT(low.effectDensity, high.effectDensity);
    EXPECT_GT(low.effectDensity, 0.0f);
}

TEST(RenderQuality, NamesAndDevices) {
    for (QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High})
        EXPECT_EQ(ParseQualityLevel(QualityName(level)), level);
    // "auto" is not a level of its own, and the names are case-sensitive.
    EXPECT_EQ(ParseQualityLevel("auto"), std::nullopt);
    EXPECT_EQ(ParseQualityLevel("High"), std::nullopt);
    EXPECT_EQ(ParseQualityLevel(""), std::nullopt);
    // Names of software rasterizers start at low, and the other devices in the table start at
    // high.
    struct Case {
        const char* device;
        QualityLevel start;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", QualityLevel::Low},
        {"softpipe", QualityLevel::Low},
        {"Google SwiftShader", QualityLevel::Low},
        {"Software Rasterizer", QualityLevel::Low},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", QualityLevel::High},
        {"Adreno (TM) 640", QualityLevel::High},
        {"", QualityLevel::High},
    };
    for (const Case& c : cases) EXPECT_EQ(InitialQualityFor(c.device), c.start) << c.device;
}

TEST(QualityAdapter, StepsDownOnceASecondMisses60Fps) {
    FakeClock clock(QualityLevel::High);
    clock.Run(0.9, kSlow);
    EXPECT_EQ(clock.adapter.Level(), QualityLevel::High) << "under a second of slow frames";
    // This brings the slow stretch to 1.2 seconds, past the one second needed for a step down.
    clock.Run(0.3, kSlow);
    EXPECT_EQ(clock.adapter.Level(), QualityLevel::Medium);
    clock.Run(0.9, kSlow);
    EXPECT_EQ(clock.adapter.Level(), QualityLevel::Medium) << "the second after a change settles";
    // By now 3.3 seconds have passed: one slow second, a settling second that does not count, and
    // another full slow second.
    clock.Run(1.2, kSlow);
    EXPECT_EQ(clock.adapter.Level(), QualityLevel::Low);
    clock.Run(10, kSlow);
    EXPECT_EQ(clock.adapter.Level(), QualityLevel::Low) << "nothing below low";
}

TEST(QualityAdapter, StepsUpAfterSustainedHeadroomOnly) {
    FakeClock clock(QualityLevel::Low);
    clock.Run(30, kBusyOk);
    EXPECT_EQ(clock.adapter.Level(), QualityLevel::Low) << "keeping up is no headroom";
    // Busy time is only 4 ms, but the CPU time of 36 ms exceeds a whole frame, so this must not
    // count as headroom.
    clock.Run(30, kFast, kBusyOk * 3);
    EXPECT_EQ(clock.adapter.Level(), QualityLevel::Low) << "short frames that keep many cores busy";
    clock.Run(4.5, kFast);
    EXPECT_EQ(clock.adapter.Level(), QualityLevel::Low) << "under five seconds of headroom";
    // The headroom now lasts 6.7 seconds in a row, past the five that a step up needs.
    clock.Run(2.2, kFast);
    EXPECT_EQ(clock.adapter.Level(), QualityLevel::Medium);
    clock.Run(3, kFast);
    clock.Run(1.5, kBusyOk);  // a window without headroom starts the count again
    // The fast stretches on both sides of the break add up to 6.5 seconds, yet the level must
    // hold, because only unbroken headroom counts.
    clock.Run(3.5, kFast);
    EXPECT_EQ(clock.adapter.Level(), QualityLevel::Medium);
    clock.Run(3, kFast);
    EXPECT_EQ(clock.adapter.Level(), QualityLevel::High);
}

TEST(QualityAdapter, NeverReturnsToALevelThatWasTooSlow) {
    // Medium misses and high misses: whatever the headroom at low later, no oscillation.
    FakeClock clock(QualityLevel::Medium);
    clock.Run(1.2, kSlow);
    ASSERT_EQ(clock.adapter.Level(), QualityLevel::Low);
    // The step down also lowers the ceiling, which is what keeps the long fast run below from
    // climbing back to medium.
    EXPECT_EQ(clock.adapter.Ceiling(), QualityLevel::Low);
    clock.Run(120, kFast);
    EXPECT_EQ(clock.seen, (std::vector<QualityLevel>{QualityLevel::Medium, QualityLevel::Low}));

    // Here medium is reached by stepping up and only then proves too slow; it must be ruled out
    // just the same.
    FakeClock up(QualityLevel::Low);
    up.Run(6.5, kFast);
    ASSERT_EQ(up.adapter.Level(), QualityLevel::Medium);
    // Long enough for the settling second after the step up and a full slow second after that.
    up.Run(2.5, kSlow);
    ASSERT_EQ(up.adapter.Level(), QualityLevel::Low);
    up.Run(120, kFast);
    EXPECT_EQ(up.seen, (std::vector<QualityLevel>{QualityLevel::Low, QualityLevel::Medium,
                                                  QualityLevel::Low}));
}

TEST(QualityAdapter, LoadHitchesAndJitterDoNotCount) {
    FakeClock clock(QualityLevel::High);
    // Averaged over one round, the hitch would give (30 * 12 + 400) / 31, about 24.5 ms a frame,
    // and force a step down. Restarting the window at each hitch prevents that.
    for (int i = 0; i < 20; ++i) {
        clock.Run(0.5, kBusyOk);
        clock.now += 0.4;
        clock.adapter.OnFrame(clock.now, 0.4, 0.4);  // a scene load: restarts the window
    }
    // 17.5 ms is over the strict budget of 16.7 ms, so the adapter has to allow a small margin
    // before it counts a miss.
    clock.Run(10, kFrame * 1.05);  // vsync jitter just over the budget
    EXPECT_EQ(clock.adapter.Level(), QualityLevel::High);
}

}  // namespace
