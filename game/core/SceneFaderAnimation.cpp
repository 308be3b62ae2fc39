/*
 * Runs scene changes as routines spread over frames: the panel goes on, "FadeIn" plays, and after
 * the load and "FadeOut" the panel goes off. OnCreate keeps the first copy across loads, so its
 * routine can outlast the old scene.
 */
#include "game/core/SceneFaderAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneManager.h"
#include "game/core/LevelLoader.h"
#include "game/core/Singleton.h"

void SceneFaderAnimation::Reflect(rb::Reflector& r) {
    r.Static("Instance", Instance);
    r.Field("fadePanel", fadePanel);
    r.Field("fadeAnim", fadeAnim);
}

void SceneFaderAnimation::OnCreate() {
    ApplySingletonRule(*this, Instance);
}

void SceneFaderAnimation::LoadLevel(const std::string& level) {
    StartRoutine(FadeInOut(level));
}

void SceneFaderAnimation::LoadLevelIndex(int index) {
    StartRoutine(FadeInOutIndex(index));
}

// The name is taken by value because it is still needed a second later, when the caller's string
// may be gone.
rb::Routine SceneFaderAnimation::FadeInOut(std::string level) {
    fadePanel->SetActive(true);
    fadeAnim->Play("FadeIn");
    co_await rb::WaitSeconds{1.0f};
    GetWorld().Get<rb::SceneManager>()->LoadScene(level);
    fadeAnim->Play("FadeOut");
    co_await rb::WaitSeconds{1.0f};
    fadePanel->SetActive(false);
}

rb::Routine SceneFaderAnimation::FadeInOutIndex(int index) {
    fadePanel->SetActive(true);
    fadeAnim->Play("FadeIn");
    co_await rb::WaitSeconds{1.5f};
    fadeAnim->Play("FadeOut");
    // Without a loader the fade still finishes and the panel goes off.
    if (auto* loader = Persistent<LevelLoader>()) loader->LoadLevel(index);
    co_await rb::WaitSeconds{1.0f};
    fadePanel->SetActive(false);
}
