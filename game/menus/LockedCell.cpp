/*
 * Answers a press on a locked cell with a sound and a short shake run as a routine over several
 * frames. The sound plays on every press, the shake one at a time.
 */
#include "game/menus/LockedCell.h"

#include <cmath>

#include "engine/audio/AudioModule.h"
#include "engine/core/World.h"
#include "engine/ui/UiRect.h"

void LockedCell::Reflect(rb::Reflector& r) {
    r.Field("sound", sound);
    r.Field("amplitude", amplitude);
    r.Field("seconds", seconds);
    r.Operation("Shake", &LockedCell::Shake);
}

void LockedCell::OnPointerDown(const rb::PointerEvent&) {
    Shake();
}

void LockedCell::Shake() {
    if (auto* audio = GetWorld().Get<rb::AudioModule>()) audio->Play(sound);
    // A second shake would take a displaced position as its home.
    if (!shaking_) StartRoutine(Shaking());
}

rb::Routine LockedCell::Shaking() {
    // A fading side-to-side wobble about where the cell stands, then back exactly there.
    auto* rect = Object().GetComponent<rb::UiRect>();
    if (!rect) co_return;
    shaking_ = true;
    rb::Vec2 home = rect->anchoredPosition;
    // With seconds at 0 the loop is skipped, so the division never sees zero.
    for (float t = 0; t < seconds; t += GetWorld().GetTime().unscaledDelta) {
        float fade = 1 - t / seconds;
        rect->anchoredPosition.x = home.x + amplitude * fade * std::sin(t * 60.0f);
        co_await rb::NextFrame{};
    }
    rect->anchoredPosition = home;
    shaking_ = false;
}
