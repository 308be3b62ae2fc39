#pragma once
#include <string>

namespace rb {
class PrefStore;
}

/** A level's records as saved at its finishes. */
struct LevelRecord {
    bool done = false;
    float bestTime = 0;
    int mostCoins = 0;
};

namespace records {
/** The saved records of level 1 … 47. */
LevelRecord Read(const rb::PrefStore& prefs, int level);
/**
 * Saves a finish of level in seconds with coins: the best time only falls and the most coins
 * only grow. Returns true when the time is a new best (a first finish is one).
 */
bool SaveFinish(rb::PrefStore& prefs, int level, float seconds, int coins);
/** "0:42.3": minutes, seconds and tenths. */
std::string FormatTime(float seconds);
/** The music of a level: one loop for each group of twelve levels. */
std::string LevelMusic(int level);
}  // namespace records
