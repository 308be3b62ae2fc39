/*
 * Keeps the light in the render registry between OnEnable and OnDisable, and gives the frame
 * set-up the direction its light travels.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/core/SceneObject.h"
#include "engine/render/RenderRegistry.h"

namespace rb {

void DirectionalLight::Reflect(Reflector& r) {
    r.Field("color", color);
    r.Field("intensity", intensity);
    r.Field("ambientSkyColor", ambientSkyColor);
    r.Field("ambientGroundColor", ambientGroundColor);
    r.Field("ambientIntensity", ambientIntensity);
    r.Field("shadows", shadows);
    r.Field("shadowStrength", shadowStrength);
    r.Field("shadowSoftness", shadowSoftness);
    r.Field("shadowDistance", shadowDistance);
}

void DirectionalLight::OnEnable() {
    RenderRegistry::Track(*this);
}
void DirectionalLight::OnDisable() {
    RenderRegistry::Untrack(*this);
}

// Normalised here so that callers can count on unit length, whatever the length of the object's
// forward vector.
Vec3 DirectionalLight::Direction() const {
    return glm::normalize(Object().Forward());
}

}  // namespace rb
