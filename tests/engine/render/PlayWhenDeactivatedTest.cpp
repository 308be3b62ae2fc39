/*
 * Checks that an effect plays at the place of a watched object once that object is switched off or
 * destroyed. The fixture wires a coin, an effect and a watcher in one world, and the tests change
 * the coin and then run frames for the watcher to react.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PlayWhenDeactivated.h"
#include "engine/render/RegisterRender.h"

using namespace rb;

namespace {

struct Pickup {
    World world;
    SceneObject* coin = nullptr;
    ParticleEffect* pop = nullptr;

    Pickup() {
        RegisterRenderComponents();
        coin = &world.CreateObject("Coin");
        coin->SetPosition(Vec3(3, 1, 2));
        SceneObject& popObj = world.CreateStaged("CoinPop");  // fields are set before it is created
        pop = &popObj.AddComponent<ParticleEffect>();
        pop->playOnEnable = false;
        auto& watcher = popObj.AddComponent<PlayWhenDeactivated>();
        watcher.watched = coin;
        watcher.effect = pop;
        world.Adopt({&popObj});
        // Runs one frame with the coin still active, so that switching it off afterwards is a
        // change from a state already seen.
        world.Frame(1.0 / 60);
    }
};

TEST(PlayWhenDeactivatedTest, PlaysOnceWhereTheWatchedObjectWasWhenItSwitchesOff) {
    Pickup p;
    EXPECT_FALSE(p.pop->IsPlaying());
    p.coin->SetPosition(Vec3(4, 1, 2));
    p.world.Frame(1.0 / 60);
    p.coin->SetActive(false);
    p.world.Frame(1.0 / 60);
    EXPECT_TRUE(p.pop->IsPlaying());
    EXPECT_EQ(p.pop->Object().Position(), Vec3(4, 1, 2));
    p.pop->Stop();
    // Two seconds of frames with the coin still off: a watcher reacting to the state instead of
    // the change would start the effect again.
    for (int i = 0; i < 120; ++i) p.world.Frame(1.0 / 60);
    EXPECT_FALSE(p.pop->IsPlaying());  // staying off does not pop again
}

TEST(PlayWhenDeactivatedTest, ADestroyedWatchedObjectPopsToo) {
    Pickup p;
    p.world.Destroy(*p.coin);
    p.world.Frame(1.0 / 60);
    p.world.Frame(1.0 / 60);
    EXPECT_TRUE(p.pop->IsPlaying());
}

}  // namespace
