/*
 * Turns a watched object's change from active to inactive into one play of the effect, by
 * comparing its state each frame with the state kept from the frame before.
 */
#include "engine/render/PlayWhenDeactivated.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"

namespace rb {

void PlayWhenDeactivated::Reflect(Reflector& r) {
    r.Field("watched", watched);
    r.Field("effect", effect);
}

void PlayWhenDeactivated::OnStart() {
    wasActive_ = watched && watched->ActiveInHierarchy();
    if (wasActive_) lastPosition_ = watched->Position();
}

void PlayWhenDeactivated::OnFrame() {
    bool active = watched && watched->ActiveInHierarchy();
    if (wasActive_ && !active && effect) {
        // The object may be gone by now, so the place comes from its last active frame.
        Object().SetPosition(lastPosition_);
        effect->Play();
    }
    if (active) lastPosition_ = watched->Position();
    wasActive_ = active;
}

}  // namespace rb
