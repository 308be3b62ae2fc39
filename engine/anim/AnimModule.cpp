/*
 * Holds pointers to the enabled animators and advances them once per late frame, choosing real or
 * scaled time for each. Remove leaves a null slot behind, which Count skips and LateFrame clears
 * away once its loop is done.
 */
#include "engine/anim/AnimModule.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"

namespace rb {

void AnimModule::Add(Animator& animator) {
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end())
        animators_.push_back(&animator);
}

void AnimModule::Remove(Animator& animator) {
    // Leaves a hole so that an animator removed during the loop does not shift the others.
    auto it = std::find(animators_.begin(), animators_.end(), &animator);
    if (it == animators_.end()) return;
    *it = nullptr;
    holes_ = true;
}

size_t AnimModule::Count() const {
    return static_cast<size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a; }));
}

void AnimModule::LateFrame(World& world) {
    const Time& time = world.GetTime();
    // The index and the freshly read size let an animator join during the loop: the vector may
    // reallocate, and the newcomer is advanced in the same pass.
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (a) a->Advance(a->unscaledTime ? time.unscaledDelta : time.delta);
    }
    if (holes_) {
        std::erase(animators_, nullptr);
        holes_ = false;
    }
}

}  // namespace rb
