#pragma once
#include "engine/core/Component.h"

namespace rb {

/**
 * The scene's sun: light along its object's forward (+z), soft shadows from a shadow map
 * around the camera, and the hemisphere ambient light that keeps shaded sides bright.
 */
class DirectionalLight : public Component {
  public:
    Color color{1.0f, 0.97f, 0.92f, 1};
    float intensity = 1.0f;
    Color ambientSkyColor{0.66f, 0.76f, 0.92f, 1};
    Color ambientGroundColor{0.52f, 0.48f, 0.46f, 1};
    float ambientIntensity = 1.0f;
    bool shadows = true;
    /** How dark shadows are: 0 none, 1 no direct light at all. */
    float shadowStrength = 0.62f;
    /** Filter radius in shadow-map texels. */
    float shadowSoftness = 1.6f;
    /** Radius around the camera's focus that receives shadows. */
    float shadowDistance = 28;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;
    /** The direction light travels (unit). */
    Vec3 Direction() const;

  private:
    friend class RenderRegistry;
    int renderSlot_ = -1;
};

}  // namespace rb
