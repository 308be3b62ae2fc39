#pragma once
#include <string>

#include "engine/core/Component.h"

namespace rb {
class Animator;
}

/** Persistent: covers the screen with a fade panel, changes the scene and uncovers it again. */
class SceneFaderAnimation : public rb::Component {
  public:
    static inline rb::Ref<SceneFaderAnimation> Instance;
    rb::Ref<rb::SceneObject> fadePanel;
    rb::Ref<rb::Animator> fadeAnim;

    void Reflect(rb::Reflector& r) override;
    void OnCreate() override;
    /** Transition by name: the fader loads the scene itself. */
    void LoadLevel(const std::string& level);
    /** Transition by build index: the load goes through the level loader. */
    void LoadLevelIndex(int index);
    rb::Routine FadeInOut(std::string level);
    rb::Routine FadeInOutIndex(int index);
};
