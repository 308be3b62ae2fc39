#pragma once
// The start-up scene's persistent components as every screen expects them, for game tests.
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "game/ads/AdsManager.h"
#include "game/core/LevelLoader.h"
#include "game/core/SceneFaderAnimation.h"

namespace gametest {

/** The panels the persistent components show while a scene changes. */
struct StartUpObjects {
    rb::SceneObject* loadingScreen = nullptr;
    rb::SceneObject* fadePanel = nullptr;
};

/** The loader (hidden loading screen with its bar), the fader (hidden panel) and the ads manager.
 */
inline StartUpObjects MakeStartUpObjects(rb::World& world) {
    StartUpObjects made;
    rb::SceneObject& root = world.CreateStaged("Persistent");
    made.loadingScreen = &world.CreateStaged("LoadingScreen", &root);
    made.loadingScreen->SetActive(false);
    auto& loader = root.AddComponent<LevelLoader>();
    loader.loadingScreen.Reset(made.loadingScreen);
    loader.slider.Reset(&made.loadingScreen->AddComponent<rb::Slider>());
    made.fadePanel = &world.CreateStaged("FadePanel", &root);
    made.fadePanel->SetActive(false);
    auto& fader = root.AddComponent<SceneFaderAnimation>();
    fader.fadePanel.Reset(made.fadePanel);
    fader.fadeAnim.Reset(&root.AddComponent<rb::Animator>());
    root.AddComponent<AdsManager>();
    world.Adopt({&root});
    return made;
}

}  // namespace gametest
