/*
 * Resolves a ball array and a saved index to the object to act on, giving null where there is
 * none.
 */
#include "game/level/BallRoster.h"

#include <algorithm>

#include "engine/core/PrefStore.h"
#include "game/core/PrefKeys.h"
#include "game/level/PlayerCollisions.h"
#include "game/level/SceneRefs.h"

namespace level {

int32_t BallRoster::StoredIndex(const rb::PrefStore& prefs) {
    return prefs.GetInt(keys::PlayerIndex, 0);
}

rb::SceneObject* BallRoster::Active() const {
    // The range test comes first, so a negative index is never cast to size_t. Index 15 with 10
    // balls passes it and fails the second test.
    if (!NamesBall() || static_cast<size_t>(index_) >= balls_.size()) return nullptr;
    return balls_[static_cast<size_t>(index_)].Get();
}

rb::SceneObject* BallRoster::Living() const {
    return PlayerCollisions::isDie ? nullptr : Active();
}

void BallRoster::ActivateOnlyActive() const {
    if (!NamesBall()) return;
    size_t count = std::min(balls_.size(), static_cast<size_t>(kBalls));
    for (size_t i = 0; i < count; ++i) SetActive(balls_[i], static_cast<int32_t>(i) == index_);
}

}  // namespace level
