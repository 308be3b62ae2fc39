#pragma once
#include <cstdint>
#include <string>

namespace rb {

/** A playing sound; 0 is "nothing playing". */
using VoiceId = uint32_t;

/**
 * Where sounds go: the SDL2_mixer device or a null backend. Clips are loaded once by the audio
 * module and addressed by the handle the backend gave back.
 */
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    /** Loads the file at path (WAV or OGG); returns a handle > 0, or 0 when it cannot be read. */
    virtual int LoadClip(const std::string& name, const std::string& path) = 0;
    /** Starts a clip at volume 0..1, looping or once; returns its voice, 0 when nothing plays. */
    virtual VoiceId Play(int clip, float volume, bool loop) = 0;
    /** Stops a voice; an ended or unknown one is ignored. */
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /** Pauses and resumes every voice (focus loss); voices started while paused wait too. */
    virtual void PauseAll() = 0;
    virtual void ResumeAll() = 0;
    // Music: one streamed track at a time, looping without a gap.
    /** Streams the file (WAV or OGG) in a loop in place of the track playing; false if unreadable.
     */
    virtual bool PlayMusic(const std::string& /*path*/) { return false; }
    virtual void StopMusic() {}
    virtual void SetMusicVolume(float /*volume*/) {}
    /** Holds the track where it is, or lets it go on. */
    virtual void PauseMusic(bool /*paused*/) {}
    /** Called once a frame with the real seconds that passed. */
    virtual void Update(float /*realSeconds*/) {}
};

}  // namespace rb
