/*
 * Sets up a world that plays the game without picture or sound, by giving it a null renderer and a
 * null audio backend. Construction registers the component types, adds the modules, loads scene 0
 * and runs five frames to get past it. A failed load leaves its message in error and skips those
 * frames, so callers check error before they load a level through scenes or step world.
 */
#pragma once
// A world with the modules of the headless game, past its start-up scene, for the benchmarks
// that play levels.
#include <memory>
#include <string>

#include "engine/ads/ScriptedAdService.h"
#include "engine/anim/AnimModule.h"
#include "engine/app/EngineRegistration.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiModule.h"
#include "game/RegisterGame.h"

namespace bench {

inline constexpr double kFrame = 1.0 / 60;  // the headless frame

class HeadlessGame {
  public:
    HeadlessGame() {
        // Component types go into a process-wide registry, while each benchmark builds its own
        // game, so a static flag limits registration to the first one.
        static bool registered = false;
        if (!registered) {
            rb::RegisterEngineComponents();
            RegisterGameComponents();
            registered = true;
        }
        rb::Log::SetEcho(false);
        world.AddModule(std::make_unique<rb::InputModule>());
        world.AddModule(std::make_unique<rb::PhysicsWorld>());
        world.AddModule(std::make_unique<rb::NavWorld>());
        world.AddModule(std::make_unique<rb::AnimModule>());
        world.AddModule(
            std::make_unique<rb::AudioModule>(std::make_unique<rb::NullAudioBackend>()));
        world.AddModule(std::make_unique<rb::ScriptedAdService>());
        world.AddModule(std::make_unique<rb::RecordingPlatform>());
        world.AddModule(std::make_unique<rb::UiModule>());
        world.AddModule(rb::Renderer::CreateNull());
        world.AddModule(std::make_unique<rb::SceneManager>(world));
        scenes = world.Get<rb::SceneManager>();
        scenes->SetWaitForWorkers(true);
        rb::NavWorld* nav = world.Get<rb::NavWorld>();
        // Added before scene 0 is loaded, so that load builds a navmesh too. The lambda keeps
        // this, so the object must stay where it was built.
        scenes->AddSceneLoadedListener([nav, this] { nav->Build(world); });
        error = scenes->LoadSceneNow(0);
        // The persistent components start, and the start-up scene hands over to the menu.
        for (int i = 0; i < 5 && error.empty(); ++i) world.Frame(kFrame);
    }
    ~HeadlessGame() { rb::Log::SetEcho(true); }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    rb::World world;
    // Borrowed: world owns the module.
    rb::SceneManager* scenes = nullptr;
    std::string error;
};

}  // namespace bench
