/*
 * Raises the stored level mark without ever lowering it, and seeds a store on its first run.
 */
#include "game/core/Progress.h"

#include "engine/core/PrefStore.h"
#include "game/core/PrefKeys.h"

namespace Progress {

void RaiseLevelAt(rb::PrefStore& prefs, int next) {
    if (prefs.GetInt(keys::LevelAt, 0) < next) prefs.SetInt(keys::LevelAt, next);
}

void RunFirstRunRule(rb::PrefStore& prefs) {
    if (prefs.HasKey(keys::GameInitialized)) return;
    prefs.SetInt(keys::LevelAt, 3);
    // Only the key's presence is tested above; it keeps later calls from setting the level mark
    // back to 3.
    prefs.SetInt(keys::GameInitialized, 123);
}

}  // namespace Progress
