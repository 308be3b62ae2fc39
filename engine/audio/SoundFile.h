#pragma once
#include <string>

namespace rb {

/**
 * Reads the playing time of a WAV (PCM) or OGG Vorbis file without decoding it all; false when
 * the file is missing or not a sound.
 */
bool ReadSoundLength(const std::string& path, float& seconds);

}  // namespace rb
