#pragma once
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace rb {

class AudioModule;

/**
 * Plays one clip on request. A looping sound stops when the source is disabled; a one-shot
 * plays to its end, so a coin that vanishes on pickup still chimes.
 */
class AudioSource : public Component {
  public:
    /** Clip name under assets/sounds ("coin" finds coin.wav or coin.ogg). */
    std::string clip;
    float volume = 1;
    bool loop = false;
    /** Plays once before the first frame. */
    bool playOnStart = false;

    void Reflect(Reflector& r) override;
    void OnStart() override;
    void OnDisable() override;

    /**
     * Starts the clip from its beginning: a one-shot overlaps an earlier one still sounding, a
     * loop restarts. Silent when the world has no audio module.
     */
    void Play();
    /** Stops the sound this source started last. */
    void Stop();
    bool IsPlaying() const;

  private:
    AudioModule* Audio() const;
    VoiceId voice_ = 0;
};

}  // namespace rb
