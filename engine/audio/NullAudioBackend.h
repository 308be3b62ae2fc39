#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace rb {

/**
 * A backend with no device: it records every play for tests and keeps voices "playing" for the
 * length of their WAV file in real time, so IsPlaying behaves as with a device.
 */
class NullAudioBackend : public AudioBackend {
  public:
    struct PlayRecord {
        std::string clip;
        float volume = 1;
        bool loop = false;
    };

    int LoadClip(const std::string& name, const std::string& path) override;
    VoiceId Play(int clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void PauseAll() override { paused_ = true; }
    void ResumeAll() override { paused_ = false; }
    void Update(float realSeconds) override;
    bool PlayMusic(const std::string& path) override;
    void StopMusic() override { music_.clear(); }
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    void PauseMusic(bool paused) override { musicPaused_ = paused; }

    /** Every play so far, in order. */
    const std::vector<PlayRecord>& Plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }
    bool IsPaused() const { return paused_; }
    /** The music file streaming now (empty: none), its volume and whether it is held. */
    const std::string& Music() const { return music_; }
    float MusicVolume() const { return musicVolume_; }
    bool MusicPaused() const { return musicPaused_; }

  private:
    struct Clip {
        std::string name;
        float seconds = 0;
    };
    struct Voice {
        int clip = 0;
        float remaining = 0;
        bool loop = false;
    };
    std::vector<Clip> clips_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::vector<PlayRecord> plays_;
    VoiceId nextVoice_ = 1;
    bool paused_ = false;
    std::string music_;
    float musicVolume_ = 1;
    bool musicPaused_ = false;
};

}  // namespace rb
