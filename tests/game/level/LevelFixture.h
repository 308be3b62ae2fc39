#pragma once
// A level loaded through the scene loader from the real level template (the "level/rig" prefab
// of assets/prefabs/level/) and the real element prefabs, on a world with the modules a level
// scene needs (input, physics, animators, null audio, scripted ads, scenes over a small
// catalogue of empty scenes), the persistent loader, fader and ads manager, and a recording of
// the debug log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../StartUpObjects.h"
#include "engine/ads/ScriptedAdService.h"
#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/app/EngineRegistration.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/PrefStore.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCommands.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/AssetRoot.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneParser.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/RegisterGame.h"
#include "game/ads/AdsManager.h"
#include "game/control/CameraFollow.h"
#include "game/control/DieFollowPlayer.h"
#include "game/control/MobileMovement.h"
#include "game/control/VFX_PlayerFollw.h"
#include "game/control/VfxFollowPlayer.h"
#include "game/core/LevelLoader.h"
#include "game/core/SceneFaderAnimation.h"
#include "game/level/CheckPoint.h"
#include "game/level/CheckPointManager.h"
#include "game/level/CoinsCollisions.h"
#include "game/level/GameController.h"
#include "game/level/GemCollision.h"
#include "game/level/MoveToNextLevel.h"
#include "game/level/PlayerCollisions.h"

namespace leveltest {

using rb::Ref;
using rb::SceneObject;
using rb::Vec3;

/** Records the activity changes of the balls, in the order they happen. */
class ActivityProbe : public rb::Component {
  public:
    // Static, so that probes in any ball reach the running fixture's list. It is null outside a
    // fixture, and the callbacks then record nothing.
    static inline std::vector<std::string>* journal = nullptr;
    void OnEnable() override {
        if (journal) journal->push_back("on " + Object().Name());
    }
    void OnDisable() override {
        // Delayed calls waiting when the ball goes: tells whether LevelOver came first.
        pendingAtDisable = static_cast<int>(GetWorld().PendingCallCount());
        if (journal) journal->push_back("off " + Object().Name());
    }
    // -1 means the ball has not been disabled yet. Each disable overwrites the value, so it
    // describes the latest one.
    int pendingAtDisable = -1;
};

/**
 * A temporary asset root that shares the real prefabs, fonts and sounds, with a catalogue of
 * empty scenes: 3, 4, 5, 49, 50 and "MainMenu".
 */
class TempAssets {
  public:
    TempAssets() {
        root_ = std::filesystem::temp_directory_path() /
                ("rollball-level-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(root_ / "scenes");
        std::filesystem::path real = std::filesystem::path(ROLLBALL_SOURCE_DIR) / "assets";
        for (const auto& entry : std::filesystem::directory_iterator(real))
            if (entry.path().filename() != "scenes")
                std::filesystem::create_directory_symlink(entry.path(),
                                                          root_ / entry.path().filename());
        std::ofstream catalogue(root_ / "scenes" / "catalogue.json");
        catalogue << R"({"scenes": [)";
        for (int index : {3, 4, 5, 49, 50}) {
            std::string file = "scene" + std::to_string(index) + ".json";
            std::ofstream(root_ / "scenes" / file) << R"({"objects": []})";
            catalogue << R"({"index": )" << index << R"(, "name": "Scene)" << index
                      << R"(", "file": ")" << file << R"("}, )";
        }
        std::ofstream(root_ / "scenes" / "menu.json") << R"({"objects": []})";
        catalogue << R"({"name": "MainMenu", "file": "menu.json"}]})";
        catalogue.close();
        rb::SetAssetRoot(root_.string());
    }
    /** Replaces the (empty) scene file of a catalogue index. */
    void WriteScene(int index, const std::string& json) const {
        std::ofstream(root_ / "scenes" / ("scene" + std::to_string(index) + ".json")) << json;
    }
    /** Writes a scene file outside the catalogue; returns its path. */
    std::string WriteFile(const std::string& name, const std::string& json) const {
        std::filesystem::path path = root_ / "scenes" / name;
        std::ofstream(path) << json;
        return path.string();
    }

    ~TempAssets() {
        rb::SetAssetRoot("");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);  // removes the links, not what they point to
    }

  private:
    static inline int counter_ = 0;
    std::filesystem::path root_;
};

