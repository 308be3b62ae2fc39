#pragma once
#include "engine/core/Component.h"

namespace rb {
class Slider;
class Text;
}  // namespace rb

/**
 * The settings screen's options: sound-effects and music volume, fullscreen on or off, and the
 * render quality.
 */
class SettingsOptions : public rb::Component {
  public:
    rb::Ref<rb::Slider> sfxSlider;
    rb::Ref<rb::Slider> musicSlider;
    /** The fullscreen switch's caption: "On" or "Off". */
    rb::Ref<rb::Text> fullscreenText;
    /** The quality button's caption: "Auto", "Low", "Medium" or "High". */
    rb::Ref<rb::Text> qualityText;

    void Reflect(rb::Reflector& r) override;
    /** Shows the saved values. */
    void OnCreate() override;
    /** Follows F11 and Alt+Enter while the screen is open. */
    void OnFrame() override;
    /** Slider callbacks: save and apply the slider's value. */
    void SfxChanged();
    void MusicChanged();
    void ToggleFullscreen();
    /** Steps the render quality: auto, low, medium, high, auto… */
    void NextQuality();
};
