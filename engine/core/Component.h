#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Reflect.h"
#include "engine/core/ReflectTypes.h"
#include "engine/core/Routine.h"

namespace rb {

class Collider;
class PrefStore;
class SceneObject;
class World;

/** A pointer press or release on a user-interface element, in window pixels. */
struct PointerEvent {
    Vec2 position{0, 0};
    int pointerId = 0;
};

/**
 * Base of every behaviour. The engine calls the hooks below on fixed occasions; a component
 * overrides only those it needs. Components live on a SceneObject, which owns them.
 */
class Component {
  public:
    Component();
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /** Lists the fields and operations of the class (fields set from scene files by name). */
    virtual void Reflect(Reflector&) {}

    /** Once, when the component is first created on an active object (after its fields are set). */
    virtual void OnCreate() {}
    /** Each time the component becomes active: right after OnCreate and on every re-activation. */
    virtual void OnEnable() {}
    /** Each time the component stops being active: its object or an ancestor was deactivated or
     * destroyed. */
    virtual void OnDisable() {}
    /** Once, before the first OnPhysicsStep or OnFrame of the component. */
    virtual void OnStart() {}
    /** Every frame while active. */
    virtual void OnFrame() {}
    /** Every physics step while active, before the physics world advances. */
    virtual void OnPhysicsStep() {}
    /** Another collider started overlapping a trigger volume of this object or this trigger. */
    virtual void OnTriggerEnter(Collider&) {}
    /** A collider stopped overlapping (it moved out, was deactivated or destroyed). */
    virtual void OnTriggerLeave(Collider&) {}
    /** Another solid body started touching this object's body. */
    virtual void OnCollision(Collider&) {}
    /** A pointer was pressed on this user-interface element. */
    virtual void OnPointerDown(const PointerEvent&) {}
    /** A pointer pressed on this element was released (anywhere). */
    virtual void OnPointerUp(const PointerEvent&) {}
    /** When the object is destroyed (end of frame or scene change), after OnDisable. */
    virtual void OnDestroy() {}

    SceneObject& Object() const { return *object_; }
    World& GetWorld() const;
    const ClassInfo& Class() const { return *class_; }
    /** True between OnEnable and OnDisable. */
    bool IsEnabled() const { return enabled_; }
    std::weak_ptr<const void> LifeHandle() const { return life_; }

    template <class T>
    T* GetComponent() const;

    /** Runs the reflected operation op of this component after delay seconds of game time. */
    void CallAfter(std::string_view op, float delay);
    /** Runs op after delay seconds, then every interval seconds, until the object is destroyed. */
    void CallRepeating(std::string_view op, float delay, float interval);
    /** Cancels pending calls of op (all when empty). */
    void CancelCalls(std::string_view op = {});
    /** Starts a timed routine owned by this component's object; it runs until its first wait now.
     */
    void StartRoutine(Routine routine);

    /** The persistent store of the running world. */
    PrefStore& Prefs() const;

  private:
    friend class SceneObject;
    friend class World;
    SceneObject* object_ = nullptr;
    const ClassInfo* class_ = nullptr;
    std::shared_ptr<int> life_;
    bool created_ = false;
    bool enabled_ = false;
    bool started_ = false;
    bool pendingStart_ = false;
    int frameSlot_ = -1;
    int physicsSlot_ = -1;
};

template <class T>
ClassInfo& Registry::Register(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>);
    auto info = std::make_unique<ClassInfo>();
    info->name = name;
    info->type = typeid(T);
    info->create = [] { return std::unique_ptr<Component>(new T()); };
    info->isInstance = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
    if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) {
        info->hooks |= kHookFrame;
    }
    if constexpr (!std::is_same_v<decltype(&T::OnPhysicsStep), void (Component::*)()>) {
        info->hooks |= kHookPhysicsStep;
    }
    using PointerHook = void (Component::*)(const PointerEvent&);
    if constexpr (!std::is_same_v<decltype(&T::OnPointerDown), PointerHook> ||
                  !std::is_same_v<decltype(&T::OnPointerUp), PointerHook>) {
        info->hooks |= kHookPointer;
    }
    T prototype;
    Reflector reflector(*info, &prototype);
    prototype.Reflect(reflector);
    return Add(std::move(info));
}

template <class T>
const ClassInfo& Registry::Of() const {
    const ClassInfo* info = Find(std::type_index(typeid(T)));
    if (!info) FailUnregistered(typeid(T).name());
    return *info;
}

}  // namespace rb
