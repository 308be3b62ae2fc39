/*
 * Plays one state at a time by sampling its tracks and writing the values straight into components
 * and transforms. Entering a state resets the clock, resolves the tracks to their targets and
 * writes the first pose. Each advance first follows pending triggers, then moves the clock,
 * handles the end of the state and writes the pose. The bindings belong to the current state alone
 * and must be rebuilt whenever it changes.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimModule.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace rb {

namespace {
enum TransformProperty { kLocalPosition, kLocalScale, kLocalEuler };

// Field types are compared by address, and the result is the number of floats to write. Zero marks
// a type that cannot be animated, which makes the binding fail.
int FieldDims(const FieldType* type) {
    if (type == FloatFieldType()) return 1;
    if (type == Vec2FieldType()) return 2;
    if (type == Vec3FieldType()) return 3;
    if (type == Vec4FieldType()) return 4;
    return 0;
}

Vec3 ReadTransform(const SceneObject& obj, int property) {
    switch (property) {
        case kLocalPosition:
            return obj.LocalPosition();
        case kLocalScale:
            return obj.LocalScale();
        default:
            return EulerFromQuat(obj.LocalRotation());
    }
}

void WriteTransform(SceneObject& obj, int property, const Vec3& v) {
    switch (property) {
        case kLocalPosition:
            obj.SetLocalPosition(v);
            break;
        case kLocalScale:
            obj.SetLocalScale(v);
            break;
        default:
            obj.SetLocalRotation(QuatFromEuler(v));
            break;
    }
}
}  // namespace

void Animator::Reflect(Reflector& r) {
    r.Field("states", states);
    r.Field("transitions", transitions);
    r.Field("defaultState", defaultState);
    r.Field("speed", speed);
    r.Field("unscaledTime", unscaledTime);
}

void Animator::OnEnable() {
    if (auto* module = GetWorld().Get<AnimModule>()) module->Add(*this);
    // The default state starts only if none has been entered yet, so disabling and enabling again
    // continues the current state where it stopped.
    if (current_ < 0 && !defaultState.empty()) Play(defaultState);
}

void Animator::OnDisable() {
    if (auto* module = GetWorld().Get<AnimModule>()) module->Remove(*this);
}

int Animator::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::Play(std::string_view state) {
    int index = FindState(state);
    // An unknown name is logged and the current state keeps playing.
    if (index < 0) {
        Log::Write("animator " + Object().Path() + ": no state " + std::string(state));
        return;
    }
    Enter(index);
}

void Animator::Enter(int index) {
    current_ = index;
    time_ = 0;
    // Binding comes first because the pose is written through the bindings. Writing it at once
    // puts the state's values at time 0 in place without waiting for the next advance.
    Bind();
    ApplyPose();
}

void Animator::SetTrigger(std::string_view trigger) {
    // A trigger is either pending or not: setting it twice before it is used causes one
    // transition, not two.
    for (auto& t : triggers_)
        if (t == trigger) return;
    triggers_.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    std::erase(triggers_, std::string(trigger));
}

const std::string& Animator::CurrentState() const {
    static const std::string kNone;
    return current_ >= 0 ? states[current_].name : kNone;
}

float Animator::NormalizedTime() const {
    if (current_ < 0) return 0;
    float length = states[current_].length;
    return length > 0 ? std::min(1.0f, time_ / length) : 1.0f;
}

bool Animator::IsFinished() const {
    return current_ >= 0 && !states[current_].loop && time_ >= states[current_].length;
}

bool Animator::TakeTransition() {
    const std::string& now = CurrentState();
    // Transitions are tried in their listed order, so the earlier one wins when several match. A
    // trigger that no transition from this state uses stays pending for a later state, until it is
    // taken or reset.
    for (auto& tr : transitions) {
        if (tr.from != "*" && tr.from != now) continue;
        auto it = std::find(triggers_.begin(), triggers_.end(), tr.trigger);
        if (it == triggers_.end()) continue;
        // The trigger is spent before the target is looked up, so a missing target is logged once
        // per trigger and not on every advance.
        triggers_.erase(it);
        int to = FindState(tr.to);
        if (to < 0) {
            Log::Write("animator " + Object().Path() + ": no state " + tr.to);
            continue;
        }
        Enter(to);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    // With Idle leading to Walk on "a" and Walk to Run on "b", setting both triggers reaches Run
    // in a single advance. The guard limits the hops per advance to the number of transitions.
    if (!triggers_.empty()) {
        // Each taken transition enters a new state, from which another trigger may lead on.
        for (size_t guard = 0; guard < transitions.size() && TakeTransition(); ++guard) {
        }
    }
    if (current_ < 0) return;
    const AnimState& state = states[current_];
    time_ += dt * speed;
    // A speed or time step that is not finite must not leave the clock undefined.
    if (!std::isfinite(time_)) time_ = std::isnan(time_) ? 0.0f : state.length;
    if (time_ >= state.length) {
        if (state.loop && state.length > 0) {
            // The remainder keeps the overshoot, so loops do not drift: with a length of 2, a
            // clock of 2.1 goes on at 0.1.
            time_ = std::fmod(time_, state.length);
        } else {
            time_ = state.length;
            // A state that names itself as next is not entered again; like one whose next is
            // unknown, it holds its last pose.
            if (!state.next.empty() && state.next != state.name) {
                int next = FindState(state.next);
                if (next >= 0) {
                    // The final pose is written first because the next state may not animate the
                    // same fields, which would otherwise stop just short of their end values.
                    ApplyPose();
                    Enter(next);
                    return;
                }
            }
        }
    }
    ApplyPose();
}

void Animator::Bind() {
    const AnimState& state = states[current_];
    // Binding i belongs to track i. Starting from empty bindings drops the targets of the previous
    // state, and a track that fails to bind is logged while the others still play.
    bindings_.assign(state.tracks.size(), Binding{});
    for (size_t i = 0; i < state.tracks.size(); ++i) {
        if (!BindTrack(state.tracks[i], bindings_[i]))
            Log::Write("animator " + Object().Path() + ", state " + state.name +
                       ": cannot animate " + state.tracks[i].component + "." +
                       state.tracks[i].field + " at \"" + state.tracks[i].path + "\"");
    }
}

bool Animator::BindTrack(const AnimTrack& track, Binding& out) const {
    SceneObject* obj = track.path.empty() ? &Object() : Object().FindChild(track.path);
    if (!obj) return false;
    out.object.Reset(obj);
    if (track.component == "Transform") {
        static const char* kProps[] = {"localPosition", "localScale", "localEuler"};
        for (int p = 0; p < 3; ++p)
            if (track.field == kProps[p]) {
                out.transformProperty = p;
                out.dims = 3;
                return true;
            }
        return false;
    }
    for (auto& c : obj->Components()) {
        // The first component of the named class decides: if its field does not fit, a second
        // component of that class is not tried.
        if (c->Class().name != track.component) continue;
        const FieldInfo* field = c->Class().FindField(track.field);
        if (!field || field->staticAddress) return false;
        out.dims = FieldDims(field->type);
        // Rejects a single channel that the field lacks, such as 3 on a Vec3, so that Write cannot
        // reach past the field. The value -1, for all channels, passes.
        if (out.dims == 0 || track.channel >= out.dims) return false;
        out.component.Reset(c.get());
        // This points into the component's own memory and is valid only while the component lives,
        // which is why its reference is stored as well and checked before each write.
        out.field = static_cast<float*>(field->Address(c.get()));
        return true;
    }
    return false;
}

void Animator::ApplyPose() {
    const AnimState& state = states[current_];
    for (size_t i = 0; i < state.tracks.size() && i < bindings_.size(); ++i)
        Write(state.tracks[i], bindings_[i], state.tracks[i].Sample(time_));
}

void Animator::Write(const AnimTrack& track, const Binding& b, const Vec4& value) const {
    if (b.transformProperty >= 0) {
        SceneObject* obj = b.object.Get();
        if (!obj) return;
        // The current value is read first so that a track on one channel leaves the other two as
        // they are.
        Vec3 v = ReadTransform(*obj, b.transformProperty);
        if (track.channel >= 0) {
            v[track.channel] = value.x;
        } else {
            v = Vec3(value);
        }
        WriteTransform(*obj, b.transformProperty, v);
        return;
    }
    if (!b.component) return;
    if (track.channel >= 0) {
        b.field[track.channel] = value.x;
    } else {
        // Only as many floats as the field holds are written; copying all four would overwrite
        // whatever follows a smaller field.
        for (int i = 0; i < b.dims; ++i) b.field[i] = value[i];
    }
}

}  // namespace rb
