#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace rb {

/** Sounds through SDL2_mixer: one mixer channel per voice, clips decoded once at load. */
class MixerAudioBackend : public AudioBackend {
  public:
    /**
     * Opens the audio device. When there is none (or SDL_AUDIODRIVER names one that fails) it
     * logs one line and returns a silent NullAudioBackend: no device is not an error.
     */
    static std::unique_ptr<AudioBackend> Create();
    ~MixerAudioBackend() override;

    int LoadClip(const std::string& name, const std::string& path) override;
    VoiceId Play(int clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;
    void PauseAll() override;
    void ResumeAll() override;
    bool PlayMusic(const std::string& path) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    void PauseMusic(bool paused) override;

  private:
    MixerAudioBackend() = default;
    int ChannelOf(VoiceId voice) const;

    std::vector<Mix_Chunk*> chunks_;
    std::vector<VoiceId> channelVoice_;  // voice last started on each channel
    VoiceId nextVoice_ = 1;
    bool paused_ = false;
    Mix_Music* music_ = nullptr;
    float musicVolume_ = 1;
};

}  // namespace rb
