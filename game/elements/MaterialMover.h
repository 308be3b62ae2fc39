#pragma once
#include "engine/core/Component.h"

namespace rb {
class MeshRenderer;
}

/**
 * Scrolls the main texture of its object's own material: the offset is (0, t × scrollSpeed),
 * t the scaled seconds since start, absolute rather than added up, so it stands still in a
 * pause and the texture's wrapping repeats it.
 */
class MaterialMover : public rb::Component {
  public:
    /** Texture lengths per second. */
    float scrollSpeed = 0.5f;
    /** The renderer on the object itself. */
    rb::Ref<rb::MeshRenderer> rend;

    void Reflect(rb::Reflector& r) override;
    /** Finds the renderer. */
    void OnStart() override;
    /** Sets the offset. */
    void OnFrame() override;
};
