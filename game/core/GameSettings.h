#pragma once
#include <string>

namespace rb {
class World;
}

/**
 * The player's settings: sound-effects and music volume and fullscreen, each saved in the store
 * the moment it changes and applied when the game starts.
 */
namespace settings {
inline constexpr float kDefaultSfx = 1.0f;
inline constexpr float kDefaultMusic = 0.6f;

float SfxVolume(rb::World& world);
float MusicVolume(rb::World& world);
bool Fullscreen(rb::World& world);
/** The render quality: "auto", "low", "medium" or "high" (anything else saved reads "auto"). */
std::string Quality(rb::World& world);
/** Each saves and applies at once (volumes are clamped to 0 … 1). */
void SetSfxVolume(rb::World& world, float volume);
void SetMusicVolume(rb::World& world, float volume);
void SetFullscreen(rb::World& world, bool on);
/** Saves the next quality of auto, low, medium, high (then auto again); the renderer follows. */
void NextQuality(rb::World& world);
/** At start: applies what is saved, and saves every later switch of F11 and Alt+Enter. */
void ApplySaved(rb::World& world);
}  // namespace settings
