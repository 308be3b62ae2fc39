/*
 * Registers both route lists with the reflector, under their member names.
 */
#include "game/autopilot/AutopilotRoute.h"

void AutopilotRoute::Reflect(rb::Reflector& r) {
    r.Field("legs", legs);
    r.Field("watched", watched);
}
