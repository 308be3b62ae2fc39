#pragma once
#include "engine/core/Module.h"
#include "engine/core/Ref.h"

namespace rb {

class SceneObject;
class Text;

/**
 * Tells the player, once and out of the way, when progress cannot be saved: a small strip at
 * the top of the screen with the store's notice (PrefStore::TakeNotice) for a few seconds. It
 * takes no pointer and survives scene changes.
 */
class StoreNotice : public Module {
  public:
    /** How long a notice stays up, in real seconds. */
    static constexpr double kShowSeconds = 6;

    /** Picks up a new notice, and hides the strip once its time is up. */
    void BeginFrame(World& world) override;
    /** The notice on screen, or null (tests). */
    const Text* Shown() const;

  private:
    void Show(World& world, const std::string& notice);

    Ref<SceneObject> strip_;
    Ref<Text> label_;
    double left_ = 0;
};

}  // namespace rb
