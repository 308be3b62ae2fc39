#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "game/level/BallRoster.h"

/**
 * What the size zones share: the first "Player" body to enter sets the ball in use to the
 * zone's size (set, not multiplied) and the zone switches itself off for good.
 */
class SizeZone : public rb::Component {
  public:
    /** The level's balls in ball order. */
    level::Balls players;
    int32_t player_index = 0;

    void Reflect(rb::Reflector& r) override;
    /** Reads the ball in use. */
    void OnCreate() override;
    /** Resizes the ball in use (not the body that entered) and switches the zone off. */
    void OnTriggerEnter(rb::Collider& other) override;

    /** The ball's local scale on all three axes after entering. */
    float BallSize() const { return size_; }

  protected:
    explicit SizeZone(float size) : size_(size) {}

  private:
    float size_;
};

/** Grows the ball to full size. */
class BiggerPlayer : public SizeZone {
  public:
    static constexpr float kSize = 1;
    BiggerPlayer() : SizeZone(kSize) {}
};

/** Shrinks the ball to a small size. */
class SmallerAndBiggerPlayer : public SizeZone {
  public:
    static constexpr float kSize = 0.2f;
    SmallerAndBiggerPlayer() : SizeZone(kSize) {}
};

/** Gives the ball back its regular size. */
class ResetBallSize : public SizeZone {
  public:
    static constexpr float kSize = 0.5f;
    ResetBallSize() : SizeZone(kSize) {}
};
