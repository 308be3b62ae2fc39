/*
 * Imitates playback without a device. LoadClip and PlayMusic need only a readable file length,
 * Play opens a voice lasting that long, and Update counts voices down, so IsPlaying turns false
 * only if Update is called.
 */
#include "engine/audio/NullAudioBackend.h"

#include "engine/audio/SoundFile.h"

namespace rb {

int NullAudioBackend::LoadClip(const std::string& name, const std::string& path) {
    float seconds = 0;
    if (!ReadSoundLength(path, seconds)) return 0;
    clips_.push_back({name, seconds});
    return static_cast<int>(clips_.size());
}

bool NullAudioBackend::PlayMusic(const std::string& path) {
    float seconds = 0;
    if (!ReadSoundLength(path, seconds)) return false;
    music_ = path;
    return true;
}

VoiceId NullAudioBackend::Play(int clip, float volume, bool loop) {
    if (clip <= 0 || clip > static_cast<int>(clips_.size())) return 0;
    const Clip& c = clips_[clip - 1];
    // Recorded before the voice opens and kept after it ends; only ClearPlays empties the list.
    plays_.push_back({c.name, volume, loop});
    VoiceId id = nextVoice_++;
    voices_[id] = {clip, c.seconds, loop};
    return id;
}

void NullAudioBackend::Stop(VoiceId voice) {
    voices_.erase(voice);
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    return voices_.count(voice) != 0;
}

void NullAudioBackend::SetVolume(VoiceId, float) {}

void NullAudioBackend::Update(float realSeconds) {
    if (paused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        v.remaining -= realSeconds;
        if (v.remaining <= 0 && !v.loop) {
            it = voices_.erase(it);
        } else {
            // Adding the length keeps the overshoot: a 2 second loop at -0.1 continues from 1.9.
            if (v.loop && v.remaining <= 0) v.remaining += clips_[v.clip - 1].seconds;
            ++it;
        }
    }
}

}  // namespace rb
