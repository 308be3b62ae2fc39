/*
 * Simulates particles on the CPU, one step per frame. Play resets the cycle clock and emits the
 * burst; Simulate then emits what the rate calls for, moves the particles and drops the expired
 * ones. With worldSpace off, positions are relative to the object and the emitter sits at zero.
 * Randomness comes from one generator per effect, so the order of Random calls decides how a seed
 * plays out.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"

namespace rb {

namespace {
constexpr float kPi = 3.14159265358979f;
}

ParticleEffect::ParticleEffect() = default;

void ParticleEffect::Reflect(Reflector& r) {
    r.Field("duration", duration);
    r.Field("looping", looping);
    r.Field("playOnEnable", playOnEnable);
    r.Field("rate", rate);
    r.Field("burst", burst);
    r.Field("lifetime", lifetime);
    r.Field("variation", variation);
    r.Field("startSpeed", startSpeed);
    r.Field("spread", spread);
    r.Field("emitRadius", emitRadius);
    r.Field("startSize", startSize);
    r.Field("endSize", endSize);
    r.Field("startColor", startColor);
    r.Field("endColor", endColor);
    r.Field("gravity", gravity);
    r.Field("drag", drag);
    r.Field("worldSpace", worldSpace);
    r.Field("additive", additive);
    r.Field("shape", shape);
    r.Field("maxParticles", maxParticles);
    r.Field("seed", seed);
    r.Field("destroyWhenDone", destroyWhenDone);
    r.Operation("Play", &ParticleEffect::Play);
    r.Operation("Stop", &ParticleEffect::Stop);
}

void ParticleEffect::OnCreate() {
    // The seed is read here and nowhere else, so changing it later does not restart the sequence.
    // The multiplier is odd, so different seeds give different states.
    rng_ = 0x9e3779b9u ^ (static_cast<uint32_t>(seed) * 2654435761u);
    // Room for the whole cap at once: a running effect never allocates.
    particles_.reserve(static_cast<size_t>(std::clamp(maxParticles, 0, 4096)));
}

void ParticleEffect::OnEnable() {
    RenderRegistry::Track(*this);
    if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    RenderRegistry::Untrack(*this);
    emitting_ = false;
    Clear();
}

void ParticleEffect::OnFrame() {
    Simulate(GetWorld().GetTime().delta);
    // Without the played_ test, an effect waiting for its first Play would destroy its object on
    // the first frame.
    if (destroyWhenDone && played_ && !IsPlaying()) GetWorld().Destroy(Object());
}

float ParticleEffect::Random() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Keeps the top 24 bits, which a float holds exactly, so the result runs from 0 up to but not
    // including 1.
    return static_cast<float>(rng_ >> 8) * (1.0f / 16777216.0f);
}

Vec3 ParticleEffect::EmitterPosition() const {
    return worldSpace ? Object().Position() : Vec3(0);
}

void ParticleEffect::Play() {
    emitting_ = true;
    played_ = true;
    elapsed_ = 0;
    pending_ = 0;
    // Without this reset, the first step would spread its particles along the path from wherever
    // the emitter was before. Particles still alive from an earlier cycle are kept.
    lastEmitter_ = EmitterPosition();
    Emit(burst);
}

void ParticleEffect::Stop() {
    emitting_ = false;
}

void ParticleEffect::Clear() {
    particles_.clear();
}

void ParticleEffect::Emit(int n) {
    EmitOver(n, EmitterPosition(), EmitterPosition());
}

void ParticleEffect::EmitOver(int n, const Vec3& from, const Vec3& to) {
    // Spreads n particles over the emitter's path so that a fast object leaves no clumps. For n =
    // 4 the shares are 0.25, 0.5, 0.75 and 1; the start is left out because the previous step
    // ended there.
    for (int i = 0; i < n; ++i) EmitAt(glm::mix(from, to, n > 1 ? (i + 1.0f) / n : 1.0f));
}

void ParticleEffect::EmitAt(const Vec3& emitter) {
    if (static_cast<int>(particles_.size()) >= maxParticles) return;
    float cosMax = std::cos(glm::radians(glm::clamp(spread, 0.0f, 180.0f)));
    // Picking the cosine evenly, not the angle, spreads directions evenly over the cone's cap; an
    // even angle would crowd them around the axis.
    float cosTheta = 1 - Random() * (1 - cosMax);
    float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
    float phi = 2 * kPi * Random();
    Vec3 dir(sinTheta * std::cos(phi), cosTheta, sinTheta * std::sin(phi));
    if (worldSpace) dir = Object().Rotation() * dir;
    // Each call draws anew, so speed, lifetime and size vary independently: a variation of 0.3
    // gives factors from 0.7 to 1.3.
    auto vary = [&] { return 1 + variation * (Random() * 2 - 1); };
    Particle p;
    p.position = emitter + dir * (emitRadius * Random());
    p.velocity = dir * (startSpeed * vary());
    p.lifetime = std::max(lifetime * vary(), 1e-3f);
    p.size = vary();
    particles_.push_back(p);
}

void ParticleEffect::Simulate(float dt) {
    if (dt <= 0) return;
    Vec3 emitter = EmitterPosition();
    if (emitting_) {
        float window = dt;
        elapsed_ += dt;
        if (elapsed_ >= duration) {
            if (looping && duration > 0) {
                // The overshoot carries into the next cycle: with duration 1, a clock reaching 1.1
                // restarts at 0.1. A step longer than several cycles still emits one burst.
                elapsed_ = std::fmod(elapsed_, duration);
                Emit(burst);
            } else {
                // Counts just the part of the step before the end: duration 1, clock 0.9 and dt
                // 0.3 leave a window of 0.1.
                window = std::max(0.0f, dt - (elapsed_ - duration));
                emitting_ = false;
            }
        }
        // The fraction is carried over, or low rates would never emit: rate 10 at steps of 0.05
        // adds 0.5 a step, one particle every second step.
        pending_ += rate * window;
        int n = static_cast<int>(pending_);
        pending_ -= static_cast<float>(n);
        EmitOver(n, lastEmitter_, emitter);
    }
    lastEmitter_ = emitter;
    // Clamped at 0 because a long step with strong drag would otherwise turn the velocity round.
    float keep = std::max(0.0f, 1 - drag * dt);
    for (auto& p : particles_) {
        p.velocity.y -= gravity * dt;
        p.velocity *= keep;
        p.position += p.velocity * dt;
        p.age += dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Color ParticleEffect::ColorAt(float t) const {
    return glm::mix(startColor, endColor, glm::clamp(t, 0.0f, 1.0f));
}

float ParticleEffect::SizeAt(const Particle& p) const {
    float t = glm::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return glm::mix(startSize, endSize, t) * p.size;
}

}  // namespace rb
