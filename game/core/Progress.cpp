/*
 * Changes the saved level progress by reading first and writing only when needed.
 */
#include "game/core/Progress.h"

#include "engine/store/PrefStore.h"

namespace Progress {

void RaiseLevelAt(rb::PrefStore& prefs, int next) {
    if (prefs.GetInt("levelAt", 0) < next) prefs.SetInt("levelAt", next);
}

void RunFirstRunRule(rb::PrefStore& prefs) {
    if (prefs.HasKey("Game Initialized")) return;
    prefs.SetInt("levelAt", 3);
    // Only the key's presence is tested above, not its value.
    prefs.SetInt("Game Initialized", 123);
}

}  // namespace Progress