/** The objects of a built level. */
struct Level {
    // Null until BuildLevel fills it, like the other pointers here. None of them owns its object,
    // so after a scene change take them from a newly built Level.
    GameController* controller = nullptr;
    SceneObject* rightCo = nullptr;
    SceneObject* leftCo = nullptr;
    rb::Joystick* rightStick = nullptr;
    rb::Joystick* leftStick = nullptr;
    SceneObject* pausePanel = nullptr;
    SceneObject* losePanel = nullptr;
    rb::Text* lifeText = nullptr;
    rb::Text* videoText = nullptr;
    rb::Text* coinLabel = nullptr;
    SceneObject* startPoint = nullptr;
    std::vector<SceneObject*> balls;
    std::vector<SceneObject*> vfxs;
    SceneObject* checkPoints = nullptr;
    // Runs parallel to checkPointFx: entry i of one belongs to entry i of the other, in the order
    // of LevelPlan::checkPoints.
    std::vector<SceneObject*> checkPointList;
    std::vector<SceneObject*> checkPointFx;
    SceneObject* redArea = nullptr;
    /** The finish's goal, which carries MoveToNextLevel inside the "WinArea" zone. */
    SceneObject* finish = nullptr;
    std::vector<SceneObject*> coins;
    SceneObject* camera = nullptr;
    SceneObject* dieFollower = nullptr;
    rb::ParticleEffect* dieEffect = nullptr;
};

/**
 * What the test authors beyond the template before the level comes alive; the defaults are a
 * plain level.
 */
struct LevelPlan {
    std::vector<bool> vfxAuthored{false, false, false, false};
    std::vector<Vec3> checkPoints;
    std::vector<Vec3> coins;
    bool gameIsPaused = false;
    bool pausePanelAuthored = true;
    /** Every ball authored active (the template has only ball 1 active). */
    bool allBallsActive = false;
    /**
     * Further objects of the level as scene entries (Instance writes one), e.g. elements under
     * test; their references resolve from the level's top, so "Rig/Sounds/Gem" names a sound.
     */
    std::vector<std::string> objects;
};

// Compares axis by axis, so a failure names the coordinate that is off. inline is needed because
// several test files include this header.
inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/** Places of the level template (assets/prefabs/level/rig.json) that test levels refer to. */
inline constexpr const char* kRig = "Rig";
inline constexpr const char* kCoinLabel = "HUD/TopBar/Coins/Value";

/** One prefab instance of a scene file: {"prefab": ..., "name": ..., "position": ...}. */
inline std::string Instance(const std::string& prefab, const std::string& name, Vec3 p,
                            const std::string& more = "") {
    std::ostringstream out;
    out << R"({"prefab": ")" << prefab << R"(", "name": ")" << name << R"(", "position": [)" << p.x
        << ", " << p.y << ", " << p.z << "]" << (more.empty() ? "" : ", " + more) << "}";
    return out.str();
}

class LevelFixture : public ::testing::Test {
  protected:
    static constexpr float kStep = rb::Time::kPhysicsStep;
    /** Where the template's start point and balls stand: resting on the floor. */
    static inline const Vec3 kStart{0, 0.25f, 0};
    /** The template's balls stand 0.3 above its origin, a little above its tiles. */
    static inline const Vec3 kRigAt = kStart - Vec3(0, 0.3f, 0);
    static inline const Vec3 kHazard{4, 0.5f, 0};
    /** Inside the finish's goal (the prefab's triggers stand on its position). */
    static inline const Vec3 kFinish{-4, 0.5f, 0};

