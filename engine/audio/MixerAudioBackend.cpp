/*
 * Plays sounds and music through SDL_mixer, or hands back a silent backend when the device cannot
 * be opened. A loaded clip is a number into chunks_, and each Play takes a free channel and
 * records a new voice id for it in channelVoice_. Stop, IsPlaying and SetVolume turn that id back
 * into a channel, so an id whose channel has been taken over finds nothing. Music runs apart from
 * the channels, with its own volume and pause.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"

namespace rb {

namespace {
constexpr int kChannels = 32;

// Clamps, then rounds to the nearest mixer step: with a maximum of 128, 0.3 gives 38.4 + 0.5, cut
// to 38.
int MixVolume(float volume) {
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}
}  // namespace

std::unique_ptr<AudioBackend> MixerAudioBackend::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Write(std::string("audio: no audio device (") + SDL_GetError() +
                   "), the game runs silent");
        return std::make_unique<NullAudioBackend>();
    }
    if (Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Write(std::string("audio: no audio device (") + Mix_GetError() +
                   "), the game runs silent");
        // The subsystem did start above, so it is shut down again before falling back.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<NullAudioBackend>();
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    backend->channelVoice_.assign(kChannels, 0);
    return backend;
}

// Undoes Create in reverse: playback stops before its data is freed, and the device closes before
// the subsystem quits.
MixerAudioBackend::~MixerAudioBackend() {
    StopMusic();
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerAudioBackend::LoadClip(const std::string&, const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) return 0;
    chunks_.push_back(chunk);
    // Clip numbers start at 1 because 0 means failure; the first clip is chunks_[0].
    return static_cast<int>(chunks_.size());
}

VoiceId MixerAudioBackend::Play(int clip, float volume, bool loop) {
    if (clip <= 0 || clip > static_cast<int>(chunks_.size())) return 0;
    int channel = Mix_PlayChannel(-1, chunks_[clip - 1], loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelVoice_.size()))
        return 0;  // all channels busy
    Mix_Volume(channel, MixVolume(volume));
    // A channel started after PauseAll would otherwise be heard during the pause.
    if (paused_) Mix_Pause(channel);
    VoiceId voice = nextVoice_++;
    channelVoice_[channel] = voice;
    return voice;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    auto it = std::find(channelVoice_.begin(), channelVoice_.end(), voice);
    return it == channelVoice_.end() ? -1 : static_cast<int>(it - channelVoice_.begin());
}

void MixerAudioBackend::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelVoice_[channel] = 0;
}

// An id stays in channelVoice_ after its sound ends by itself, so the mixer must be asked too. A
// paused channel still counts as playing.
bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    int channel = ChannelOf(voice);
    if (channel >= 0) Mix_Volume(channel, MixVolume(volume));
}

void MixerAudioBackend::PauseAll() {
    paused_ = true;
    Mix_Pause(-1);
}

void MixerAudioBackend::ResumeAll() {
    paused_ = false;
    Mix_Resume(-1);
}

}  // namespace rb

namespace rb {

bool MixerAudioBackend::PlayMusic(const std::string& path) {
    // Streamed from the file, so a long loop costs no memory; -1 loops it without a gap.
    Mix_Music* next = Mix_LoadMUS(path.c_str());
    if (!next) return false;
    // Stopping only after the load succeeded keeps the current music running when the new file
    // fails.
    StopMusic();
    music_ = next;
    Mix_VolumeMusic(MixVolume(musicVolume_));
    return Mix_PlayMusic(music_, -1) == 0;
}

void MixerAudioBackend::StopMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void MixerAudioBackend::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    Mix_VolumeMusic(MixVolume(volume));
}

void MixerAudioBackend::PauseMusic(bool paused) {
    if (paused) {
        Mix_PauseMusic();
    } else {
        Mix_ResumeMusic();
    }
}

}  // namespace rb
