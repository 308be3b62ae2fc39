#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Module.h"

namespace rb {

class Animator;

/** Advances the enabled animators in LateFrame, after routines and before drawing. */
class AnimModule : public Module {
  public:
    /** Animators join while enabled; they call these themselves. */
    void Add(Animator& animator);
    void Remove(Animator& animator);
    size_t Count() const;

    void LateFrame(World& world) override;

  private:
    std::vector<Animator*> animators_;
    bool holes_ = false;
};

}  // namespace rb
