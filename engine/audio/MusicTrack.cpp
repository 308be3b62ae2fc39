/*
 * Asks the world's audio module to play the named track; without that module nothing happens.
 */
#include "engine/audio/MusicTrack.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/World.h"

namespace rb {

void MusicTrack::Reflect(Reflector& r) {
    r.Field("track", track);
}

void MusicTrack::OnCreate() {
    if (auto* audio = GetWorld().Get<AudioModule>()) audio->PlayMusic(track);
}

}  // namespace rb
