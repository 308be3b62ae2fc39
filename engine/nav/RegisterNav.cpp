/*
 * Enters NavAgent in the global registry under its scene name.
 */
#include "engine/nav/RegisterNav.h"

#include "engine/nav/NavAgent.h"

namespace rb {

void RegisterNavComponents() {
    Registry::Global().Register<NavAgent>("NavAgent");
}

}  // namespace rb
