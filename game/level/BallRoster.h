#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/SceneObject.h"

namespace rb {
class PrefStore;
}

namespace level {

/** A level's ball array: its 20 balls in ball order (element 0 is ball 1). */
using Balls = std::vector<rb::Ref<rb::SceneObject>>;

/**
 * The level's roster of balls and the ball in use. Each component that acts on the ball in use
 * keeps its ball array and its `player_index` as its own fields, reads the index once when created
 * (StoredIndex) and looks at them through a roster when it acts. An index outside the roster
 * names no ball: the caller then skips its step.
 */
class BallRoster {
  public:
    /** Balls of a level; elements past the 20th are never touched. */
    static constexpr int32_t kBalls = 20;

    /** The ball in use as saved: "PLAYER_INDEX", default 0. */
    static int32_t StoredIndex(const rb::PrefStore& prefs);

    /** A view over a component's fields; keep it no longer than the step that uses it. */
    BallRoster(const Balls& balls, int32_t index) : balls_(balls), index_(index) {}

    int32_t Index() const { return index_; }
    /** True when the index names a ball (0 to 19), whether or not the array holds it. */
    bool NamesBall() const { return index_ >= 0 && index_ < kBalls; }
    /** The ball in use, or nullptr when the index names none, the array is short or it is gone. */
    rb::SceneObject* Active() const;
    /** The ball in use while it lives (PlayerCollisions::isDie false), else nullptr. */
    rb::SceneObject* Living() const;
    /**
     * Activates the ball in use and deactivates the others, in ball order; an index that names
     * no ball changes nothing, so every ball keeps its authored state.
     */
    void ActivateOnlyActive() const;

  private:
    const Balls& balls_;
    int32_t index_;
};

}  // namespace level