    LevelFixture() : world(rb::MakeMemoryPrefStore()) {
        rb::RegisterEngineComponents();
        RegisterGameComponents();
        rb::Registry::Global().Register<ActivityProbe>("ActivityProbe");
        logSink = rb::Log::AddSink([this](std::string_view line) { log.emplace_back(line); });
        rb::Log::SetEcho(false);
        ActivityProbe::journal = &journal;

        auto inputModule = std::make_unique<rb::InputModule>(false);
        input = inputModule.get();
        world.AddModule(std::move(inputModule));
        world.AddModule(std::make_unique<rb::PhysicsWorld>());
        world.AddModule(std::make_unique<rb::AnimModule>());
        auto backend = std::make_unique<rb::NullAudioBackend>();
        audio = backend.get();
        world.AddModule(std::make_unique<rb::AudioModule>(
            std::move(backend), std::string(ROLLBALL_SOURCE_DIR) + "/assets/sounds"));
        auto adService = std::make_unique<rb::ScriptedAdService>();
        ads = adService.get();
        world.AddModule(std::move(adService));
        auto sceneManager = std::make_unique<rb::SceneManager>(world);
        scenes = sceneManager.get();
        scenes->SetWaitForWorkers(true);
        world.AddModule(std::move(sceneManager));
        fadePanel = gametest::MakeStartUpObjects(world).fadePanel;
    }

    ~LevelFixture() override {
        rb::Log::RemoveSink(logSink);
        rb::Log::SetEcho(true);
        // The journal is declared after the world and is destroyed before it. A ball disabled
        // while the world is torn down would otherwise write into a dead vector.
        ActivityProbe::journal = nullptr;
    }

    rb::PrefStore& Prefs() { return world.Prefs(); }

    /** Loads an empty catalogue scene at once, then builds the level into it and starts it. */
    Level StartLevel(int buildIndex = 3, const LevelPlan& plan = {}) {
        // An empty string means success. EXPECT is used because ASSERT returns from the function
        // without a value, which does not compile where a Level is returned.
        EXPECT_EQ(scenes->LoadSceneNow(buildIndex), "");
        Level level = BuildLevel(plan);
        world.Frame(kStep);  // OnStart of everything, the first physics step
        return level;
    }

    /**
     * Reads and builds the test level with the scene loader, lets the plan author what the
     * template leaves open, then brings it alive.
     */
    Level BuildLevel(const LevelPlan& plan) {
        std::string path = assets.WriteFile("test_level.json", LevelScene(plan));
        rb::SceneDescription desc = rb::SceneParser(rb::AssetRoot()).ParseSceneFile(path, "test");
        std::vector<const rb::ObjectDesc*> roots;
        for (const auto& root : desc.roots) roots.push_back(&root);
        std::vector<SceneObject*> built;
        EXPECT_EQ(rb::SceneBuilder(world, "scene test").Build(roots, built), "");
        Level l = Collect(built);
        ExpectNear(l.startPoint->Position(), kStart);
        Author(l, plan);
        world.Adopt(built);
        return l;
    }

    /** The test level: the template, a floor, a hazard, the finish, checkpoints and coins. */
    static std::string LevelScene(const LevelPlan& plan) {
        std::ostringstream f;
        f << R"({"objects": [)" << Instance("level/rig", kRig, kRigAt) << ",\n"
          << Instance("level/tile", "Floor", {0, -0.5f, 0}, R"("scale": [40, 1, 40])") << ",\n"
          << Instance("level/red_area", "RedArea", kHazard) << ",\n"
          << Instance("level/finish", "Finish", kFinish - Vec3(0, 0.5f, 0)) << ",\n"
          << Instance("level/checkpoint_manager", "CheckPoints", {0, 0, 0},
                      R"("children": [)" + CheckPoints(plan.checkPoints) + "]")
          << ",\n"
          << R"({"name": "CoinGroup", "children": [)" << Coins(plan.coins) << "]}";
        for (const std::string& entry : plan.objects) f << ",\n" << entry;
        f << "]}";
        return f.str();
    }

