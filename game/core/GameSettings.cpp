/*
 * Keeps the settings in the world's preference store and passes them on to the audio module and
 * the platform. The volume setters save first and then apply what the getter reads back.
 * Fullscreen runs the other way round: the platform is switched, and the listener added by
 * ApplySaved does the saving, so ApplySaved has to come first.
 */
#include "game/core/GameSettings.h"

#include <algorithm>
#include <iterator>

#include "engine/audio/AudioModule.h"
#include "engine/core/Platform.h"
#include "engine/core/PrefStore.h"
#include "engine/core/World.h"
#include "game/core/PrefKeys.h"

namespace settings {

namespace {
/** The quality choices in the order the settings button steps through them. */
constexpr const char* kQualities[] = {"auto", "low", "medium", "high"};
}  // namespace

float SfxVolume(rb::World& world) {
    return std::clamp(world.Prefs().GetFloat(keys::SfxVolume, kDefaultSfx), 0.0f, 1.0f);
}

float MusicVolume(rb::World& world) {
    return std::clamp(world.Prefs().GetFloat(keys::MusicVolume, kDefaultMusic), 0.0f, 1.0f);
}

bool Fullscreen(rb::World& world) {
    // Only a stored 1 means fullscreen; an absent key or another number means windowed.
    return world.Prefs().GetInt(keys::Fullscreen, 0) == 1;
}

void SetSfxVolume(rb::World& world, float volume) {
    world.Prefs().SetFloat(keys::SfxVolume, std::clamp(volume, 0.0f, 1.0f));
    // Without an audio module the volume is still saved, ready for a later ApplySaved.
    if (auto* audio = world.Get<rb::AudioModule>()) audio->SetMasterVolume(SfxVolume(world));
}

void SetMusicVolume(rb::World& world, float volume) {
    world.Prefs().SetFloat(keys::MusicVolume, std::clamp(volume, 0.0f, 1.0f));
    if (auto* audio = world.Get<rb::AudioModule>()) audio->SetMusicVolume(MusicVolume(world));
}

void SetFullscreen(rb::World& world, bool on) {
    // The platform's listener (see ApplySaved) saves the switch.
    if (auto* platform = world.Get<rb::Platform>()) platform->SetFullscreen(on);
}

void ApplySaved(rb::World& world) {
    if (auto* audio = world.Get<rb::AudioModule>()) {
        audio->SetMasterVolume(SfxVolume(world));
        audio->SetMusicVolume(MusicVolume(world));
    }
    rb::Platform* platform = world.Get<rb::Platform>();
    if (!platform) return;
    platform->SetFullscreen(Fullscreen(world));
    // The listener keeps a reference to the world, which must therefore outlive it.
    platform->AddFullscreenListener(
        [&world](bool on) { world.Prefs().SetInt(keys::Fullscreen, on ? 1 : 0); });
}

std::string Quality(rb::World& world) {
    std::string saved = world.Prefs().GetString(keys::RenderQuality, "auto");
    for (const char* q : kQualities)
        if (saved == q) return saved;
    // The unknown value stays in the store and is only read as auto, so the next step from it
    // saves "low".
    return "auto";
}

void NextQuality(rb::World& world) {
    std::string now = Quality(world);
    // The search needs no bound because Quality returns only names from the table.
    size_t i = 0;
    while (now != kQualities[i]) ++i;
    // From "high", index 3, (3 + 1) % 4 wraps to 0, "auto".
    world.Prefs().SetString(keys::RenderQuality, kQualities[(i + 1) % std::size(kQualities)]);
}

}  // namespace settings
