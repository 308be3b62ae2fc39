#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

/** A locked level's marker: a press shakes it and plays a soft sound, so the tap is heard. */
class LockedCell : public rb::Component {
  public:
    /** A clip under sounds/. */
    std::string sound = "locked";
    float amplitude = 14;
    float seconds = 0.35f;

    void Reflect(rb::Reflector& r) override;
    void OnPointerDown(const rb::PointerEvent& e) override;
    void OnPointerUp(const rb::PointerEvent&) override {}
    /** What a press does. */
    void Shake();

  private:
    rb::Routine Shaking();
    bool shaking_ = false;
};
