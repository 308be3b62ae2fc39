#pragma once
// A level built in code on a world with the modules a level scene needs (input, physics,
// animators, null audio, scripted ads, scenes over a small catalogue of empty scenes), the
// persistent loader, fader and ads manager, and a recording of the debug log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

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
#include "engine/scene/SceneManager.h"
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
    static inline std::vector<std::string>* journal = nullptr;
    void OnEnable() override {
        if (journal) journal->push_back("on " + Object().Name());
    }
    void OnDisable() override {
        // Delayed calls waiting when the ball goes: tells whether LevelOver came first.
        pendingAtDisable = static_cast<int>(GetWorld().PendingCallCount());
        if (journal) journal->push_back("off " + Object().Name());
    }
    int pendingAtDisable = -1;
};

/** A catalogue of empty scenes under a temporary asset root: 3, 4, 5, 49, 50 and "MainMenu". */
class TempAssets {
  public:
    TempAssets() {
        root_ = std::filesystem::temp_directory_path() /
                ("rollball-level-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(root_ / "scenes");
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

    ~TempAssets() {
        rb::SetAssetRoot("");
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

  private:
    static inline int counter_ = 0;
    std::filesystem::path root_;
};

/** The objects of a built level. */
struct Level {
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
    std::vector<SceneObject*> checkPointList;
    std::vector<SceneObject*> checkPointFx;
    SceneObject* redArea = nullptr;
    SceneObject* finish = nullptr;
    std::vector<SceneObject*> coins;
    SceneObject* camera = nullptr;
    SceneObject* dieFollower = nullptr;
    rb::ParticleEffect* dieEffect = nullptr;
};

/** What the level is built with; the defaults are a plain level. */
struct LevelPlan {
    std::vector<bool> vfxAuthored{false, false, false, false};
    std::vector<Vec3> checkPoints;
    std::vector<Vec3> coins;
    bool gameIsPaused = false;
    bool pausePanelAuthored = true;
};

class LevelFixture : public ::testing::Test {
  protected:
    static constexpr float kStep = rb::Time::kPhysicsStep;
    static inline const Vec3 kStart{0, 0.25f, 0};
    static inline const Vec3 kHazard{4, 0.5f, 0};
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
        MakePersistentObjects();
    }

    ~LevelFixture() override {
        rb::Log::RemoveSink(logSink);
        rb::Log::SetEcho(true);
        ActivityProbe::journal = nullptr;
    }

    static void ResetProcessValues() {
        GameController::lifeCounter = 4;
        GameController::s.clear();
        PlayerCollisions::isDie = false;
        CoinsCollisions::tCoin = 0;
        CoinsCollisions::vCoin = 0;
    }

    rb::PrefStore& Prefs() { return world.Prefs(); }

    /** The start-up scene's persistent components, as every level expects them. */
    void MakePersistentObjects() {
        SceneObject& root = world.CreateStaged("Persistent");
        SceneObject& loading = world.CreateStaged("LoadingScreen", &root);
        loading.SetActive(false);
        auto& loader = root.AddComponent<LevelLoader>();
        loader.loadingScreen.Reset(&loading);
        loader.slider.Reset(&loading.AddComponent<rb::Slider>());
        SceneObject& fade = world.CreateStaged("FadePanel", &root);
        fade.SetActive(false);
        auto& fader = root.AddComponent<SceneFaderAnimation>();
        fader.fadePanel.Reset(&fade);
        fader.fadeAnim.Reset(&root.AddComponent<rb::Animator>());
        root.AddComponent<AdsManager>();
        world.Adopt({&root});
        fadePanel = &fade;
    }

    /** Loads an empty catalogue scene at once, then builds the level into it and starts it. */
    Level StartLevel(int buildIndex = 3, const LevelPlan& plan = {}) {
        EXPECT_EQ(scenes->LoadSceneNow(buildIndex), "");
        Level level = BuildLevel(plan);
        world.Frame(kStep);  // OnStart of everything, the first physics step
        return level;
    }

    Level BuildLevel(const LevelPlan& plan) {
        Level l;
        std::vector<SceneObject*> roots;
        auto root = [&](const std::string& name) -> SceneObject& {
            SceneObject& obj = world.CreateStaged(name);
            roots.push_back(&obj);
            return obj;
        };

        SceneObject& floor = root("Floor");
        floor.SetPosition({0, -0.5f, 0});
        floor.AddComponent<rb::BoxCollider>().size = {40, 1, 40};

        // Balls first, as a level scene has them: their components are created, then the
        // controller leaves only the one in use active.
        // The burst lives outside the balls: a ball's own children go dark with it.
        auto& dieEffect = root("DieEffect").AddComponent<rb::ParticleEffect>();
        dieEffect.playOnEnable = false;
        l.dieEffect = &dieEffect;
        SceneObject& ballGroup = root("Balls");
        for (int i = 0; i < 20; ++i) {
            SceneObject& ball = world.CreateStaged("Ball" + std::to_string(i + 1), &ballGroup);
            ball.SetTag("Player");
            ball.SetPosition(kStart);
            ball.AddComponent<rb::SphereCollider>().radius = 0.25f;
            auto& body = ball.AddComponent<rb::PhysicsBody>();
            auto& collisions = ball.AddComponent<PlayerCollisions>();
            collisions.rb.Reset(&body);
            collisions.dieSound.Reset(&Sound(ball, "death"));
            collisions.winSounds.Reset(&Sound(ball, "win"));
            collisions.dieEffect.Reset(&dieEffect);
            ball.AddComponent<MobileMovement>().rb.Reset(&body);
            ball.AddComponent<ActivityProbe>();
            l.balls.push_back(&ball);
        }

        SceneObject& trails = root("Trails");
        for (int i = 0; i < 4; ++i) {
            SceneObject& vfx = world.CreateStaged("Trail" + std::to_string(i + 1), &trails);
            vfx.SetActive(plan.vfxAuthored[static_cast<size_t>(i)]);
            l.vfxs.push_back(&vfx);
        }

        SceneObject& controls = root("Controls");
        auto group = [&](const std::string& name, rb::Joystick*& stick) -> SceneObject& {
            SceneObject& obj = world.CreateStaged(name, &controls);
            stick = &world.CreateStaged(name + "Joystick", &obj).AddComponent<rb::Joystick>();
            stick->useDevices = false;
            return obj;
        };
        // The left group comes first in the scene, so a search that ignored activity would take it.
        l.leftCo = &group("LeftControls", l.leftStick);
        l.rightCo = &group("RightControls", l.rightStick);

        SceneObject& hud = root("HUD");
        l.pausePanel = &world.CreateStaged("PausePanel", &hud);
        l.pausePanel->SetActive(plan.pausePanelAuthored);
        l.losePanel = &world.CreateStaged("LosePanel", &hud);
        l.losePanel->SetActive(false);
        l.lifeText = &world.CreateStaged("Lives", &hud).AddComponent<rb::Text>();
        l.videoText = &world.CreateStaged("VideoCounter", &hud).AddComponent<rb::Text>();
        l.coinLabel = &world.CreateStaged("Coins", &hud).AddComponent<rb::Text>();
        l.coinLabel->text = "authored";

        l.startPoint = &root("StartPoint");
        l.startPoint->SetPosition(kStart);

        l.checkPoints = &root("CheckPoints");
        l.checkPoints->AddComponent<CheckPointManager>();
        for (size_t i = 0; i < plan.checkPoints.size(); ++i) {
            std::string name = "CheckPoint" + std::to_string(i + 1);
            // Nested one level down: the manager is found on the nearest ancestor.
            SceneObject& holder = world.CreateStaged(name + "Holder", l.checkPoints);
            SceneObject& cp = Trigger(name, plan.checkPoints[i], {1, 1, 1}, &holder);
            auto& checkPoint = cp.AddComponent<CheckPoint>();
            checkPoint.checkPointSound.Reset(&Sound(cp, "checkpoint"));
            SceneObject& fx = world.CreateStaged(name + "Fx", l.checkPoints);
            fx.SetActive(false);
            checkPoint.checkPointFx.Reset(&fx);
            l.checkPointList.push_back(&cp);
            l.checkPointFx.push_back(&fx);
        }

        l.redArea = &Trigger("RedArea", kHazard, {1, 1, 1});
        roots.push_back(l.redArea);
        l.redArea->SetTag("RedArea");

        l.finish = &Trigger("Finish", kFinish, {1, 1, 1});
        roots.push_back(l.finish);
        l.finish->SetTag("WinArea");
        l.finish->AddComponent<MoveToNextLevel>();

        SceneObject& coinGroup = root("CoinGroup");
        for (size_t i = 0; i < plan.coins.size(); ++i) {
            SceneObject& coin = Trigger("Coin" + std::to_string(i + 1), plan.coins[i],
                                        {0.4f, 0.4f, 0.4f}, &coinGroup);
            auto& c = coin.AddComponent<CoinsCollisions>();
            c.coinsSounds.Reset(&Sound(coin, "coin"));
            c.coins.Reset(l.coinLabel);
            l.coins.push_back(&coin);
        }

        l.camera = &root("Camera");
        l.camera->AddComponent<CameraFollow>().player = Refs(l.balls);
        l.dieFollower = &root("DieFollower");
        l.dieFollower->AddComponent<DieFollowPlayer>().player = Refs(l.balls);

        SceneObject& game = root("GameController");
        auto& gc = game.AddComponent<GameController>();
        gc.rightCo.Reset(l.rightCo);
        gc.LeftCo.Reset(l.leftCo);
        gc.gameIsPaused = plan.gameIsPaused;
        gc.pausePanel.Reset(l.pausePanel);
        gc.videoCounter.Reset(l.videoText);
        gc.gameOverSound.Reset(&Sound(game, "gameover"));
        gc.startPoint.Reset(l.startPoint);
        gc.players = Refs(l.balls);
        gc.vfxs = Refs(l.vfxs);
        gc.losePanel.Reset(l.losePanel);
        gc.lifeText.Reset(l.lifeText);
        l.controller = &gc;

        world.Adopt(roots);
        return l;
    }

    SceneObject& Trigger(const std::string& name, Vec3 position, Vec3 size,
                         SceneObject* parent = nullptr) {
        SceneObject& obj = world.CreateStaged(name, parent);
        obj.SetPosition(position);
        auto& box = obj.AddComponent<rb::BoxCollider>();
        box.size = size;
        box.isTrigger = true;
        return obj;
    }

    rb::AudioSource& Sound(SceneObject& owner, const std::string& clip) {
        SceneObject& obj = world.CreateStaged(clip + "Sound", &owner);
        auto& source = obj.AddComponent<rb::AudioSource>();
        source.clip = clip;
        return source;
    }

    static std::vector<Ref<SceneObject>> Refs(const std::vector<SceneObject*>& objects) {
        std::vector<Ref<SceneObject>> refs;
        for (auto* obj : objects) refs.emplace_back(obj);
        return refs;
    }

    /** A plain dynamic box without the "Player" tag (a projectile, an enemy). */
    SceneObject& Stranger(Vec3 position) {
        SceneObject& obj = world.CreateStaged("Stranger");
        obj.SetPosition(position);
        obj.AddComponent<rb::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
        obj.AddComponent<rb::PhysicsBody>().useGravity = false;
        world.Adopt({&obj});
        return obj;
    }

    /** Runs frames of one physics step each for about seconds of real time. */
    void Seconds(double seconds) {
        int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) world.Frame(kStep);
    }

    /** Moves obj into a trigger at the next step and runs that step. */
    void TeleportAndStep(SceneObject& obj, Vec3 position) {
        rb::Teleport(obj, position);
        world.Frame(kStep);
    }

    /** Kills the ball in use in the hazard zone (one frame). */
    void Die(SceneObject& ball) { TeleportAndStep(ball, kHazard); }

    int Plays(const std::string& clip) const {
        const auto& plays = audio->Plays();
        return static_cast<int>(std::count_if(plays.begin(), plays.end(),
                                              [&](const auto& p) { return p.clip == clip; }));
    }

    int ActiveBalls(const Level& l) const {
        return static_cast<int>(std::count_if(l.balls.begin(), l.balls.end(),
                                              [](SceneObject* b) { return b->SelfActive(); }));
    }

    bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }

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

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace leveltest
