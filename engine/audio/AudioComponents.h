#pragma once

namespace rb {

/** Registers the audio folder's component classes (AudioSource). */
void RegisterAudioComponents();

}  // namespace rb
