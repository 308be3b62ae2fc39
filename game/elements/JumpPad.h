#pragma once
#include "engine/core/Component.h"

namespace rb {
class AudioSource;
}

/**
 * What the jump pads share: every body that starts touching the pad gets one continuous-force
 * push straight up (a velocity change of F × step ÷ mass), whatever it is and however the pad
 * is turned. Each class has its own force.
 */
class JumpPad : public rb::Component {
  public:
    /** Played on every bounce. */
    rb::Ref<rb::AudioSource> bouncySound;

    void Reflect(rb::Reflector& r) override;
    /** The bounce: the sound, then the push on the colliding object's body. */
    void OnCollision(rb::Collider& other) override;

    float UpwardForce() const { return force_; }

  protected:
    explicit JumpPad(float force) : force_(force) {}

  private:
    float force_;
};

/** The strong pad. */
class JumpPadR : public JumpPad {
  public:
    static constexpr float kUpwardForce = 450;
    JumpPadR() : JumpPad(kUpwardForce) {}
};

/** The gentle pad. */
class JumpPadTow : public JumpPad {
  public:
    static constexpr float kUpwardForce = 250;
    JumpPadTow() : JumpPad(kUpwardForce) {}
};
