#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace rb {

class World;

/**
 * An object of the running scene: name, tag, layer, own active flag, a transform in a
 * hierarchy, and its components. Owned by its World; reach it from elsewhere through Ref.
 */
class SceneObject {
  public:
    explicit SceneObject(World& world, std::string name = "Object");
    ~SceneObject();
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /** The object's own flag. */
    bool SelfActive() const { return active_; }
    /** True when this object and all its ancestors are active. */
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /** Activates or deactivates; components below enable or disable (created on first activation).
     */
    void SetActive(bool active);

    // Transform. World values are derived from the local ones and the parent chain.
    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& q);
    void SetLocalScale(const Vec3& s);
    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& q);
    /** Scale of the whole chain (products of local scales; exact without rotated non-uniform
     * scale). */
    Vec3 LossyScale() const;
    const Mat4& LocalToWorld() const;
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    /** Rotates by Euler angles in degrees about the object's own axes. */
    void Rotate(const Vec3& eulerDegrees);
    /** Changes with every change of this object's world transform (its own or an ancestor's). */
    uint64_t TransformVersion() const { return transformVersion_; }

    // Hierarchy.
    SceneObject* Parent() const { return parent_; }
    /** Re-parents (nullptr: top level), keeping the world placement unless keepWorld is false. */
    void SetParent(SceneObject* parent, bool keepWorld = true);
    const std::vector<SceneObject*>& Children() const { return children_; }
    SceneObject* FirstChild() const { return children_.empty() ? nullptr : children_.front(); }
    SceneObject& Root();
    /** The descendant at a path of child names separated by '/', or nullptr. */
    SceneObject* FindChild(std::string_view path) const;
    /** Names from the top level down, separated by '/'. */
    std::string Path() const;
    bool IsDescendantOf(const SceneObject& ancestor) const;

    // Components.
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /** Every T on this object and below it, depth first (an object before its children). */
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectComponents(out, includeInactive);
        return out;
    }
    /** Adds a component of a registered class; on an active live object it is created at once. */
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(Registry::Global().Of<T>()));
    }
    Component& AddComponent(const ClassInfo& type);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    World& GetWorld() const { return *world_; }
    /** Destroy was asked; the object goes at the end of the frame. */
    bool IsDestroyPending() const { return destroyPending_; }
    bool IsPersistent() const { return persistent_; }
    std::weak_ptr<const void> LifeHandle() const { return life_; }

  private:
    friend class World;
    template <class T>
    void CollectComponents(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_ && live_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto* child : children_) child->CollectComponents(out, includeInactive);
    }
    void MarkTransformChanged();
    void UpdateActiveInHierarchy(bool parentActive, std::vector<SceneObject*>& changed);
    /** Recomputes activity below this object and enables or disables what changed. */
    void RefreshActivity();
    void RemoveChild(SceneObject* child);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;  // adopted by the world: hooks run
    bool destroyPending_ = false;
    bool dying_ = false;  // inside its destruction: nothing may enable it again
    bool persistent_ = false;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    mutable Mat4 localToWorld_{1.0f};
    mutable bool worldDirty_ = true;
    uint64_t transformVersion_ = 1;
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<int> life_;
};

template <class T>
T* Component::GetComponent() const {
    return object_->GetComponent<T>();
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && live_) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* child : children_)
        if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace rb
