#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace rb {

/**
 * A line through points, drawn as a ribbon of the given width that always faces the camera,
 * with soft edges and a bright core (a laser beam, a guide line).
 */
class LineRenderer : public Component {
  public:
    std::vector<Vec3> points;
    float width = 0.1f;
    Color color{1, 0.3f, 0.2f, 1};
    /** Points in world space; otherwise relative to the object. */
    bool worldSpace = true;
    /** 0 flat colour .. 1 a white-hot core. */
    float glow = 0.6f;

    void Reflect(Reflector& r) override;
    void OnEnable() override;
    void OnDisable() override;

    void SetPoints(std::vector<Vec3> p) { points = std::move(p); }
    /** Sets point i, growing the list when i is past its end. */
    void SetPoint(size_t i, const Vec3& p);
    /** Point i in world space. */
    Vec3 WorldPoint(size_t i) const;

  private:
    friend class RenderRegistry;
    int renderSlot_ = -1;
};

}  // namespace rb
