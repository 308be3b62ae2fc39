/*
 * Loads the stored ball index when a follower is created.
 */
#include "game/level/BallFollower.h"

namespace level {

void BallFollower::OnCreate() {
    player_index = BallRoster::StoredIndex(Prefs());
}

}  // namespace level
