#pragma once
#include <string>

namespace rb {
class PrefStore;
}

/** Key names of the progress record, and the (unused) lives entry. Never placed in a scene. */
class GamePrefrences {
  public:
    static inline std::string _health = "HEALTH";
    static inline std::string _coins = "COINS";
    static inline std::string _levelsLock = "LEVELS_LOCK";

    static void setHealth(rb::PrefStore& prefs, float lifeCounter);
    static float getHealth(const rb::PrefStore& prefs);
};
