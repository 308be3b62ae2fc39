#pragma once
#include "engine/core/Component.h"

/** On a user-interface element: whether a pointer is held on it. */
class JoysticMovement : public rb::Component {
  public:
    bool presed = false;

    void Reflect(rb::Reflector& r) override;
    void OnPointerDown(const rb::PointerEvent& e) override;
    void OnPointerUp(const rb::PointerEvent& e) override;
};
