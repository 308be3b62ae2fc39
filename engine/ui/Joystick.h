#pragma once
#include <optional>

#include "engine/ui/UiElement.h"

namespace rb {

/**
 * The fixed on-screen joystick: it stays where the scene puts it; a pointer pressed on it moves
 * the knob within radius and sets the axes, each in [-1, 1] (x right, y up), back to 0 on
 * release. Each joystick takes one pointer, so a second finger can work another control. While
 * no pointer holds it, the arrow keys, WASD and a gamepad's left stick deflect it, and a
 * scenario may hold it at set axes.
 */
class Joystick : public UiElement {
  public:
    /** The knob: a child object with a UiRect, moved by anchoredPosition. */
    Ref<SceneObject> knob;
    /** Knob travel in reference units; 0: half the smaller side of the joystick's rect. */
    float radius = 0;
    /** Keys and gamepad deflect this joystick. */
    bool useDevices = true;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;
    bool IsRaycastTarget() const override { return true; }
    void PrepareLayout(UiModule& ui, UiNodeStyle& style) override;

    float Horizontal() const { return Axes().x; }
    float Vertical() const { return Axes().y; }
    /** Pointer first, then scripted axes, then devices. */
    Vec2 Axes() const;
    bool IsHeld() const { return pointerId_ >= 0; }

    /** Holds the joystick at (h, v) until cleared (scenarios); clamped to the unit circle. */
    void SetScriptedAxes(float h, float v);
    void ClearScriptedAxes() { scripted_.reset(); }
    /** What keys and gamepad read this frame (the UI module sets it). */
    void SetDeviceAxes(Vec2 axes) { deviceAxes_ = useDevices ? axes : Vec2(0); }

  private:
    void FollowPointer(Vec2 position);
    void Release();

    int pointerId_ = -1;
    Vec2 pointerAxes_{0, 0};
    Vec2 deviceAxes_{0, 0};
    std::optional<Vec2> scripted_;
    std::optional<Vec2> knobRest_;
};

}  // namespace rb
