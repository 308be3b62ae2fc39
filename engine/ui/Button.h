#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/UiCall.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiStyle.h"

namespace rb {

/**
 * A pressable control. A press on it makes it the current selection; a release while the
 * pointer is still over it runs its bound operations in order (a press released elsewhere runs
 * nothing). Its look tints the Image on the same object: normal, hover (mouse over it), pressed
 * (held with the pointer over it, and shrunk a little) or disabled (not interactable); the
 * selection shown by keys or a gamepad looks hovered and has a focus ring.
 */
class Button : public UiElement {
  public:
    bool interactable = true;
    std::vector<UiCall> onClick;
    Color normalTint{1, 1, 1, 1};
    Color hoverTint = ui_style::kHoverTint;
    Color pressedTint = ui_style::kPressedTint;
    Color disabledTint = ui_style::kDisabledTint;
    float pressedScale = ui_style::kPressedScale;
    /** Escape, B and Back press it while nothing covers it (back buttons, a dialog's "no"). */
    bool cancel = false;
    /** Where keys start when nothing is selected yet (a screen's main action, a dialog's "no"). */
    bool firstFocus = false;
    /** Played on a click when set (a clip name under assets/sounds). */
    std::string clickSound;

    void Reflect(Reflector& r) override;
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    bool IsRaycastTarget() const override { return true; }
    void PrepareLayout(UiModule& ui, UiNodeStyle& style) override;

    /** Runs what a click runs: the sound, the bound operations, then the listeners. */
    void Click();
    /** A callback for engine code that builds its own interface; not part of scene data. */
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }

  private:
    std::vector<std::function<void()>> listeners_;
};

}  // namespace rb
