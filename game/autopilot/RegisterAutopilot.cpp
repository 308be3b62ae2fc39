/*
 * Makes the route component known to the global registry by name.
 */
#include "engine/core/Component.h"
#include "game/autopilot/AutopilotRoute.h"

void RegisterGameAutopilotComponents() {
    rb::Registry::Global().Register<AutopilotRoute>("AutopilotRoute");
}
