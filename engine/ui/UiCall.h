#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/ReflectTypes.h"

namespace rb {

class Component;

/**
 * An operation bound to an interface event: a component and the name of one of its reflected
 * operations. In scene data: {"target": "HUD/Controller", "component": "GameController",
 * "operation": "PauseGame"}; without "component", the first component on the target that has
 * the operation. In scenario text: "HUD/Controller GameController.PauseGame".
 */
struct UiCall {
    Ref<Component> target;
    std::string operation;

    /** Runs the operation; false (with a log line) when the target is gone or lacks it. */
    bool Invoke() const;
};

const FieldType* UiCallFieldType();

template <>
struct FieldTraits<UiCall> {
    static const FieldType* Get() { return UiCallFieldType(); }
};

}  // namespace rb
