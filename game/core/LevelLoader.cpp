/*
 * Loads a scene in a routine that shows the loading screen, moves the slider once a frame until
 * the load is done, then hides the screen.
 */
#include "game/core/LevelLoader.h"

#include <algorithm>

#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/core/Singleton.h"

void LevelLoader::Reflect(rb::Reflector& r) {
    r.Static("Instance", Instance);
    r.Field("loadingScreen", loadingScreen);
    r.Field("slider", slider);
}

void LevelLoader::OnCreate() {
    ApplySingletonRule(*this, Instance);
}

void LevelLoader::LoadLevel(int sceneIndex) {
    StartRoutine(LoadAsynchronously(sceneIndex));
}

float LevelLoader::BarValue(float progress) {
    // A progress of 0.45 shows as 0.5, and 0.9 already fills the bar.
    return std::clamp(progress / 0.9f, 0.0f, 1.0f);
}

rb::Routine LevelLoader::LoadAsynchronously(int sceneIndex) {
    auto load = GetWorld().Get<rb::SceneManager>()->LoadSceneAsync(sceneIndex);
    loadingScreen->SetActive(true);
    while (!load->IsDone()) {
        slider->SetValue(BarValue(load->Progress()));
        // Handing control back each frame lets the game keep running while the load goes on.
        co_await rb::NextFrame{};
    }
    loadingScreen->SetActive(false);
}
