#pragma once
#include <string>

#include "engine/render/RenderQuality.h"

/** Every key of the saved progress, by name. The spelling of each is the stored one. */
namespace keys {
inline constexpr const char* PlayerIndex = "PLAYER_INDEX";
inline constexpr const char* MagicIndex = "MAGIC_INDEX";
inline constexpr const char* Control = "CONTROL";
inline constexpr const char* Coins = "COINS";
inline constexpr const char* LevelAt = "levelAt";
inline constexpr const char* GameInitialized = "Game Initialized";
inline constexpr const char* Health = "HEALTH";
inline constexpr const char* LevelsLock = "LEVELS_LOCK";
/** The render quality the player chose: "auto" (or absent), "low", "medium" or "high". The
 * engine reads it at start and twice a second after, so a settings control only writes it. */
inline constexpr const char* RenderQuality = rb::kRenderQualityKey;
/** Ad counts of the three trails, magic 1 to 3. */
inline constexpr const char* MagicCount[3] = {"MAGIC_ONE", "MAGIC_TOW", "MAGIC_THREE"};

/** Ownership of ball 2 … 20 (1 = owned). */
inline std::string IsBuy(int ball) {
    return "IsBuy" + std::to_string(ball);
}
/** Completed rewarded ads credited to ball 2 … 20. */
inline std::string NoWatch(int ball) {
    return "NoWatch" + std::to_string(ball);
}

// The game's own keys, beside the saved progress: records and settings.
/** Best time of level 1 … 47 in seconds (float); present once the level was finished. */
inline std::string BestTime(int level) {
    return "BestTime" + std::to_string(level);
}
/** Most coins collected in one finished run of level 1 … 47 (int). */
inline std::string MostCoins(int level) {
    return "MostCoins" + std::to_string(level);
}
/** Sound-effects and music volume, 0 … 1 (float). */
inline constexpr const char* SfxVolume = "SfxVolume";
inline constexpr const char* MusicVolume = "MusicVolume";
/** 1: the window fills the screen (int). */
inline constexpr const char* Fullscreen = "Fullscreen";
}  // namespace keys
