#include "game/autopilot/AutopilotRoute.h"

void AutopilotRoute::Reflect(rb::Reflector& r) {
    r.Field("steps", steps);
}

float AutopilotRoute::Duration() const {
    float total = 0;
    for (const rb::Vec3& s : steps) total += s.z;
    return total;
}

rb::Vec2 AutopilotRoute::AxesAt(double t) const {
    if (t < 0) return rb::Vec2(0);
    double end = 0;
    for (const rb::Vec3& s : steps) {
        end += s.z;
        if (t < end) return rb::Vec2(s.x, s.y);
    }
    return rb::Vec2(0);
}
