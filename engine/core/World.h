#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Module.h"
#include "engine/core/PrefStore.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace rb {

/**
 * Everything that runs: the objects of the scene and the persistent ones, the frame loop, time,
 * delayed calls, routines, the store and the engine modules.
 */
class World {
  public:
    explicit World(std::unique_ptr<PrefStore> prefs = nullptr);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Objects.
    /** A new top-level (or child) object, live and active at once. */
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /**
     * A detached object for building a scene or a template: it takes part in nothing until
     * Adopt. Ownership stays with the world; DiscardStaged frees it when a build fails.
     */
    SceneObject& CreateStaged(std::string name, SceneObject* parent = nullptr);
    /** Makes staged top-level objects live, then creates and enables their active components in
     * order. */
    void Adopt(const std::vector<SceneObject*>& roots);
    void DiscardStaged(const std::vector<SceneObject*>& roots);
    /** Marks an object (and its children) for destruction at the end of the frame. */
    void Destroy(SceneObject& obj);
    /** Copies an object and its children (components and fields) to a new top-level object. */
    SceneObject& Instantiate(const SceneObject& original, const Vec3& position,
                             const Quat& rotation);
    /** Marks the object's top-level ancestor to survive scene loads. */
    void KeepAcrossLoads(SceneObject& obj);
    /** Destroys every object that does not persist, at once (for a scene change). */
    void ClearScene();
    /** Live objects in load order (persistent ones first). */
    const std::vector<SceneObject*>& Objects() const { return order_; }

    /** The first object in load order carrying a T; active ones only unless includeInactive. */
    template <class T>
    T* FindFirst(bool includeInactive = false) const {
        for (auto* obj : order_) {
            if (!includeInactive && !obj->ActiveInHierarchy()) continue;
            if (auto* t = obj->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    Component* FindFirst(const ClassInfo& type, bool includeInactive = false) const;
    /** All components of a class in load order. */
    std::vector<Component*> FindAll(const ClassInfo& type, bool includeInactive = false) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    /** The object at a path of names from the top level ("HUD/Pause"), or nullptr. */
    SceneObject* FindPath(std::string_view path) const;

    // Frame loop.
    /** Runs one frame of unscaledDelta real seconds. */
    void Frame(double unscaledDelta);
    /** Suspends the game (focus lost, a full-screen ad): frames only read input and draw. */
    void Suspend(int reason);
    void Resume(int reason);
    bool IsSuspended() const { return suspendMask_ != 0; }
    Time& GetTime() { return time_; }
    const Time& GetTime() const { return time_; }
    void SetTimeScale(float scale) { time_.scale = scale; }

    // Scheduling (through Component).
    void CallAfter(Component& c, std::string_view op, float delay, float interval, bool repeating);
    void CancelCalls(Component& c, std::string_view op);
    void StartRoutine(Component& owner, Routine routine);
    size_t PendingCallCount() const { return calls_.size(); }

    // Services.
    PrefStore& Prefs() { return *prefs_; }
    /** The game's random source; the application seeds it (--seed, fixed in counted runs). */
    Random& GetRandom() { return random_; }
    void SetPrefs(std::unique_ptr<PrefStore> prefs) { prefs_ = std::move(prefs); }
    void AddModule(std::unique_ptr<Module> module);
    template <class M>
    M* Get() const {
        auto it = modulesByType_.find(typeid(M));
        if (it != modulesByType_.end()) return static_cast<M*>(it->second);
        for (auto& m : modules_)
            if (auto* found = dynamic_cast<M*>(m.get())) return found;
        return nullptr;
    }
    /** Called when a frame asked to quit (the platform quit request). */
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    /** Forgets a quit request (the monkey test plays on past a quit button). */
    void CancelQuit() { quitRequested_ = false; }
    /** Changes whenever any object's transform changes: lets modules skip scans of still scenes. */
    uint64_t TransformEpoch() const { return transformEpoch_; }

  private:
    friend class SceneObject;
    friend struct WaitSeconds;
    friend struct NextFrame;
    struct DelayedCall {
        Component* target;
        std::weak_ptr<const void> life;
        const OperationInfo* op;
        double due;
        float interval;
        bool repeating;
        uint64_t seq;
    };
    struct RunningRoutine {
        Routine::Handle handle;
        std::weak_ptr<const void> ownerLife;
    };

    void Register(SceneObject& obj);
    void CreateAndEnable(SceneObject& obj);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void AddToHookLists(Component& c);
    void RemoveFromHookLists(Component& c);
    void RunPendingStarts();
    void RunHook(std::vector<Component*>& list, bool frame);
    void RunDueCalls();
    void RunRoutines();
    void DestroyPending();
    void DestroyNow(SceneObject& obj);
    void RemoveDead();
    void CompactHookList(std::vector<Component*>& list, bool frame);

    std::unique_ptr<PrefStore> prefs_;
    std::vector<std::unique_ptr<SceneObject>> owned_;
    std::vector<SceneObject*> order_;
    std::vector<SceneObject*> destroyQueue_;
    std::vector<std::weak_ptr<const void>> destroyLives_;
    bool deadObjects_ = false;
    std::vector<Component*> frameList_;
    std::vector<Component*> physicsList_;
    bool frameListDirty_ = false;
    bool physicsListDirty_ = false;
    std::vector<Component*> startQueue_;
    std::vector<std::weak_ptr<const void>> startLives_;
    std::vector<DelayedCall> calls_;
    uint64_t callSeq_ = 0;
    std::vector<RunningRoutine> routines_;
    std::vector<std::unique_ptr<Module>> modules_;
    std::unordered_map<std::type_index, Module*> modulesByType_;
    Time time_;
    Random random_;
    double accumulator_ = 0;
    int suspendMask_ = 0;
    bool quitRequested_ = false;
    uint64_t transformEpoch_ = 0;
};

/** Reasons for World::Suspend. */
enum SuspendReason : int { kSuspendFocus = 1, kSuspendAd = 2 };

}  // namespace rb
