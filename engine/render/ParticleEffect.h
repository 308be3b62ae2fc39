#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace rb {

/** One live particle. */
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
};

/**
 * Bursts and continuous emitters (a pickup pop, a death burst, a ball's trail). Play starts a
 * cycle of duration seconds: burst particles at once, then rate per second; a looping effect
 * starts the next cycle, another stops emitting and ends when its last particle dies. Particles
 * leave along the object's up within spread degrees, fall with gravity, slow with drag and fade
 * from their start to their end colour and size. Runs on game time.
 */
class ParticleEffect : public Component {
  public:
    float duration = 1;
    bool looping = false;
    bool playOnEnable = true;
    /** Particles per second while emitting. */
    float rate = 0;
    /** Particles at the start of each cycle. */
    int32_t burst = 20;
    float lifetime = 0.8f;
    /** Random share of the lifetime, speed and size (0..1). */
    float variation = 0.3f;
    float startSpeed = 3;
    /** Half-angle in degrees of the cone of directions around the object's up; 180 is all round. */
    float spread = 180;
    /** Particles start within this radius of the object. */
    float emitRadius = 0;
    float startSize = 0.25f;
    float endSize = 0.05f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    /** Downward acceleration in m/s^2. */
    float gravity = 0;
    /** Share of the speed lost per second. */
    float drag = 0.5f;
    /** Particles stay where they were emitted (trails); otherwise they move with the object. */
    bool worldSpace = true;
    /** Glows by adding light instead of covering what is behind. */
    bool additive = false;
    /** How each particle is drawn: 0 a soft disc, 1 a bubble (rim and highlight), 2 a star. */
    int32_t shape = 0;
    int32_t maxParticles = 1000;
    int32_t seed = 1;
    /** Destroys the effect's object once a cycle it played has ended and its last particle died
     * (one-shot copies: explosions, muzzle flashes). */
    bool destroyWhenDone = false;

    ParticleEffect();
    void Reflect(Reflector& r) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /** Starts a new cycle (a burst now, then the rate) even when already playing. */
    void Play();
    /** Stops emitting; live particles run out their lives. */
    void Stop();
    /** Removes every particle at once. */
    void Clear();
    /** Emitting, or particles still alive. */
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    bool IsEmitting() const { return emitting_; }
    /** Adds n particles now at the object. */
    void Emit(int n);
    /** Advances the effect by dt seconds (OnFrame does this with the frame's game time). */
    void Simulate(float dt);
    const std::vector<Particle>& Particles() const { return particles_; }
    /** Particle colour and size at a share t (0..1) of its life. */
    Color ColorAt(float t) const;
    float SizeAt(const Particle& p) const;

  private:
    friend class RenderRegistry;
    float Random();
    void EmitAt(const Vec3& emitter);
    void EmitOver(int n, const Vec3& from, const Vec3& to);
    Vec3 EmitterPosition() const;

    int renderSlot_ = -1;
    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool played_ = false;
    float elapsed_ = 0;
    float pending_ = 0;
    Vec3 lastEmitter_{0, 0, 0};
    uint32_t rng_ = 0x9e3779b9u;
};

}  // namespace rb
