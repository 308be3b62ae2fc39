#pragma once
#include <vector>

#include "engine/ui/UiCall.h"
#include "engine/ui/UiElement.h"

namespace rb {

/**
 * A bar showing value 0..1: the fill object's rect is stretched from the left to value (its
 * anchorMax.x), a handle object, if any, sits at value. Interactable sliders follow a pointer
 * dragged along them and the left and right keys while selected, and run onValueChanged after
 * each change the player makes; a progress bar is not interactable (the default).
 */
class Slider : public UiElement {
  public:
    float value = 0;
    Ref<SceneObject> fill;
    Ref<SceneObject> handle;
    bool interactable = false;
    /** Run after the player changed the value (drag or keys), not after SetValue. */
    std::vector<UiCall> onValueChanged;

    void Reflect(Reflector& r) override;
    void PrepareLayout(UiModule& ui, UiNodeStyle& style) override;
    bool IsRaycastTarget() const override { return interactable; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent&) override {}
    void OnPointerDrag(const PointerEvent& e) override;

    void SetValue(float v);
    /** SetValue as the player does it: runs onValueChanged when the value moved. */
    void ChangeValue(float v);

  private:
    void FollowPointer(Vec2 position);
};

}  // namespace rb
