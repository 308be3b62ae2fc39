/*
 * Plays a clip through the World's AudioModule and keeps only the newest voice id, so Stop and
 * IsPlaying cannot reach an earlier one-shot still sounding.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/World.h"

namespace rb {

void AudioSource::Reflect(Reflector& r) {
    r.Field("clip", clip);
    r.Field("volume", volume);
    r.Field("loop", loop);
    r.Field("playOnStart", playOnStart);
    r.Operation("Play", &AudioSource::Play);
    r.Operation("Stop", &AudioSource::Stop);
}

AudioModule* AudioSource::Audio() const {
    return GetWorld().Get<AudioModule>();
}

void AudioSource::OnStart() {
    if (playOnStart) Play();
}

void AudioSource::OnDisable() {
    if (loop) Stop();
}

void AudioSource::Play() {
    AudioModule* audio = Audio();
    if (!audio) return;
    // The old loop must end before voice_ is overwritten, or it would go on with no id left to
    // stop it.
    if (loop) audio->Stop(voice_);
    voice_ = audio->Play(clip, volume, loop);
}

void AudioSource::Stop() {
    if (AudioModule* audio = Audio()) audio->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::IsPlaying() const {
    AudioModule* audio = Audio();
    return audio && audio->IsPlaying(voice_);
}

}  // namespace rb
