#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace rb {
class AudioSource;
class Text;
}  // namespace rb

/** A coin: any body touching it adds one to the run's count and to the saved total at once. */
class CoinsCollisions : public rb::Component {
  public:
    rb::Ref<rb::AudioSource> coinsSounds;
    /** The level's coin label, shared by every coin. */
    rb::Ref<rb::Text> coins;
    /** Coins of the current run; zeroed by the level controller when a level is created. */
    static inline int32_t tCoin = 0;
    /** Working copy of the saved total "COINS". */
    static inline int32_t vCoin = 0;

    void Reflect(rb::Reflector& r) override;
    void OnCreate() override;
    void OnTriggerEnter(rb::Collider& other) override;
    /** Counts the coin: run count, working total, log line, label, store. */
    void IncreasCoins();
};
