/*
 * Turns the camera's clamped lens settings and its object's pose into view and projection
 * matrices, which the two viewport conversions combine in opposite directions, with viewport y
 * running downwards from the top.
 */
#include "engine/render/Camera.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/ViewMath.h"

namespace rb {

void Camera::Reflect(Reflector& r) {
    r.Field("fieldOfView", fieldOfView);
    r.Field("nearClip", nearClip);
    r.Field("farClip", farClip);
    r.Field("clear", clear);
    r.Field("backgroundColor", backgroundColor);
    r.Field("skyTopColor", skyTopColor);
    r.Field("skyHorizonColor", skyHorizonColor);
    r.Field("skyBottomColor", skyBottomColor);
    r.Field("fogStart", fogStart);
    r.Field("fogEnd", fogEnd);
    r.Field("fogAmount", fogAmount);
}

void Camera::OnEnable() {
    RenderRegistry::Track(*this);
}
void Camera::OnDisable() {
    RenderRegistry::Untrack(*this);
}

Mat4 Camera::View() const {
    return ViewFromPose(Object().Position(), Object().Rotation());
}

Mat4 Camera::Projection(float aspect) const {
    // Keeps the depth range positive and non-empty, since equal planes would divide by zero: near
    // 0.1 with far 0.05 gives far 0.1001.
    float nearPlane = std::max(nearClip, 1e-4f);
    float farPlane = std::max(farClip, nearPlane * 1.001f);
    return glm::perspective(glm::radians(glm::clamp(fieldOfView, 1.0f, 179.0f)),
                            std::max(aspect, 1e-4f), nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(const Vec3& world, float aspect) const {
    Vec4 view = View() * Vec4(world, 1);
    Vec4 clip = Projection(aspect) * view;
    // A point level with the eye has w near zero and lands at the viewport centre instead of
    // dividing by it.
    Vec2 ndc = std::abs(clip.w) > 1e-8f ? Vec2(clip) / clip.w : Vec2(0);
    // Points behind the camera still get x and y, mirrored, so check that z is positive.
    return Vec3(ndc.x * 0.5f + 0.5f, 0.5f - ndc.y * 0.5f, -view.z);
}

void Camera::ViewportRay(const Vec2& viewport, float aspect, Vec3& origin, Vec3& direction) const {
    Mat4 inverse = glm::inverse(Projection(aspect) * View());
    Vec2 ndc(viewport.x * 2 - 1, 1 - viewport.y * 2);
    Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    // The ray starts on the near plane, not at the eye; viewport (0, 0) unprojects from NDC (-1,
    // 1).
    origin = Vec3(nearPoint) / nearPoint.w;
    direction = glm::normalize(Vec3(farPoint) / farPoint.w - origin);
}

}  // namespace rb
