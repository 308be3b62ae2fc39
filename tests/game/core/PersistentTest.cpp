// The persistent components are reached through Persistent<T>(): the registered instance, or one
// log line naming the set-up fault, and the caller skips its step instead of crashing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/ScriptedAdService.h"
#include "engine/app/EngineRegistration.h"
#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "engine/core/World.h"
#include "game/RegisterGame.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameManager.h"
#include "game/core/LevelLoader.h"
#include "game/core/SceneFaderAnimation.h"
#include "game/core/Singleton.h"
#include "game/menus/ChooseLevels.h"
#include "game/menus/MenuNavigation.h"

namespace {

// Each test compares the whole captured log with lines built here, so a missing, extra or
// reordered line fails as surely as a wrong one. The fixture routes every log line into a vector
// through a sink, and the tests clear that vector where lines from setting up would get in the
// way. Make puts a component into the world as the start-up scene would. Tests that skip it see
// the missing case.
std::string Fault(const std::string& className) {
    return "scene set-up fault: no " + className +
           " is registered (the start-up scene must be loaded first)";
}

class PersistentTest : public ::testing::Test {
  protected:
    PersistentTest() : world(rb::MakeMemoryPrefStore()) {
        rb::RegisterEngineComponents();
        RegisterGameComponents();
        world.AddModule(std::make_unique<rb::ScriptedAdService>());
        // The sink captures this and the log is shared by the whole process, so the destructor has
        // to remove it before the fixture goes.
        sink = rb::Log::AddSink([this](std::string_view line) { log.emplace_back(line); });
        rb::Log::SetEcho(false);
    }
    ~PersistentTest() override {
        rb::Log::RemoveSink(sink);
        rb::Log::SetEcho(true);
    }

    template <class T>
    T& Make() {
        rb::SceneObject& obj = world.CreateStaged("Persistent");
        T& c = obj.AddComponent<T>();
        world.Adopt({&obj});
        return c;
    }

    // Destroyed after log, as members go in reverse order. The sink is already removed by then, so
    // a line logged while the world is torn down cannot reach the dead vector.
    rb::World world;
    std::vector<std::string> log;
    int sink = 0;
};

TEST_F(PersistentTest, AMissingSingletonIsOneLineAndNothing) {
    struct Case {
        std::string className;
        std::function<bool()> found;
    };
    const Case cases[] = {
        {"LevelLoader", [] { return Persistent<LevelLoader>() != nullptr; }},
        {"SceneFaderAnimation", [] { return Persistent<SceneFaderAnimation>() != nullptr; }},
        {"GameManager", [] { return Persistent<GameManager>() != nullptr; }},
        {"AdsManager", [] { return Persistent<AdsManager>() != nullptr; }},
    };
    for (const Case& c : cases) {
        // Each case must see its own line only. Without this the second comparison would also hold
        // the first fault.
        log.clear();
        EXPECT_FALSE(c.found()) << c.className;
        EXPECT_EQ(log, std::vector<std::string>{Fault(c.className)});
    }
}

TEST_F(PersistentTest, TheRegisteredInstanceIsReachedSilently) {
    auto& loader = Make<LevelLoader>();
    auto& fader = Make<SceneFaderAnimation>();
    auto& manager = Make<GameManager>();
    auto& ads = Make<AdsManager>();
    // Drops whatever creating the four components logged, so the check below covers the lookups
    // alone.
    log.clear();
    EXPECT_EQ(Persistent<LevelLoader>(), &loader);
    EXPECT_EQ(Persistent<SceneFaderAnimation>(), &fader);
    EXPECT_EQ(Persistent<GameManager>(), &manager);
    EXPECT_EQ(Persistent<AdsManager>(), &ads);
    EXPECT_TRUE(log.empty());
    // Gone with its object: missing again.
    world.Destroy(loader.Object());
    // The destruction is carried out by a frame, so the lookup comes after one.
    world.Frame(0.02);
    EXPECT_EQ(Persistent<LevelLoader>(), nullptr);
}

TEST_F(PersistentTest, ScreensOpenedWithoutTheStartUpSceneSkipTheirStep) {
    // The level selection asks for the banner when created, then its buttons load and fade.
    rb::SceneObject& obj = world.CreateStaged("Levels");
    auto& levels = obj.AddComponent<ChooseLevels>();
    world.Adopt({&obj});
    levels.LoadLevelNumber(1);
    FadeToScene("MainMenu");
    // The order matters: the banner request comes from creation, the other two from the calls
    // above in turn.
    EXPECT_EQ(log, (std::vector<std::string>{Fault("AdsManager"), Fault("LevelLoader"),
                                             Fault("SceneFaderAnimation")}));
}

}  // namespace
