/*
 * Steps particle effects by hand and checks emission, motion, colour, limits and storage. Most
 * tests call Simulate with a fixed step, so elapsed time is exact and no renderer is needed; one
 * goes through World::Frame to check game time. Fields are mostly set between Make and Play, since
 * Play emits the burst at once.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RegisterRender.h"

using namespace rb;

namespace {

// Holds a world without a renderer; the effects live in it and are referred to, not owned, by the
// tests.
class ParticleEffectTest : public ::testing::Test {
  protected:
    void SetUp() override { RegisterRenderComponents(); }

    // The object is staged so that playOnEnable is set before Adopt brings it to life; set
    // afterwards, it would come too late. Zero variation keeps lifetimes and speeds exact, which
    // the timed checks depend on.
    ParticleEffect& Make(bool playOnEnable = false) {
        SceneObject& obj = world.CreateStaged("Fx");
        auto& fx = obj.AddComponent<ParticleEffect>();
        fx.playOnEnable = playOnEnable;
        fx.variation = 0;
        world.Adopt({&obj});
        return fx;
    }
    void Run(ParticleEffect& fx, float seconds, float dt = 0.02f) {
        // The small margin stops rounding in t from adding one step too many: 0.3 s at 0.02 s is
        // 15 steps.
        for (float t = 0; t < seconds - 1e-6f; t += dt) fx.Simulate(dt);
    }

    World world;
};

TEST_F(ParticleEffectTest, BurstEndsOnItsOwnAfterItsLifetime) {
    ParticleEffect& fx = Make();
    fx.burst = 12;
    fx.lifetime = 0.5f;
    fx.duration = 0.2f;
    EXPECT_FALSE(fx.IsPlaying());
    fx.Play();
    EXPECT_EQ(fx.Particles().size(), 12u);
    // At 0.3 s emission is over (0.2 s) but all particles still live (0.5 s). The next run reaches
    // 0.54 s, past their lifetime.
    Run(fx, 0.3f);
    EXPECT_FALSE(fx.IsEmitting());
    EXPECT_EQ(fx.Particles().size(), 12u);
    Run(fx, 0.24f);
    EXPECT_TRUE(fx.Particles().empty());
    EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticleEffectTest, ContinuousRateEmitsForTheDurationOnly) {
    ParticleEffect& fx = Make();
    fx.burst = 0;
    fx.rate = 50;
    fx.duration = 1.0f;
    fx.lifetime = 10;
    fx.Play();
    Run(fx, 2.0f);
    // 50 per second for one second, with one either way for rounding. The lifetime of 10 s ensures
    // none has died by the time they are counted.
    EXPECT_NEAR(static_cast<int>(fx.Particles().size()), 50, 1);
    EXPECT_FALSE(fx.IsEmitting());
}

TEST_F(ParticleEffectTest, LoopingKeepsEmittingUntilStopped) {
    ParticleEffect& fx = Make();
    fx.looping = true;
    fx.burst = 5;
    fx.duration = 0.5f;
    fx.lifetime = 0.3f;
    fx.Play();
    Run(fx, 3.0f);
    EXPECT_TRUE(fx.IsEmitting());
    EXPECT_FALSE(fx.Particles().empty());
    fx.Stop();
    // Stop ends emission only; the effect counts as playing until the last particle, at most 0.3 s
    // old, has gone.
    Run(fx, 0.4f);
    EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticleEffectTest, WorldSpaceTrailStaysBehindAMovingEmitter) {
    ParticleEffect& fx = Make();
    fx.burst = 0;
    fx.rate = 100;
    fx.looping = true;
    fx.startSpeed = 0;
    fx.lifetime = 5;
    fx.Play();
    // Fifty steps cover 5 units in one second, at 100 particles per second. With no start speed,
    // each particle stays where it was born, so positions record the path.
    for (int i = 1; i <= 50; ++i) {
        fx.Object().SetPosition(Vec3(i * 0.1f, 0, 0));
        fx.Simulate(0.02f);
    }
    ASSERT_GE(fx.Particles().size(), 90u);
    float lo = 1e9f, hi = -1e9f;
    for (auto& p : fx.Particles()) {
        lo = std::min(lo, p.position.x);
        hi = std::max(hi, p.position.x);
    }
    EXPECT_LT(lo, 0.2f);  // spread along the path, sub-frame positions included
    EXPECT_NEAR(hi, 5.0f, 1e-4f);
}

TEST_F(ParticleEffectTest, GravityPullsAndColourFadesOverLife) {
    ParticleEffect& fx = Make();
    fx.burst = 1;
    fx.startSpeed = 0;
    fx.gravity = 10;
    fx.drag = 0;
    fx.lifetime = 2;
    fx.startColor = Color(1, 0, 0, 1);
    fx.endColor = Color(0, 0, 1, 0);
    fx.Play();
    Run(fx, 1.0f);
    ASSERT_EQ(fx.Particles().size(), 1u);
    EXPECT_NEAR(fx.Particles()[0].velocity.y, -10.0f, 1e-3f);
    // Falling for 1 s at 10 gives about -5; the looser bound leaves room for the error of stepwise
    // integration.
    EXPECT_LT(fx.Particles()[0].position.y, -4.5f);
    Color mid = fx.ColorAt(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-5f);
    EXPECT_NEAR(mid.a, 0.5f, 1e-5f);
}

TEST_F(ParticleEffectTest, PlaysOnEnableRunsOnGameTimeAndClearsWhenDisabled) {
    ParticleEffect& fx = Make(true);
    fx.lifetime = 0.1f;
    EXPECT_TRUE(fx.IsPlaying());
    world.SetTimeScale(0);
    // Half a second of real time passes, five times the lifetime, yet none may expire.
    for (int i = 0; i < 10; ++i) world.Frame(0.05);
    EXPECT_FALSE(fx.Particles().empty()) << "time scale 0 stands particles still";
    fx.Object().SetActive(false);
    EXPECT_FALSE(fx.IsPlaying());
}

TEST_F(ParticleEffectTest, MaxParticlesCapsAndSeedMakesRunsRepeatable) {
    ParticleEffect& a = Make();
    ParticleEffect& b = Make();
    for (ParticleEffect* fx : {&a, &b}) {
        fx->burst = 500;
        fx->maxParticles = 100;
        fx->variation = 0.5f;
        fx->Play();
    }
    EXPECT_EQ(a.Particles().size(), 100u);
    Run(a, 0.1f);
    Run(b, 0.1f);
    ASSERT_EQ(a.Particles().size(), b.Particles().size());
    // With variation on, equal positions at any one index mean both effects drew the same random
    // numbers.
    EXPECT_EQ(a.Particles()[7].position, b.Particles()[7].position);
}

TEST_F(ParticleEffectTest, ARunningTrailNeverAllocatesPastItsCap) {
    // Room for the cap is taken when the effect is created: a trail emitting every frame for
    // seconds keeps the same storage.
    SceneObject& obj = world.CreateStaged("Trail");
    auto& fx = obj.AddComponent<ParticleEffect>();
    fx.playOnEnable = false;
    fx.looping = true;
    fx.burst = 0;
    fx.rate = 400;
    fx.maxParticles = 64;
    world.Adopt({&obj});
    fx.Play();
    fx.Simulate(0.02f);
    // A vector that grows moves its data, so an unchanged address over the next 150 steps, 3 s,
    // shows that nothing was reallocated. Each step asks for 8 particles, enough to reach the cap
    // of 64 quickly.
    const Particle* storage = fx.Particles().data();
    for (int i = 0; i < 150; ++i) {
        obj.SetPosition({0.01f * static_cast<float>(i), 0, 0});
        fx.Simulate(0.02f);
        ASSERT_EQ(fx.Particles().data(), storage) << "frame " << i;
    }
    EXPECT_GE(fx.Particles().size(), 60u) << "running at its cap";
    EXPECT_LE(fx.Particles().size(), 64u);
}

}  // namespace
