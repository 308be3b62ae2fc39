#pragma once
// View matrices and frustum tests shared by cameras, shadows and culling.
#include "engine/core/Math.h"

namespace rb {

/**
 * World to view space for an eye at position with the given rotation: the eye looks along its
 * +z with +x to the right of the image. GL views look down -z, so this mirrors; the backends
 * treat clockwise triangles as front faces accordingly.
 */
inline Mat4 ViewFromPose(const Vec3& position, const Quat& rotation) {
    Vec3 right = rotation * Vec3(1, 0, 0);
    Vec3 up = rotation * Vec3(0, 1, 0);
    Vec3 forward = rotation * Vec3(0, 0, 1);
    Mat4 view(1.0f);
    for (int i = 0; i < 3; ++i) {
        view[i][0] = right[i];
        view[i][1] = up[i];
        view[i][2] = -forward[i];
    }
    view[3][0] = -glm::dot(right, position);
    view[3][1] = -glm::dot(up, position);
    view[3][2] = glm::dot(forward, position);
    return view;
}

/** The six planes (xyz normal pointing inside, w distance) of a view-projection's frustum. */
struct Frustum {
    Vec4 planes[6];

    explicit Frustum(const Mat4& m) {
        Mat4 t = glm::transpose(m);
        planes[0] = t[3] + t[0];
        planes[1] = t[3] - t[0];
        planes[2] = t[3] + t[1];
        planes[3] = t[3] - t[1];
        planes[4] = t[3] + t[2];
        planes[5] = t[3] - t[2];
        for (auto& p : planes) p /= glm::length(Vec3(p));
    }
    /** False only when the sphere lies wholly outside one of the planes. */
    bool Overlaps(const Vec3& centre, float radius) const {
        for (const auto& p : planes)
            if (glm::dot(Vec3(p), centre) + p.w < -radius) return false;
        return true;
    }
};

}  // namespace rb
