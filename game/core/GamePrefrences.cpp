/*
 * Reads and writes one float under the _health key, giving 0 when nothing is saved.
 */
#include "game/core/GamePrefrences.h"

#include "engine/core/PrefStore.h"

void GamePrefrences::setHealth(rb::PrefStore& prefs, float lifeCounter) {
    prefs.SetFloat(_health, lifeCounter);
}

float GamePrefrences::getHealth(const rb::PrefStore& prefs) {
    return prefs.GetFloat(_health, 0.0f);
}
