/*
 * Gives the loader components whose effects tests can observe: recorded hooks, reflected fields,
 * an object kept across loads and a scene switch. Registration ties each class to the "type" name
 * used in the JSON.
 */
#include "SceneTestComponents.h"

#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"

namespace rbtest {

void Recorder::OnCreate() {
    createThread = std::this_thread::get_id();
    // The peer's fields are already set: a scene is built whole before anything is created.
    journal.push_back("Create " + label + (peer ? " peer=" + peer->label : ""));
}

// These strings are the keys scene files and "set" overrides use, so renaming one breaks the
// fixtures.
void Holder::Reflect(rb::Reflector& r) {
    r.Field("count", count);
    r.Field("speed", speed);
    r.Field("flag", flag);
    r.Field("label", label);
    r.Field("offset", offset);
    r.Field("color", color);
    r.Field("target", target);
    r.Field("recorder", recorder);
    r.Field("targets", targets);
    r.Field("numbers", numbers);
    r.Field("projectile", projectile);
    r.Static("shared", shared);
}

void Keeper::OnCreate() {
    if (!Instance) {
        Instance = this;
        GetWorld().KeepAcrossLoads(Object());
    } else {
        // Instance stays with the first copy; this one remains in the world until the destruction
        // takes effect.
        GetWorld().Destroy(Object());
    }
}

void Switcher::OnFrame() {
    // Limits each instance to one request, however many frames it runs.
    if (asked_) return;
    asked_ = true;
    GetWorld().Get<rb::SceneManager>()->LoadScene(next);
}

void RegisterSceneTestComponents() {
    auto& registry = rb::Registry::Global();
    registry.Register<Recorder>("Recorder");
    registry.Register<Holder>("Holder");
    registry.Register<Keeper>("Keeper");
    registry.Register<Switcher>("Switcher");
}

}  // namespace rbtest
