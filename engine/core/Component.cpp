/*
 * Forwards a component's delayed calls, routines and preferences to its world, which is reached
 * through the owning object, so object_ must be set first.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace rb {

// Each component gets its own allocation, which LifeHandle exposes weakly.
Component::Component() : life_(std::make_shared<int>(0)) {}
Component::~Component() = default;

World& Component::GetWorld() const {
    return object_->GetWorld();
}

void Component::CallAfter(std::string_view op, float delay) {
    GetWorld().CallAfter(*this, op, delay, 0, false);
}

void Component::CallRepeating(std::string_view op, float delay, float interval) {
    GetWorld().CallAfter(*this, op, delay, interval, true);
}

void Component::CancelCalls(std::string_view op) {
    GetWorld().CancelCalls(*this, op);
}

void Component::StartRoutine(Routine routine) {
    GetWorld().StartRoutine(*this, std::move(routine));
}

PrefStore& Component::Prefs() const {
    return GetWorld().Prefs();
}

}  // namespace rb
