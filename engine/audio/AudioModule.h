#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Module.h"

namespace rb {

/**
 * The sound of the game: clips by name from the sounds folder, played through one backend
 * chosen at start-up (SDL2_mixer or null). Sounds run in real time: the game's time scale does
 * not touch them, a focus loss pauses them all. One music track streams beside them in a loop;
 * it stands still while the game does (suspended, or a time scale of 0: a paused level).
 */
class AudioModule : public Module {
  public:
    /** soundsDir: the folder of clip files (empty: sounds/ under AssetRoot()). */
    explicit AudioModule(std::unique_ptr<AudioBackend> backend, std::string soundsDir = {});

    /**
     * The clip named name ("coin", "coin.wav" or "ui/click.ogg"), loaded on first use; a clip
     * that cannot be found logs one line once and returns nullptr.
     */
    const AudioClip* Clip(std::string_view name);
    /** Plays a clip by name at volume 0..1 (times the master volume); 0 when nothing plays. */
    VoiceId Play(std::string_view clip, float volume = 1, bool loop = false);
    void Stop(VoiceId voice) { backend_->Stop(voice); }
    bool IsPlaying(VoiceId voice) const { return voice != 0 && backend_->IsPlaying(voice); }
    void SetVoiceVolume(VoiceId voice, float volume) {
        backend_->SetVolume(voice, volume * master_);
    }

    /** Pauses every sound (focus lost); idempotent. */
    void PauseAll();
    /** Resumes what PauseAll held; idempotent. */
    void ResumeAll();
    bool IsPaused() const { return paused_; }

    /** Streams music/NAME (.ogg or .wav, see FindAsset); the track already playing goes on. */
    void PlayMusic(std::string_view name);
    void StopMusic();
    const std::string& MusicTrack() const { return music_; }
    void SetMusicVolume(float volume);
    float MusicVolume() const { return musicVolume_; }

    /** The volume of every sound effect (not the music). */
    void SetMasterVolume(float volume) { master_ = volume; }
    float MasterVolume() const { return master_; }
    AudioBackend& Backend() { return *backend_; }

    /** Advances the backend by the frame's real time. */
    void BeginFrame(World& world) override;

  private:
    std::unique_ptr<AudioBackend> backend_;
    std::string soundsDir_;
    std::unordered_map<std::string, AudioClip> clips_;
    float master_ = 1;
    bool paused_ = false;
    std::string music_;
    float musicVolume_ = 1;
    bool musicHeld_ = false;
};

}  // namespace rb
