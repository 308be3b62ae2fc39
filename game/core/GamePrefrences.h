#pragma once
#include <string>

#include "game/core/PrefKeys.h"

namespace rb {
class PrefStore;
}

/** Key names of the progress record, and the (unused) lives entry. Never placed in a scene. */
class GamePrefrences {
  public:
    static inline std::string _health = keys::Health;
    static inline std::string _coins = keys::Coins;
    static inline std::string _levelsLock = keys::LevelsLock;

    static void setHealth(rb::PrefStore& prefs, float lifeCounter);
    static float getHealth(const rb::PrefStore& prefs);
};
