/*
 * Makes Animator known to the global registry under the name "Animator".
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"

namespace rb {

void RegisterAnimComponents() {
    Registry::Global().Register<Animator>("Animator");
}

}  // namespace rb
