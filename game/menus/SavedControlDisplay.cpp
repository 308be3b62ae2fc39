/*
 * Turns on the marker of the saved steering side. One comparison drives both markers, so they are
 * always set to opposite states.
 */
#include "game/menus/SavedControlDisplay.h"

#include "engine/core/PrefStore.h"
#include "engine/core/SceneObject.h"
#include "game/core/PrefKeys.h"

void SavedControlDisplay::Reflect(rb::Reflector& r) {
    r.Field("leftMarker", leftMarker);
    r.Field("rightMarker", rightMarker);
}

void SavedControlDisplay::OnCreate() {
    bool left = Prefs().GetString(keys::Control, "") == "Left";
    if (leftMarker) leftMarker->SetActive(left);
    if (rightMarker) rightMarker->SetActive(!left);
}
