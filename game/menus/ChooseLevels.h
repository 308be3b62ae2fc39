#pragma once
#include <vector>

#include "engine/core/Component.h"

/** The level selection: 47 level buttons, lock markers over the levels not yet unlocked. */
class ChooseLevels : public rb::Component {
  public:
    std::vector<rb::Ref<rb::SceneObject>> lockLevels;

    void Reflect(rb::Reflector& r) override;
    void OnCreate() override;
    void OnStart() override;
    void BackToMenu();
    /** Level n's button: build index n + 2 through the level loader ("LevelOne", "Level2" …
     * "Level47"). */
    void LoadLevelNumber(int level);
};
