/*
 * Turns a held pointer, scripted axes or device input into one deflection and moves the knob to
 * show it. Pointer events update pointerAxes_ through FollowPointer, while PrepareLayout reads
 * whatever Axes selects.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRect.h"

namespace rb {

namespace {
Vec2 ClampToCircle(Vec2 v) {
    float length = glm::length(v);
    return length > 1 ? v / length : v;
}
}  // namespace

void Joystick::Reflect(Reflector& r) {
    r.Field("knob", knob);
    r.Field("radius", radius);
    r.Field("useDevices", useDevices);
}

void Joystick::OnEnable() {
    if (UiModule* ui = Ui()) ui->AddJoystick(*this);
}

void Joystick::OnDisable() {
    // Drops the pointer as well, or the joystick would come back still held and refuse new
    // presses.
    Release();
    deviceAxes_ = {0, 0};
    if (UiModule* ui = Ui()) ui->RemoveJoystick(*this);
}

Vec2 Joystick::Axes() const {
    if (pointerId_ >= 0) return pointerAxes_;
    if (scripted_) return *scripted_;
    return deviceAxes_;
}

void Joystick::SetScriptedAxes(float h, float v) {
    // Limiting each axis is not enough: (1, 1) has length 1.41 and becomes (0.71, 0.71).
    scripted_ = ClampToCircle(glm::clamp(Vec2(h, v), Vec2(-1), Vec2(1)));
}

void Joystick::OnPointerDown(const PointerEvent& e) {
    if (pointerId_ >= 0) return;  // already held by another finger
    pointerId_ = e.pointerId;
    FollowPointer(e.position);
}

void Joystick::OnPointerDrag(const PointerEvent& e) {
    if (e.pointerId == pointerId_) FollowPointer(e.position);
}

void Joystick::OnPointerUp(const PointerEvent& e) {
    if (e.pointerId == pointerId_) Release();
}

void Joystick::Release() {
    pointerId_ = -1;
    pointerAxes_ = {0, 0};
}

void Joystick::FollowPointer(Vec2 position) {
    UiModule* ui = Ui();
    UiBox box;
    Vec2 scale{1, 1};
    if (!ui || !ui->Locate(Object(), box, &scale)) return;
    // The radius is in reference units, so it is scaled to match the pointer's position and the
    // box.
    float pixels = radius > 0 ? radius * std::min(scale.x, scale.y)
                              : 0.5f * std::min(box.Size().x, box.Size().y);
    if (pixels <= 0) return;
    Vec2 d = (position - box.Center()) / pixels;
    // Flips y, as positions grow downwards and axes upwards. With pixels = 50, a pointer 25 right
    // of and 25 above the centre gives (0.5, 0.5).
    pointerAxes_ = ClampToCircle(Vec2(d.x, -d.y));
}

void Joystick::PrepareLayout(UiModule&, UiNodeStyle&) {
    UiRect* rect = knob ? knob->GetComponent<UiRect>() : nullptr;
    if (!rect) return;
    // Captured once, before the first move; reading it again later would add each deflection to
    // the last.
    if (!knobRest_) knobRest_ = rect->anchoredPosition;
    UiRect* own = GetComponent<UiRect>();
    float travel = radius > 0 ? radius
                   : own      ? 0.5f * std::min(own->sizeDelta.x, own->sizeDelta.y)
                              : 0.0f;
    rect->anchoredPosition = *knobRest_ + Axes() * travel;
}

}  // namespace rb
