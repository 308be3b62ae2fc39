/*
 * Stores a level's best time and most coins under separate keys, and turns times and level numbers
 * into display text and music names.
 */
#include "game/level/LevelRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/PrefStore.h"
#include "game/core/PrefKeys.h"

namespace records {

LevelRecord Read(const rb::PrefStore& prefs, int level) {
    LevelRecord r;
    // The key's presence marks a finish, because the default time of 0 would otherwise look like
    // an unbeatable record.
    r.done = prefs.HasKey(keys::BestTime(level));
    r.bestTime = prefs.GetFloat(keys::BestTime(level), 0);
    r.mostCoins = prefs.GetInt(keys::MostCoins(level), 0);
    return r;
}

bool SaveFinish(rb::PrefStore& prefs, int level, float seconds, int coins) {
    LevelRecord before = Read(prefs, level);
    bool best = !before.done || seconds < before.bestTime;
    if (best) prefs.SetFloat(keys::BestTime(level), seconds);
    if (coins > before.mostCoins || !prefs.HasKey(keys::MostCoins(level)))
        prefs.SetInt(keys::MostCoins(level), std::max(coins, before.mostCoins));
    return best;
}

std::string FormatTime(float seconds) {
    // Tenths are cut, not rounded: 125.78 s gives 1257, shown as "2:05.7". Negative times show as
    // zero.
    int tenths = static_cast<int>(std::floor(std::max(0.0f, seconds) * 10.0f + 1e-3f));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
    return buf;
}

std::string LevelMusic(int level) {
    constexpr int kGroup = 12, kGroups = 4;
    // Level 12 gives group 0, "levels1"; level 13 gives "levels2". The clamp keeps out-of-range
    // levels within "levels1" to "levels4".
    return "levels" + std::to_string(std::clamp((level - 1) / kGroup, 0, kGroups - 1) + 1);
}

}  // namespace records
