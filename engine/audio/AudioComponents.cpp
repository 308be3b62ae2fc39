/*
 * Enters AudioSource in the global class registry under that same name.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/audio/AudioSource.h"

namespace rb {

void RegisterAudioComponents() {
    Registry::Global().Register<AudioSource>("AudioSource");
}

}  // namespace rb
