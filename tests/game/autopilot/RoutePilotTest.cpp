#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "game/autopilot/RoutePilot.h"

namespace {

constexpr double kDt = 1.0 / 60;
constexpr float kSpeed = 1.44f;  // the joystick's top speed

/** A ball that moves as the joystick says, plus a push applied at one moment. */
struct SimBall {
    rb::Vec2 ball{0, 0};
    double t = 0;
    rb::Vec2 platform{0, 5};

    void Frame(RoutePilot& pilot, const RoutePilot::WatchedAt& watched) {
        rb::Vec2 axes = pilot.Steer(t, ball, watched);
        ball += axes * kSpeed * static_cast<float>(kDt);
        t += kDt;
    }
};

RoutePilot::WatchedAt NoWatched() {
    return [](int) { return std::nullopt; };
}

}  // namespace

TEST(RoutePilotTest, RollsToEachPointAndStaysOnRouteAfterAPush) {
    RoutePilot pilot({{0, 0, 4, 0}, {0, 3, 4, 0}}, rb::Vec2(0));
    SimBall run;
    bool pushed = false;
    while (!pilot.Done() && run.t < 20) {
        run.Frame(pilot, NoWatched());
        if (!pushed && run.ball.y > 2) {
            run.ball.x += 1.0f;  // a chaser knocks the ball sideways
            pushed = true;
        }
    }
    ASSERT_TRUE(pilot.Done());
    EXPECT_NEAR(run.ball.x, 3, RoutePilot::kReach);
    EXPECT_NEAR(run.ball.y, 4, RoutePilot::kReach);
}

TEST(RoutePilotTest, WaitsItsSecondsHoldingItsPlace) {
    RoutePilot pilot({{0, 0, 1, 0}, {1, 0, 0, 2.0f}, {0, 0, 2, 0}}, rb::Vec2(0));
    SimBall run;
    while (pilot.Leg() < 1) run.Frame(pilot, NoWatched());
    double waitStart = run.t;
    run.ball.x += 0.3f;  // pushed while waiting: it goes back
    while (pilot.Leg() < 2 && run.t < 10) run.Frame(pilot, NoWatched());
    EXPECT_NEAR(run.t - waitStart, 2.0, 2 * kDt);
    EXPECT_NEAR(run.ball.x, 0, RoutePilot::kReach);
}

TEST(RoutePilotTest, WatchingLegsWaitForTheirObject) {
    // Leg 1 waits for a bar sweeping along x to come near (0, 1), leg 2 for it to pass, then
    // leg 3 rides a platform (watched object 2) until it arrives at (0, 9).
    RoutePilot pilot({{2, 0, 1, 0.3f}, {3, 0, 1, 90}, {4, 0, 9, 0.3f}, {0, 0, 10, 0}}, rb::Vec2(0));
    SimBall run;
    float bar = -3;
    bool carried = false;
    auto watched = [&](int k) -> std::optional<rb::Vec2> {
        if (k == 0 || k == 1) return rb::Vec2(bar, 1);
        return run.platform;
    };
    size_t legFar = 9, legAtNear = 9, legAtPast = 9;
    while (!pilot.Done() && run.t < 30) {
        bar += 0.02f;
        if (std::fabs(bar + 0.5f) < 0.011f) legFar = pilot.Leg();
        if (std::fabs(bar + 0.1f) < 0.011f) legAtNear = pilot.Leg();
        if (std::fabs(bar - 0.5f) < 0.011f) legAtPast = pilot.Leg();
        if (pilot.Leg() == 2 && run.ball.y > -1) {
            carried = true;
            run.platform.y = std::min(9.0f, run.platform.y + 0.03f);
            run.ball = rb::Vec2(run.ball.x, run.platform.y);
        }
        run.Frame(pilot, watched);
    }
    EXPECT_EQ(legFar, 0u);     // the bar 0.5 away: still waiting for it to come near
    EXPECT_EQ(legAtNear, 1u);  // near: waiting for it to pass
    EXPECT_EQ(legAtPast, 2u);  // past: on to the ride
    EXPECT_TRUE(carried);
    EXPECT_TRUE(pilot.Done());
    EXPECT_NEAR(run.ball.y, 10, RoutePilot::kReach);
}

TEST(ArrowKeysTest, HoldsAPartDeflectionForItsShareOfFramesOneKeyPerAxis) {
    struct Case {
        rb::Vec2 axes;
        int left, right, down, up;  // frames held out of 20
    };
    for (const Case& c :
         {Case{{1, 0}, 0, 20, 0, 0}, Case{{-0.5f, 0}, 10, 0, 0, 0}, Case{{0.25f, -1}, 0, 5, 20, 0},
          Case{{0, 0.1f}, 0, 0, 0, 2}, Case{{0.2f, -0.2f}, 0, 4, 4, 0}, Case{{0, 0}, 0, 0, 0, 0},
          Case{{3, 0}, 0, 20, 0, 0}}) {
        ArrowKeys keys;
        int left = 0, right = 0, down = 0, up = 0;
        for (int frame = 0; frame < 20; ++frame) {
            ArrowKeys::Held held = keys.Next(c.axes);
            EXPECT_FALSE(held.left && held.right);
            EXPECT_FALSE(held.down && held.up);
            left += held.left, right += held.right, down += held.down, up += held.up;
        }
        EXPECT_EQ(left, c.left) << c.axes.x << "," << c.axes.y;
        EXPECT_EQ(right, c.right) << c.axes.x << "," << c.axes.y;
        EXPECT_EQ(down, c.down) << c.axes.x << "," << c.axes.y;
        EXPECT_EQ(up, c.up) << c.axes.x << "," << c.axes.y;
    }
}
