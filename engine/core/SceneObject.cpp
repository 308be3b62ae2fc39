/*
 * Keeps a tree of objects whose world transform and activity follow from local values and the
 * parent chain. Transform setters write local values and mark the subtree changed; the matrix is
 * rebuilt on the next read. SetActive and SetParent recompute activity down the tree, then have
 * the world create, enable or disable the components concerned. Until the world adopts an object
 * (live_), flags are merely recorded and no hooks run.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/World.h"

namespace rb {

SceneObject::SceneObject(World& world, std::string name)
    : world_(&world), name_(std::move(name)), life_(std::make_shared<int>(0)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    if (live_) RefreshActivity();
}

// Works in two passes: flags are settled for the whole subtree before hooks run, so a hook that
// looks at another object sees the new state. The second pass reads activeInHierarchy_ afresh,
// because an earlier hook may have switched the object again.
void SceneObject::RefreshActivity() {
    bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
    std::vector<SceneObject*> changed;
    UpdateActiveInHierarchy(parentActive, changed);
    for (auto* obj : changed) {
        if (obj->activeInHierarchy_) {
            world_->CreateAndEnable(*obj);
        } else {
            for (auto& c : obj->components_)
                if (c->enabled_) world_->DisableComponent(*c);
        }
    }
}

// Stops where the value stays the same, since the objects below take nothing else from above. An
// inactive child of a reactivated parent thus keeps its own subtree off. Parents enter changed
// before their children.
void SceneObject::UpdateActiveInHierarchy(bool parentActive, std::vector<SceneObject*>& changed) {
    bool now = parentActive && active_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    changed.push_back(this);
    for (auto* child : children_) child->UpdateActiveInHierarchy(now, changed);
}

// Goes down the whole subtree even if it is already dirty: stopping early would leave the versions
// of descendants unchanged, and code comparing TransformVersion would miss the move.
void SceneObject::MarkTransformChanged() {
    worldDirty_ = true;
    ++transformVersion_;
    ++world_->transformEpoch_;
    for (auto* child : children_) child->MarkTransformChanged();
}

void SceneObject::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkTransformChanged();
}

void SceneObject::SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    MarkTransformChanged();
}

void SceneObject::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkTransformChanged();
}

const Mat4& SceneObject::LocalToWorld() const {
    if (worldDirty_) {
        Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
        localToWorld_ = parent_ ? parent_->LocalToWorld() * local : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

Vec3 SceneObject::Position() const {
    return Vec3(LocalToWorld()[3]);
}

Quat SceneObject::Rotation() const {
    return parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
}

Vec3 SceneObject::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

void SceneObject::SetPosition(const Vec3& p) {
    SetLocalPosition(parent_ ? Vec3(glm::inverse(parent_->LocalToWorld()) * Vec4(p, 1.0f)) : p);
}

void SceneObject::SetRotation(const Quat& q) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

void SceneObject::Rotate(const Vec3& eulerDegrees) {
    SetLocalRotation(localRotation_ * QuatFromEuler(eulerDegrees));
}

void SceneObject::RemoveChild(SceneObject* child) {
    children_.erase(std::remove(children_.begin(), children_.end(), child), children_.end());
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorld) {
    // A parent from the object's own subtree is refused, as the loop would make the recursions and
    // parent walks endless.
    if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(*this))) return;
    Vec3 worldPos = Position();
    Quat worldRot = Rotation();
    Vec3 worldScale = LossyScale();
    if (parent_) parent_->RemoveChild(this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorld) {
        if (parent_) {
            localPosition_ = Vec3(glm::inverse(parent_->LocalToWorld()) * Vec4(worldPos, 1.0f));
            localRotation_ = glm::normalize(glm::inverse(parent_->Rotation()) * worldRot);
            Vec3 ps = parent_->LossyScale();
            // World scale 6 under a parent scaled by 3 gives 2; an axis where the parent's scale
            // is 0 gets 0 instead of a division by zero.
            localScale_ =
                Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                     ps.z != 0 ? worldScale.z / ps.z : 0);
        } else {
            localPosition_ = worldPos;
            localRotation_ = worldRot;
            localScale_ = worldScale;
        }
    }
    MarkTransformChanged();
    // Moving under an inactive parent (or out from under one) changes what is active.
    if (live_) RefreshActivity();
}

SceneObject& SceneObject::Root() {
    SceneObject* r = this;
    while (r->parent_) r = r->parent_;
    return *r;
}

bool SceneObject::IsDescendantOf(const SceneObject& ancestor) const {
    for (SceneObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

// An empty path gives the object itself, which World::FindPath relies on. Empty parts and "." are
// skipped and ".." climbs, so "Arm//Hand/.." ends at Arm. Among children of the same name the
// first is taken, even if the rest of the path fails there.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const SceneObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!cur->parent_) return nullptr;
            cur = cur->parent_;
            continue;
        }
        const SceneObject* next = nullptr;
        for (auto* child : cur->children_)
            if (child->name_ == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<SceneObject*>(cur);
}

std::string SceneObject::Path() const {
    return parent_ ? parent_->Path() + "/" + name_ : name_;
}

Component& SceneObject::AddComponent(const ClassInfo& type) {
    std::unique_ptr<Component> c = type.create();
    c->object_ = this;
    c->class_ = &type;
    Component& ref = *c;
    components_.push_back(std::move(c));
    // The walk covers the earlier components too; their created_ and enabled_ flags keep hooks
    // from running twice. OnCreate and OnEnable run before the caller gets the reference.
    if (live_ && activeInHierarchy_) world_->CreateAndEnable(*this);
    return ref;
}

}  // namespace rb
