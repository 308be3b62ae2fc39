#pragma once
// Small components the scene tests load from fixture files.
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Prefab.h"

namespace rbtest {

/** Notes its hooks in a shared journal as "Create label", "Start label", ... */
class Recorder : public rb::Component {
  public:
    static inline std::vector<std::string> journal;
    static inline std::thread::id createThread;
    /** Instances alive, to see that a failed build leaves none behind. */
    static inline int alive = 0;

    std::string label;
    rb::Ref<Recorder> peer;

    Recorder() { ++alive; }
    ~Recorder() override { --alive; }
    void Reflect(rb::Reflector& r) override {
        r.Field("label", label);
        r.Field("peer", peer);
    }
    void OnCreate() override;
    void OnEnable() override { Note("Enable"); }
    void OnStart() override { Note("Start"); }
    void OnFrame() override { Note("Frame"); }
    void OnDestroy() override { Note("Destroy"); }

  private:
    void Note(const char* hook) { journal.push_back(std::string(hook) + " " + label); }
};

/** A field of every kind the loader sets. */
class Holder : public rb::Component {
  public:
    static inline int alive = 0;
    static inline int32_t shared = 0;

    int32_t count = 0;
    float speed = 1;
    bool flag = false;
    std::string label;
    rb::Vec3 offset{0, 0, 0};
    rb::Vec4 color{1, 1, 1, 1};
    rb::Ref<rb::SceneObject> target;
    rb::Ref<Recorder> recorder;
    std::vector<rb::Ref<rb::SceneObject>> targets;
    std::vector<int32_t> numbers;
    rb::Prefab projectile;

    Holder() { ++alive; }
    ~Holder() override { --alive; }
    void Reflect(rb::Reflector& r) override;
};

/** The persistent singleton rule: the first copy registers and persists, later ones remove
 * themselves. */
class Keeper : public rb::Component {
  public:
    static inline rb::Ref<Keeper> Instance;
    void Reflect(rb::Reflector& r) override { r.Static("Instance", Instance); }
    void OnCreate() override;
};

/** Asks for the scene next by name in its first frame. */
class Switcher : public rb::Component {
  public:
    std::string next;
    void Reflect(rb::Reflector& r) override { r.Field("next", next); }
    void OnFrame() override;

  private:
    bool asked_ = false;
};

/** Registers the classes above (idempotent). */
void RegisterSceneTestComponents();

}  // namespace rbtest
