/*
 * Enters the sound source and music track components in the global registry by name.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicTrack.h"

namespace rb {

void RegisterAudioComponents() {
    Registry::Global().Register<AudioSource>("AudioSource");
    Registry::Global().Register<MusicTrack>("MusicTrack");
}

}  // namespace rb