    static std::string CheckPointName(size_t number) {
        return "CheckPoint" + std::to_string(number);
    }

    /**
     * Checkpoint n sits in "CheckPoint<n>" (the manager is found on the nearest ancestor) and
     * its effect beside it, "CheckPoint<n>Fx".
     */
    static std::string CheckPoints(const std::vector<Vec3>& places) {
        std::string out;
        for (size_t i = 0; i < places.size(); ++i) {
            std::string name = CheckPointName(i + 1);
            std::string set = R"("set": {"CheckPoint.checkPointSound": "Rig/Sounds/Checkpoint",)"
                              R"( "CheckPoint.checkPointFx": "CheckPoints/)" +
                              name + R"(Fx"})";
            out += (i ? ", " : "") + std::string(R"({"name": ")") + name + R"(", "children": [)" +
                   Instance("level/checkpoint", name, places[i], set) + "]}, " +
                   Instance("level/checkpoint_reached", name + "Fx", places[i]);
        }
        return out;
    }

    static std::string Coins(const std::vector<Vec3>& places) {
        std::string set = R"("set": {"CoinsCollisions.coinsSounds": "Rig/Sounds/Coin",)"
                          R"( "CoinsCollisions.coins": "Rig/)" +
                          std::string(kCoinLabel) + R"("})";
        std::string out;
        for (size_t i = 0; i < places.size(); ++i)
            out += (i ? ", " : "") +
                   Instance("level/coin", "Coin" + std::to_string(i + 1), places[i], set);
        return out;
    }

    /** The level's parts, found the way its components reach them. */
    static Level Collect(const std::vector<SceneObject*>& built) {
        Level l;
        auto root = [&](const std::string& name) {
            for (auto* obj : built)
                if (obj->Name() == name) return obj;
            ADD_FAILURE() << "no " << name << " in the test level";
            return built.front();
        };
        SceneObject* rig = root(kRig);
        l.controller = rig->GetComponentInChildren<GameController>(true);
        GameController& gc = *l.controller;
        l.rightCo = gc.rightCo.Get();
        l.leftCo = gc.LeftCo.Get();
        l.rightStick = l.rightCo->GetComponentInChildren<rb::Joystick>(true);
        l.leftStick = l.leftCo->GetComponentInChildren<rb::Joystick>(true);
        l.pausePanel = gc.pausePanel.Get();
        l.losePanel = gc.losePanel.Get();
        l.lifeText = gc.lifeText.Get();
        l.videoText = gc.videoCounter.Get();
        l.coinLabel = rig->FindChild(kCoinLabel)->GetComponent<rb::Text>();
        l.startPoint = gc.startPoint.Get();
        for (auto& ball : gc.players) l.balls.push_back(ball.Get());
        for (auto& vfx : gc.vfxs) l.vfxs.push_back(vfx.Get());
        l.checkPoints = root("CheckPoints");
        for (size_t i = 1; auto* cp = l.checkPoints->FindChild(CheckPointName(i)); ++i) {
            l.checkPointList.push_back(cp->FindChild(CheckPointName(i)));
            l.checkPointFx.push_back(l.checkPoints->FindChild(CheckPointName(i) + "Fx"));
        }
        l.redArea = root("RedArea");
        l.finish = &root("Finish")->GetComponentInChildren<MoveToNextLevel>(true)->Object();
        for (auto* coin : root("CoinGroup")->Children()) l.coins.push_back(coin);
        l.camera = &rig->GetComponentInChildren<CameraFollow>(true)->Object();
        l.dieFollower = &rig->GetComponentInChildren<DieFollowPlayer>(true)->Object();
        l.dieEffect = l.balls[0]->GetComponent<PlayerCollisions>()->dieEffect.Get();
        return l;
    }

    /** What the plan authors: activity of balls, trails and the pause panel, a probe per ball. */
    static void Author(const Level& l, const LevelPlan& plan) {
        for (auto* ball : l.balls) {
            ball->AddComponent<ActivityProbe>();
            if (plan.allBallsActive) ball->SetActive(true);
        }
        for (size_t i = 0; i < l.vfxs.size(); ++i) l.vfxs[i]->SetActive(plan.vfxAuthored[i]);
        l.pausePanel->SetActive(plan.pausePanelAuthored);
        l.controller->gameIsPaused = plan.gameIsPaused;
        l.coinLabel->text = "authored";
        // Tests drive the joysticks themselves, never the keyboard of the machine.
        l.rightStick->useDevices = false;
        l.leftStick->useDevices = false;
    }

    // Only stages the trigger: the caller adopts it or passes a parent that gets adopted. size is
    // the full edge length, so 1 at x 4 covers 3.5 to 4.5.
    SceneObject& Trigger(const std::string& name, Vec3 position, Vec3 size,
                         SceneObject* parent = nullptr) {
        SceneObject& obj = world.CreateStaged(name, parent);
        obj.SetPosition(position);
        auto& box = obj.AddComponent<rb::BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        return obj;
    }

    /** A plain dynamic box without the "Player" tag (a projectile, an enemy). */
    SceneObject& Stranger(Vec3 position) {
        SceneObject& obj = world.CreateStaged("Stranger");
        obj.SetPosition(position);
        obj.AddComponent<rb::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
        // Without gravity it stays at the height where a test puts it instead of dropping to the
        // floor.
        obj.AddComponent<rb::PhysicsBody>().useGravity = false;
        // Adopted at once, so it can be added to a level that is already running.
        world.Adopt({&obj});
        return obj;
    }

    /** Runs frames of one physics step each for about seconds of real time. */
    void Seconds(double seconds) {
        // Rounds to the nearest whole step, so the time run may be off by up to half a step; tests
        // should not check exactly at a deadline. While the game is paused the frames still run
        // but game time stands still.
        int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) world.Frame(kStep);
    }

    /** Moves obj into a trigger at the next step and runs that step. */
    void TeleportAndStep(SceneObject& obj, Vec3 position) {
        // The move has to come before the frame, because the trigger entry is found in the step
        // that this frame runs.
        rb::Teleport(obj, position);
        world.Frame(kStep);
    }

    /** Kills the ball in use in the hazard zone (one frame). */
    void Die(SceneObject& ball) { TeleportAndStep(ball, kHazard); }

    int Plays(const std::string& clip) const {
        // Covers everything played since the fixture was made, including earlier levels of the
        // same test.
        const auto& plays = audio->Plays();
        return static_cast<int>(std::count_if(plays.begin(), plays.end(),
                                              [&](const auto& p) { return p.clip == clip; }));
    }

    int ActiveBalls(const Level& l) const {
        // Looks at each ball's own flag and ignores whether a parent is inactive.
        return static_cast<int>(std::count_if(l.balls.begin(), l.balls.end(),
                                              [](SceneObject* b) { return b->SelfActive(); }));
    }

    bool Logged(const std::string& line) const {
        // Matches the whole line, not a part of it.
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    // Declared before world on purpose: members are built in order and destroyed in reverse, so
    // the directory exists before the world does and is removed after it.
    TempAssets assets;
    rb::World world;
    rb::InputModule* input = nullptr;
    rb::NullAudioBackend* audio = nullptr;
    rb::ScriptedAdService* ads = nullptr;
    rb::SceneManager* scenes = nullptr;
    SceneObject* fadePanel = nullptr;
    std::vector<std::string> log;
    std::vector<std::string> journal;
    int logSink = 0;
};

}  // namespace leveltest
