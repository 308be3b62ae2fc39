/*
 * Runs a scene: owns its objects, calls component hooks and ends objects at fixed points. Objects
 * are built staged, without hooks and hidden from searches, until Adopt lists them and enables
 * their components, which join the frame and physics lists after OnStart. Frame drives starts,
 * physics steps, frame hooks, delayed calls, routines and modules in that order. Since hooks may
 * change these structures during a walk, queues are moved out first, lists get null holes, and
 * life handles tell whether a stored pointer still holds.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Log.h"

namespace rb {

namespace {
constexpr double kTimeEpsilon = 1e-6;

void CollectSubtree(SceneObject* obj, std::vector<SceneObject*>& out) {
    out.push_back(obj);
    for (auto* child : obj->Children()) CollectSubtree(child, out);
}
}  // namespace

World::World(std::unique_ptr<PrefStore> prefs) : prefs_(std::move(prefs)) {
    if (!prefs_) prefs_ = MakeMemoryPrefStore();
    // Class-wide values belong to a run of the game, and a new world is a new run.
    Registry::Global().ResetClassWideValues();
}

// Order matters: routine frames go first, while the objects they may refer to still exist, and
// modules last, so that OnDisable and OnDestroy can still reach them.
World::~World() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
    routines_.clear();
    std::vector<SceneObject*> roots;
    for (auto* obj : order_)
        if (!obj->parent_) roots.push_back(obj);
    for (auto* root : roots)
        if (root->life_) DestroyNow(*root);
    modules_.clear();
}

// ---------------------------------------------------------------------------------------------
// Objects

SceneObject& World::CreateStaged(std::string name, SceneObject* parent) {
    owned_.push_back(std::make_unique<SceneObject>(*this, std::move(name)));
    SceneObject& obj = *owned_.back();
    if (parent) obj.SetParent(parent, false);
    return obj;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    SceneObject& obj = CreateStaged(std::move(name), parent);
    Adopt({&obj});
    return obj;
}

void World::Register(SceneObject& obj) {
    obj.live_ = true;
    order_.push_back(&obj);
}

// Lists the subtrees of all roots and settles their flags before the first hook runs, so OnCreate
// in one object can already find the others. Life and activity are tested per object, as an
// earlier hook may have changed them.
void World::Adopt(const std::vector<SceneObject*>& roots) {
    std::vector<SceneObject*> all;
    for (auto* root : roots) {
        size_t first = all.size();
        CollectSubtree(root, all);
        for (size_t i = first; i < all.size(); ++i) Register(*all[i]);
        std::vector<SceneObject*> ignored;
        root->activeInHierarchy_ = !root->active_;  // force a recompute below
        root->UpdateActiveInHierarchy(root->parent_ ? root->parent_->activeInHierarchy_ : true,
                                      ignored);
    }
    for (auto* obj : all)
        if (obj->life_ && obj->activeInHierarchy_) CreateAndEnable(*obj);
}

// Drops staged objects without OnDisable or OnDestroy, as no hook has run on them. Roots are
// unlinked first, since a live parent would otherwise keep a pointer to freed memory.
void World::DiscardStaged(const std::vector<SceneObject*>& roots) {
    std::vector<SceneObject*> all;
    for (auto* root : roots) {
        if (root->parent_) root->parent_->RemoveChild(root);
        CollectSubtree(root, all);
    }
    for (auto* obj : all) obj->life_.reset();
    // Only staged objects: live ones destroyed this frame are still listed until RemoveDead.
    std::erase_if(owned_,
                  [](const std::unique_ptr<SceneObject>& o) { return !o->life_ && !o->live_; });
}

// Goes by index because OnCreate may add components and reallocate the vector. created_ is set
// before the call so that the nested walk from AddComponent does not create the component twice.
void World::CreateAndEnable(SceneObject& obj) {
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        if (!obj.activeInHierarchy_ || !obj.life_ || obj.dying_) return;
        Component& c = *obj.components_[i];
        if (!c.created_) {
            c.created_ = true;
            c.OnCreate();
        }
        if (obj.activeInHierarchy_ && obj.life_ && !c.enabled_) EnableComponent(c);
    }
}

// The first enabling queues the component for OnStart, and RunPendingStarts lists it afterwards;
// later ones join the hook lists at once. OnEnable may switch the component off again, hence the
// second look at enabled_.
void World::EnableComponent(Component& c) {
    c.enabled_ = true;
    c.OnEnable();
    if (!c.enabled_) return;
    if (c.started_) {
        AddToHookLists(c);
    } else if (!c.pendingStart_) {
        c.pendingStart_ = true;
        startQueue_.push_back(&c);
        startLives_.push_back(c.life_);
    }
}

void World::DisableComponent(Component& c) {
    c.enabled_ = false;
    RemoveFromHookLists(c);
    c.OnDisable();
}

void World::AddToHookLists(Component& c) {
    if ((c.class_->hooks & kHookFrame) && c.frameSlot_ < 0) {
        c.frameSlot_ = static_cast<int>(frameList_.size());
        frameList_.push_back(&c);
    }
    if ((c.class_->hooks & kHookPhysicsStep) && c.physicsSlot_ < 0) {
        c.physicsSlot_ = static_cast<int>(physicsList_.size());
        physicsList_.push_back(&c);
    }
}

// Leaves a null instead of erasing, because RunHook may be walking this list; erasing would shift
// the entries and make the stored slots wrong.
void World::RemoveFromHookLists(Component& c) {
    if (c.frameSlot_ >= 0) {
        frameList_[c.frameSlot_] = nullptr;
        c.frameSlot_ = -1;
        frameListDirty_ = true;
    }
    if (c.physicsSlot_ >= 0) {
        physicsList_[c.physicsSlot_] = nullptr;
        c.physicsSlot_ = -1;
        physicsListDirty_ = true;
    }
}

void World::CompactHookList(std::vector<Component*>& list, bool frame) {
    size_t out = 0;
    for (auto* c : list) {
        if (!c) continue;
        (frame ? c->frameSlot_ : c->physicsSlot_) = static_cast<int>(out);
        list[out++] = c;
    }
    list.resize(out);
}

void World::Destroy(SceneObject& obj) {
    if (obj.destroyPending_ || !obj.life_) return;
    std::vector<SceneObject*> subtree;
    CollectSubtree(&obj, subtree);
    for (auto* o : subtree) o->destroyPending_ = true;
    destroyQueue_.push_back(&obj);
    destroyLives_.push_back(obj.life_);
}

// Runs in phases over the subtree: mark it dying, so that CreateAndEnable refuses it, disable the
// components, call OnDestroy on those that were created, and then end the lives. Hooks can
// therefore still use references within the subtree. The memory stays until RemoveDead.
void World::DestroyNow(SceneObject& root) {
    std::vector<SceneObject*> subtree;
    CollectSubtree(&root, subtree);
    for (auto* obj : subtree) obj->dying_ = true;
    for (auto* obj : subtree) {
        obj->activeInHierarchy_ = false;
        for (auto& c : obj->components_)
            if (c->enabled_) DisableComponent(*c);
    }
    for (auto* obj : subtree)
        for (auto& c : obj->components_)
            if (c->created_) c->OnDestroy();
    if (root.parent_ && root.parent_->life_) root.parent_->RemoveChild(&root);
    root.parent_ = nullptr;
    for (auto* obj : subtree) {
        obj->life_.reset();
        for (auto& c : obj->components_) c->life_.reset();
    }
    deadObjects_ = true;
}

void World::RemoveDead() {
    if (!deadObjects_) return;
    deadObjects_ = false;
    // order_ goes first: its test reads the objects, which the next step frees.
    std::erase_if(order_, [](SceneObject* o) { return !o->life_; });
    std::erase_if(owned_,
                  [](const std::unique_ptr<SceneObject>& o) { return !o->life_ && o->live_; });
}

// Repeats until the queue stays empty, as OnDisable and OnDestroy may ask for more. The life
// handle is tested before the pointer is used, because ClearScene may have freed a queued object
// in the meantime.
void World::DestroyPending() {
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        auto lives = std::move(destroyLives_);
        destroyQueue_.clear();
        destroyLives_.clear();
        for (size_t i = 0; i < queue.size(); ++i)
            if (!lives[i].expired()) DestroyNow(*queue[i]);
    }
    RemoveDead();
}

// The persistent flag counts at the top level: children of a kept root stay with it, and a kept
// object later moved under an ordinary root goes with that root.
void World::ClearScene() {
    std::vector<SceneObject*> roots;
    for (auto* obj : order_)
        if (!obj->parent_ && !obj->persistent_) roots.push_back(obj);
    for (auto* root : roots)
        if (root->life_) DestroyNow(*root);
    RemoveDead();
}

void World::KeepAcrossLoads(SceneObject& obj) {
    obj.Root().persistent_ = true;
}

namespace {
// Maps references inside the cloned tree to their copies; those to objects outside it, and null,
// pass unchanged. Components match by index, as CloneTree adds them in the original's order.
class CloneRemap : public RefRemap {
  public:
    std::unordered_map<const SceneObject*, SceneObject*> map;
    SceneObject* Map(SceneObject* original) const override {
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
    Component* Map(Component* original) const override {
        if (!original) return nullptr;
        auto it = map.find(&original->Object());
        if (it == map.end()) return original;
        auto& from = original->Object().Components();
        for (size_t i = 0; i < from.size(); ++i)
            if (from[i].get() == original) return it->second->Components()[i].get();
        return nullptr;
    }
};

SceneObject& CloneTree(World& world, const SceneObject& original, SceneObject* parent,
                       CloneRemap& remap) {
    SceneObject& copy = world.CreateStaged(original.Name(), parent);
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetActive(original.SelfActive());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    for (auto& c : original.Components()) copy.AddComponent(c->Class());
    remap.map[&original] = &copy;
    for (auto* child : original.Children()) CloneTree(world, *child, &copy, remap);
    return copy;
}
}  // namespace

SceneObject& World::Instantiate(const SceneObject& original, const Vec3& position,
                                const Quat& rotation) {
    // The tree is copied first and the fields second, since a reference may point to an object
    // further on that would not be in the map yet. Adopt comes last so that OnCreate sees the
    // copied values.
    CloneRemap remap;
    SceneObject& copy = CloneTree(*this, original, nullptr, remap);
    for (auto& [from, to] : remap.map) {
        for (size_t i = 0; i < from->Components().size(); ++i) {
            Component* src = from->Components()[i].get();
            Component* dst = to->Components()[i].get();
            for (auto& field : src->Class().fields)
                if (!field.staticAddress)
                    field.type->Copy(field.Address(dst), field.Address(src), remap);
        }
    }
    // The copy has no parent, so local values are world values here. Its scale is the original's
    // local one, without the share of the original's parents.
    copy.SetLocalPosition(position);
    copy.SetLocalRotation(rotation);
    Adopt({&copy});
    return copy;
}

Component* World::FindFirst(const ClassInfo& type, bool includeInactive) const {
    for (auto* obj : order_) {
        if (!includeInactive && !obj->ActiveInHierarchy()) continue;
        for (auto& c : obj->components_)
            if (type.isInstance(*c)) return c.get();
    }
    return nullptr;
}

std::vector<Component*> World::FindAll(const ClassInfo& type, bool includeInactive) const {
    std::vector<Component*> out;
    for (auto* obj : order_) {
        if (!includeInactive && !obj->ActiveInHierarchy()) continue;
        for (auto& c : obj->components_)
            if (type.isInstance(*c)) out.push_back(c.get());
    }
    return out;
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    for (auto* obj : order_)
        if (obj->ActiveInHierarchy() && obj->Tag() == tag) return obj;
    return nullptr;
}

// The first name must be a top-level object, active or not. "Level/Door" looks for Door under the
// roots named Level in turn; "Level" alone leaves an empty rest, which gives the root itself.
SceneObject* World::FindPath(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    for (auto* obj : order_)
        if (!obj->parent_ && obj->Name() == head) {
            if (SceneObject* found = obj->FindChild(rest)) return found;
        }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Frame loop

void World::Suspend(int reason) {
    suspendMask_ |= reason;
}
void World::Resume(int reason) {
    suspendMask_ &= ~reason;
}

void World::Frame(double unscaledDelta) {
    time_.unscaledDelta = static_cast<float>(unscaledDelta);
    for (auto& m : modules_) m->BeginFrame(*this);
    // While suspended, clocks, starts, hooks, calls and routines stand still, so no time has to be
    // caught up later; drawing and queued destruction go on.
    if (IsSuspended()) {
        time_.delta = 0;
        for (auto& m : modules_) m->Draw(*this);
        DestroyPending();
        for (auto& m : modules_) m->EndFrame(*this);
        return;
    }
    ++time_.frameCount;
    time_.unscaledTime += unscaledDelta;
    float frameDelta = static_cast<float>(unscaledDelta * time_.scale);
    time_.delta = frameDelta;
    time_.time += static_cast<double>(unscaledDelta) * time_.scale;
    RunPendingStarts();

    // Physics takes fixed steps and carries the remainder: from an empty accumulator at scale 1, a
    // frame of 0.05 s gives two steps of 0.02 and leaves 0.01. A frame of 0.5 s stops after 8
    // steps, or 0.16 s, and drops the rest, while time_.time still advances by 0.5.
    accumulator_ += static_cast<double>(unscaledDelta) * time_.scale;
    int steps = 0;
    while (accumulator_ + 1e-9 >= Time::kPhysicsStep) {
        if (steps == Time::kMaxStepsPerFrame) {
            accumulator_ = 0;
            break;
        }
        accumulator_ -= Time::kPhysicsStep;
        ++steps;
        time_.delta = Time::kPhysicsStep;
        time_.inPhysicsStep = true;
        RunPendingStarts();
        RunHook(physicsList_, false);
        for (auto& m : modules_) m->PhysicsStep(*this, Time::kPhysicsStep);
        time_.inPhysicsStep = false;
        time_.delta = frameDelta;
    }

    RunPendingStarts();
    RunHook(frameList_, true);
    RunDueCalls();
    RunRoutines();
    for (auto& m : modules_) m->LateFrame(*this);
    for (auto& m : modules_) m->Draw(*this);
    DestroyPending();
    for (auto& m : modules_) m->EndFrame(*this);
}

void World::RunPendingStarts() {
    while (!startQueue_.empty()) {
        auto queue = std::move(startQueue_);
        auto lives = std::move(startLives_);
        startQueue_.clear();
        startLives_.clear();
        for (size_t i = 0; i < queue.size(); ++i) {
            if (lives[i].expired()) continue;
            Component* c = queue[i];
            c->pendingStart_ = false;
            // A copy that destroyed its own object when created (a second singleton) never starts.
            if (!c->enabled_ || c->started_ || c->object_->destroyPending_) continue;
            // Set before OnStart: if the hook disables and re-enables its component, that goes
            // straight to the hook lists instead of queueing a second start.
            c->started_ = true;
            c->OnStart();
            if (c->enabled_) AddToHookLists(*c);
        }
    }
}

// The count is taken up front, so components added during the walk wait for the next one; indexing
// survives a reallocation of the list. Holes are closed after the walk, because compacting moves
// entries to new slots.
void World::RunHook(std::vector<Component*>& list, bool frame) {
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (!c) continue;
        if (frame) {
            c->OnFrame();
        } else {
            c->OnPhysicsStep();
        }
    }
    bool& dirty = frame ? frameListDirty_ : physicsListDirty_;
    if (dirty) {
        CompactHookList(list, frame);
        dirty = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Delayed calls and routines

void World::CallAfter(Component& c, std::string_view op, float delay, float interval,
                      bool repeating) {
    const OperationInfo* info = c.Class().FindOperation(op);
    if (!info) {
        Log::Write("delayed call: " + c.Class().name + " has no operation " + std::string(op));
        return;
    }
    calls_.push_back({&c, c.life_, info, time_.time + delay, interval, repeating, callSeq_++});
}

// An empty op cancels the component's calls whatever their operation. The life test matters
// because a new component may have the address of a dead target.
void World::CancelCalls(Component& c, std::string_view op) {
    std::erase_if(calls_, [&](const DelayedCall& call) {
        return call.target == &c && !call.life.expired() && (op.empty() || call.op->name == op);
    });
}

// Due calls are copied out before the first one runs, as operations may change calls_. They run by
// due time, then by order of request. A disabled component still gets its calls, since just its
// life is checked.
void World::RunDueCalls() {
    if (calls_.empty()) return;
    double now = time_.time + kTimeEpsilon;
    std::vector<DelayedCall> due;
    std::erase_if(calls_, [&](const DelayedCall& call) {
        if (call.life.expired()) return true;
        if (call.due > now) return false;
        due.push_back(call);
        return true;
    });
    std::sort(due.begin(), due.end(), [](const DelayedCall& a, const DelayedCall& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& call : due) {
        if (call.life.expired()) continue;
        if (call.repeating) {
            DelayedCall next = call;
            // Counts from the planned time to avoid drift: with interval 0.5, a call due at 1.0
            // but run at 1.02 is next due at 1.5. Run at 3.0, it is next due at 3.0, so missed
            // repeats do not pile up.
            next.due = std::max(call.due + std::max(call.interval, 0.0f),
                                time_.time + (call.interval > 0 ? 0 : 1e-9));
            next.seq = callSeq_++;
            // Queued before the operation runs, so that it can cancel its own repetition.
            calls_.push_back(next);
        }
        call.op->invoke(*call.target);
    }
}

// Runs the routine up to its first wait within this call; one that finishes there is not listed.
// The life kept is the object's, so disabling the component does not end the routine.
void World::StartRoutine(Component& owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return;
    h.promise().world = this;
    h.resume();
    if (h.done()) {
        h.destroy();
        return;
    }
    routines_.push_back({h, owner.Object().LifeHandle()});
}

// Routines started by a resumed one lie beyond n and wait for the next frame. Finished entries get
// a null handle and are erased after the loop, which keeps the indices valid.
void World::RunRoutines() {
    size_t n = routines_.size();
    bool finished = false;
    for (size_t i = 0; i < n; ++i) {
        Routine::Handle h = routines_[i].handle;
        if (!h) continue;
        if (routines_[i].ownerLife.expired()) {
            h.destroy();
            routines_[i].handle = {};
            finished = true;
            continue;
        }
        auto& p = h.promise();
        bool ready = p.wait == Routine::promise_type::Wait::Frame
                         ? time_.frameCount >= p.wakeFrame
                         : time_.time + kTimeEpsilon >= p.wakeTime;
        if (!ready) continue;
        h.resume();
        if (h.done()) {
            h.destroy();
            routines_[i].handle = {};
            finished = true;
        }
    }
    if (finished) std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

// ---------------------------------------------------------------------------------------------
// Modules

void World::AddModule(std::unique_ptr<Module> module) {
    Module* raw = module.get();
    // Keyed by the concrete class: a second module of the same class takes over this entry, while
    // both stay in modules_ and are run.
    modulesByType_[typeid(*raw)] = raw;
    modules_.push_back(std::move(module));
}

}  // namespace rb
