#pragma once
#include "engine/core/Component.h"

/**
 * Settings screen helper: shows the marker of the saved control side. Like the level, it takes
 * every value of "CONTROL" but "Left" as the right-hand side.
 */
class SavedControlDisplay : public rb::Component {
  public:
    rb::Ref<rb::SceneObject> leftMarker;
    rb::Ref<rb::SceneObject> rightMarker;

    void Reflect(rb::Reflector& r) override;
    void OnCreate() override;
    /** A choice shows "In use" at once, during the fade back to the main menu. */
    void OnFrame() override { OnCreate(); }
};
