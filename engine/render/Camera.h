#pragma once
#include "engine/core/Component.h"

namespace rb {

/** What a camera paints behind the scene. */
enum class CameraClear : int32_t { Sky = 0, SolidColor = 1 };

/**
 * A perspective camera. It looks along its object's forward (+z) with the object's up, keeping
 * whatever orientation the scene gives it; the first enabled camera draws the frame. It also
 * carries the frame's sky and the fog that fades far things into the horizon.
 */
class Camera : public Component {
  public:
    /** Vertical field of view in degrees. */
    float fieldOfView = 60;
    float nearClip = 0.1f;
    float farClip = 600;
    CameraClear clear = CameraClear::Sky;
    Color backgroundColor{0.62f, 0.80f, 0.98f, 1};
    Color skyTopColor{0.40f, 0.66f, 0.97f, 1};
    Color skyHorizonColor{0.87f, 0.94f, 1.0f, 1};
    Color skyBottomColor{0.70f, 0.83f, 0.98f, 1};
    /** Distance where the fog starts and where it reaches fogAmount (0: no fog, 1: all sky). */
    float fogStart = 45;
    float fogEnd = 320;
    float fogAmount = 0.65f;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    /** World to view space (GL convention: the view looks down -z, +x to the screen's right). */
    Mat4 View() const;
    Mat4 Projection(float aspect) const;
    /**
     * A world point in viewport coordinates: x, y in 0..1 from the top-left, z the distance in
     * front of the camera (negative behind it).
     */
    Vec3 WorldToViewport(const Vec3& world, float aspect) const;
    /** The ray through a viewport point (0..1 from the top-left): origin on the near plane. */
    void ViewportRay(const Vec2& viewport, float aspect, Vec3& origin, Vec3& direction) const;

  private:
    friend class RenderRegistry;
    int renderSlot_ = -1;
};

}  // namespace rb
