/*
 * Keeps a flag that is true from a pointer press until its release.
 */
#include "game/control/JoysticMovement.h"

void JoysticMovement::Reflect(rb::Reflector& r) {
    r.Field("presed", presed);
}

void JoysticMovement::OnPointerDown(const rb::PointerEvent&) {
    presed = true;
}

void JoysticMovement::OnPointerUp(const rb::PointerEvent&) {
    presed = false;
}
