/*
 * Keeps a value between 0 and 1, mirrors it into the anchors of the fill and handle rects before
 * each layout, and turns presses and drags into new values. Pointer input goes through
 * ChangeValue, which runs the bound calls only if the clamped value differs from the old one.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRect.h"

namespace rb {

void Slider::Reflect(Reflector& r) {
    r.Field("value", value);
    r.Field("fill", fill);
    r.Field("handle", handle);
    r.Field("interactable", interactable);
    r.Field("onValueChanged", onValueChanged);
}

void Slider::SetValue(float v) {
    value = std::clamp(v, 0.0f, 1.0f);
}

void Slider::ChangeValue(float v) {
    float before = value;
    SetValue(v);
    if (value == before) return;
    std::vector<UiCall> calls = onValueChanged;  // a call may change the scene
    for (auto& call : calls) call.Invoke();
}

void Slider::PrepareLayout(UiModule&, UiNodeStyle&) {
    // value is a public, reflected field, so it can be set without SetValue's clamp; the anchors
    // are kept in range here.
    float v = std::clamp(value, 0.0f, 1.0f);
    if (fill)
        if (auto* rect = fill->GetComponent<UiRect>()) rect->anchorMax.x = v;
    if (handle)
        if (auto* rect = handle->GetComponent<UiRect>()) rect->anchorMin.x = rect->anchorMax.x = v;
}

void Slider::OnPointerDown(const PointerEvent& e) {
    FollowPointer(e.position);
}

void Slider::OnPointerDrag(const PointerEvent& e) {
    FollowPointer(e.position);
}

void Slider::FollowPointer(Vec2 position) {
    if (!interactable) return;
    UiModule* ui = Ui();
    if (ui) ui->SetSelected(&Object());
    UiBox box;
    if (!ui || !ui->Locate(Object(), box) || box.Size().x <= 0) return;
    // With the box starting at 100 and 200 wide, a pointer at 150 gives 0.25; one at 400 gives
    // 1.5, which SetValue clamps to 1.
    ChangeValue((position.x - box.min.x) / box.Size().x);
}

}  // namespace rb
