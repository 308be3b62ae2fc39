/*
 * Turns pointer input into clicks and picks the button's look at layout time. A press only
 * selects; the release hit-tests again before it reaches Click. Press, hover and focus are asked
 * of UiModule in PrepareLayout, so no copy of that state is kept here.
 */
#include "engine/ui/Button.h"

#include "engine/audio/AudioModule.h"
#include "engine/core/World.h"
#include "engine/ui/UiModule.h"

namespace rb {

void Button::Reflect(Reflector& r) {
    r.Field("interactable", interactable);
    r.Field("onClick", onClick);
    r.Field("normalTint", normalTint);
    r.Field("hoverTint", hoverTint);
    r.Field("pressedTint", pressedTint);
    r.Field("disabledTint", disabledTint);
    r.Field("pressedScale", pressedScale);
    r.Field("cancel", cancel);
    r.Field("firstFocus", firstFocus);
    r.Field("clickSound", clickSound);
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    if (UiModule* ui = Ui()) ui->SetSelected(&Object());
}

void Button::OnPointerUp(const PointerEvent& e) {
    if (!interactable || !IsEnabled()) return;
    UiModule* ui = Ui();
    SceneObject* hit = ui ? ui->HitTest(e.position) : nullptr;
    // A hit on an object nested under the button counts as the button; without a UiModule there is
    // no hit and nothing runs.
    if (hit && (hit == &Object() || hit->IsDescendantOf(Object()))) Click();
}

void Button::Click() {
    if (!clickSound.empty())
        if (auto* audio = GetWorld().Get<AudioModule>()) audio->Play(clickSound);
    // A bound operation may change the scene; copies keep the loop safe.
    std::vector<UiCall> calls = onClick;
    for (auto& call : calls) call.Invoke();
    auto listeners = listeners_;
    for (auto& listener : listeners) listener();
}

void Button::PrepareLayout(UiModule& ui, UiNodeStyle& style) {
    if (!interactable) {
        style.tint = disabledTint;
    } else if (ui.IsPressed(Object())) {
        style.tint = pressedTint;
        // Multiplied, not assigned, so a scale already in style still counts: 0.5 with a
        // pressedScale of 0.9 gives 0.45.
        style.scale *= pressedScale;
    } else if (ui.IsHovered(Object()) || ui.IsFocused(Object())) {
        style.tint = hoverTint;
    } else {
        style.tint = normalTint;
    }
}

}  // namespace rb
