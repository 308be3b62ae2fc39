#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimState.h"
#include "engine/core/Component.h"

namespace rb {

/**
 * A small state machine of keyed property tracks (a panel's fade, a recoil, a pop). The anim
 * module advances every enabled animator after the frame's routines with the scaled frame time,
 * so animators stand still while the time scale is 0 (unless unscaledTime is set).
 */
class Animator : public Component {
  public:
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    /** Played when the animator is first enabled with no state running. */
    std::string defaultState;
    float speed = 1;
    /** Runs on real time: for menus that ease while the game is paused. */
    bool unscaledTime = false;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    /** Enters a state from its start and applies its first pose at once; an unknown name logs. */
    void Play(std::string_view state);
    /**
     * Raises a trigger. At the next advance, a transition from the current state (or from "*")
     * on it is taken and the trigger is used up; a trigger no transition takes stays raised
     * until one does or ResetTrigger clears it.
     */
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);

    /** The running state's name, empty before any. */
    const std::string& CurrentState() const;
    /** Seconds into the running state (within one cycle for a loop). */
    float StateTime() const { return time_; }
    /** StateTime over the state's length, 0..1. */
    float NormalizedTime() const;
    /** A state that does not loop has reached its length. */
    bool IsFinished() const;

    /** Moves time on by dt seconds: triggers, then time, the end of the state, and the pose. */
    void Advance(float dt);

  private:
    struct Binding {
        Ref<SceneObject> object;
        Ref<Component> component;  // empty for transform tracks
        float* field = nullptr;
        int dims = 0;
        int transformProperty = -1;
    };
    int FindState(std::string_view name) const;
    void Enter(int index);
    void Bind();
    bool BindTrack(const AnimTrack& track, Binding& out) const;
    void ApplyPose();
    void Write(const AnimTrack& track, const Binding& b, const Vec4& value) const;
    bool TakeTransition();

    int current_ = -1;
    float time_ = 0;
    std::vector<std::string> triggers_;
    std::vector<Binding> bindings_;
};

}  // namespace rb
