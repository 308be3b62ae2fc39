#pragma once
namespace rb {
class PrefStore;
}

/** The shared read-test-write rules of the progress record. */
namespace Progress {

/** Raises "levelAt" (read with default 0) to next when it is lower; never lowers it. */
void RaiseLevelAt(rb::PrefStore& prefs, int next);

/** On the first run of an installation (no "Game Initialized"): "levelAt" 3, then the marker 123.
 */
void RunFirstRunRule(rb::PrefStore& prefs);

}  // namespace Progress
