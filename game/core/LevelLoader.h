#pragma once
#include "engine/core/Component.h"

namespace rb {
class Slider;
}

/** Persistent: loads scenes by build index behind a loading screen with a progress bar. */
class LevelLoader : public rb::Component {
  public:
    static inline rb::Ref<LevelLoader> Instance;
    rb::Ref<rb::SceneObject> loadingScreen;
    rb::Ref<rb::Slider> slider;

    void Reflect(rb::Reflector& r) override;
    void OnCreate() override;
    /** Starts the loading routine and returns at once. */
    void LoadLevel(int sceneIndex);

    /** The bar's value for a load progress: progress / 0.9, clamped to 0..1. */
    static float BarValue(float progress);

  private:
    rb::Routine LoadAsynchronously(int sceneIndex);
};
