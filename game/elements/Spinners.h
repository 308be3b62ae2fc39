#pragma once
#include "engine/core/Component.h"

/** Spins its object about its own up axis at speed degrees per second of game time. */
class Rotator : public rb::Component {
  public:
    /** Degrees per second (scene data). */
    float speed = 0;

    void Reflect(rb::Reflector& r) override;
    /** Turns by speed × frame time about the own up axis. */
    void OnFrame() override;
};

/** Spins its object by an Euler-angle rate about its own axes while isRotating. */
class WheelController : public rb::Component {
  public:
    /** Euler-angle rate vector, degrees per second before rotateSpeed (scene data). */
    rb::Vec3 rotateDirection{0, 0, 0};
    /** Rate factor (scene data). */
    float rotateSpeed = 0;
    /** Spins only while true (scene data). */
    bool isRotating = false;

    void Reflect(rb::Reflector& r) override;
    /** Turns by rotateDirection × rotateSpeed × frame time while isRotating. */
    void OnFrame() override;
};
