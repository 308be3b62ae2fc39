#pragma once
#include <string>

#include "engine/ui/UiElement.h"

namespace rb {

/**
 * A filled rectangle: colour, an optional texture from assets/textures, rounded corners and a
 * soft drop shadow. A panel is an Image on a UiRect. It catches pointers unless raycastTarget
 * is off, also when fully transparent (an invisible hit area).
 */
class Image : public UiElement {
  public:
    Color color{1, 1, 1, 1};
    /** Texture name (a PNG under assets/textures, or one registered with the UI module); empty:
     * plain. */
    std::string texture;
    /** Corner radius in reference units. */
    float cornerRadius = 0;
    /** Drop shadow distance in reference units (0: none). */
    float shadow = 0;
    bool raycastTarget = true;

    void Reflect(Reflector& r) override;
    bool IsRaycastTarget() const override { return raycastTarget; }
    void Submit(UiModule& ui, UiDrawSink& sink, const UiNode& node) override;
};

}  // namespace rb
