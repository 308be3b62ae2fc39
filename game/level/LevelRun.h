#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace rb {
class Text;
}

/**
 * One attempt at a level: the running time on the HUD (game time, so a pause stops it), the
 * deaths, and at the finish the records saved and the level-complete card shown over the fade
 * that the finish starts (its timing and what it does stay the finish's own).
 */
class LevelRun : public rb::Component {
  public:
    rb::Ref<rb::Text> timeText;
    /** The level-complete card, inactive until the finish. */
    rb::Ref<rb::SceneObject> card;
    rb::Ref<rb::Text> cardTime;
    rb::Ref<rb::Text> cardCoins;
    rb::Ref<rb::Text> cardDeaths;
    /** Shown on the card when the time is the level's best. */
    rb::Ref<rb::SceneObject> newBest;
    float elapsed = 0;
    int32_t deaths = 0;
    /** The coins the level holds, counted before the first frame. */
    int32_t coinTotal = 0;
    bool finished = false;

    void Reflect(rb::Reflector& r) override;
    /** Counts the level's coins and starts the music of its group. */
    void OnStart() override;
    /** The clock and the death count. */
    void OnFrame() override;
    /** The ball reached the finish: saves the records and shows the card, once. */
    void Finish();
    /** Level 1 … 47 of the running scene (build index minus 2). */
    int LevelNumber() const;

  private:
    void ShowTime();
    void ShowCard(bool best);
    bool wasDead_ = false;
};
