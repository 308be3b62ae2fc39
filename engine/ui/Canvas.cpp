/*
 * Registers the canvas with the UI module while it is enabled and derives its scale from the
 * window size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/ui/UiModule.h"

namespace rb {

void Canvas::Reflect(Reflector& r) {
    r.Field("sortOrder", sortOrder);
    r.Field("referenceSize", referenceSize);
}

void Canvas::OnEnable() {
    if (UiModule* ui = Ui()) ui->AddCanvas(*this);
}

void Canvas::OnDisable() {
    if (UiModule* ui = Ui()) ui->RemoveCanvas(*this);
}

float Canvas::ScaleFor(Vec2 screen) const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    // A 1280x1080 window against 1920x1080 gives min(0.667, 1) = 0.667.
    return std::min(screen.x / referenceSize.x, screen.y / referenceSize.y);
}

}  // namespace rb
