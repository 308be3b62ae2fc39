/*
 * Turns sound and music names into files and passes them to the backend. Effects go through Play
 * and Clip, which caches each lookup in clips_; music is streamed by path and tracked by name in
 * music_. BeginFrame advances the backend and holds or releases the music, while PauseAll and
 * ResumeAll act on the effects at once and reach the music through paused_ on the next frame.
 */
#include "engine/audio/AudioModule.h"

#include <filesystem>

#include "engine/audio/SoundFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/AssetRoot.h"

namespace rb {

namespace {
std::string FindClipFile(const std::string& dir, const std::string& name) {
    namespace fs = std::filesystem;
    // The empty extension comes first, so "coin.wav" matches as written, while "coin" goes on to
    // try "coin.wav", then "coin.ogg".
    for (const char* ext : {"", ".wav", ".ogg"}) {
        fs::path p = fs::path(dir) / (name + ext);
        std::error_code ec;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return {};
}
}  // namespace

AudioModule::AudioModule(std::unique_ptr<AudioBackend> backend, std::string soundsDir)
    : backend_(std::move(backend)), soundsDir_(std::move(soundsDir)) {
    if (soundsDir_.empty()) soundsDir_ = AssetRoot() + "/sounds";
}

const AudioClip* AudioModule::Clip(std::string_view name) {
    auto it = clips_.find(std::string(name));
    if (it == clips_.end()) {
        AudioClip clip;
        clip.name = std::string(name);
        clip.path = FindClipFile(soundsDir_, clip.name);
        // Sounds the build makes (never committed) live in its generated folder.
        for (const char* ext : {".wav", ".ogg"})
            if (clip.path.empty()) clip.path = FindAsset("sounds/" + clip.name + ext);
        if (clip.path.empty()) {
            Log::Write("audio: no sound named " + clip.name + " in " + soundsDir_);
        } else {
            ReadSoundLength(clip.path, clip.seconds);
            clip.handle = backend_->LoadClip(clip.name, clip.path);
            if (!clip.handle) Log::Write("audio: cannot read " + clip.path);
        }
        // Failures are cached too, with handle 0, so a missing clip is searched for and logged
        // only once.
        it = clips_.emplace(clip.name, std::move(clip)).first;
    }
    return it->second.handle ? &it->second : nullptr;
}

VoiceId AudioModule::Play(std::string_view clip, float volume, bool loop) {
    if (clip.empty()) return 0;
    const AudioClip* c = Clip(clip);
    // The master volume is applied here, at the start: 0.5 with a master of 0.5 plays at 0.25.
    return c ? backend_->Play(c->handle, volume * master_, loop) : 0;
}

void AudioModule::PauseAll() {
    if (paused_) return;
    paused_ = true;
    backend_->PauseAll();
}

void AudioModule::ResumeAll() {
    if (!paused_) return;
    paused_ = false;
    backend_->ResumeAll();
}

void AudioModule::PlayMusic(std::string_view name) {
    if (name == music_) return;
    std::string path;
    for (const char* ext : {".ogg", ".wav"})
        if (path.empty()) path = FindAsset("music/" + std::string(name) + ext);
    if (path.empty() || !backend_->PlayMusic(path)) {
        Log::Write("audio: no music named " + std::string(name));
        return;
    }
    // Stored only on success, so asking again for a track that failed repeats the search.
    music_ = std::string(name);
    // BeginFrame reports only changes of the hold, so a track started during one must be paused
    // here.
    if (musicHeld_) backend_->PauseMusic(true);
}

void AudioModule::StopMusic() {
    backend_->StopMusic();
    music_.clear();
}

void AudioModule::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    backend_->SetMusicVolume(volume);
}

void AudioModule::BeginFrame(World& world) {
    backend_->Update(world.GetTime().unscaledDelta);
    bool hold = paused_ || world.IsSuspended() || world.GetTime().scale == 0;
    if (hold != musicHeld_) backend_->PauseMusic(hold);
    musicHeld_ = hold;
}

}  // namespace rb
