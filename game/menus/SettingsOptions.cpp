/*
 * Connects the settings widgets to the saved settings in both directions. The sliders are filled
 * once on creation and written back by their callbacks, while the captions are read again every
 * frame, so a change made elsewhere shows up too. Every widget reference may be missing.
 */
#include "game/menus/SettingsOptions.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/World.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameSettings.h"

void SettingsOptions::Reflect(rb::Reflector& r) {
    r.Field("sfxSlider", sfxSlider);
    r.Field("musicSlider", musicSlider);
    r.Field("fullscreenText", fullscreenText);
    r.Field("qualityText", qualityText);
    r.Operation("SfxChanged", &SettingsOptions::SfxChanged);
    r.Operation("MusicChanged", &SettingsOptions::MusicChanged);
    r.Operation("ToggleFullscreen", &SettingsOptions::ToggleFullscreen);
    r.Operation("NextQuality", &SettingsOptions::NextQuality);
}

void SettingsOptions::OnCreate() {
    if (sfxSlider) sfxSlider->SetValue(settings::SfxVolume(GetWorld()));
    if (musicSlider) musicSlider->SetValue(settings::MusicVolume(GetWorld()));
    // Fills the captions at once instead of waiting for the first frame.
    OnFrame();
}

void SettingsOptions::OnFrame() {
    if (fullscreenText) fullscreenText->SetText(settings::Fullscreen(GetWorld()) ? "On" : "Off");
    if (!qualityText) return;
    std::string caption = settings::Quality(GetWorld());
    // Raises the first letter by ASCII arithmetic, which holds only for a lowercase a to z: "low"
    // becomes "Low".
    caption[0] = static_cast<char>(caption[0] - 'a' + 'A');
    qualityText->SetText(caption);
}

void SettingsOptions::SfxChanged() {
    if (!sfxSlider) return;
    // Has to come before the sample, or the sample would play at the old level.
    settings::SetSfxVolume(GetWorld(), sfxSlider->value);
    // A sample at the new level, so the player hears what was chosen.
    if (auto* audio = GetWorld().Get<rb::AudioModule>()) audio->Play("coin", 0.8f);
}

void SettingsOptions::MusicChanged() {
    if (musicSlider) settings::SetMusicVolume(GetWorld(), musicSlider->value);
}

void SettingsOptions::ToggleFullscreen() {
    settings::SetFullscreen(GetWorld(), !settings::Fullscreen(GetWorld()));
    // Refreshes the caption in the same call as the change.
    OnFrame();
}

void SettingsOptions::NextQuality() {
    settings::NextQuality(GetWorld());
    OnFrame();
}
