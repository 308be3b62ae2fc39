/*
 * Turns the contacts seen in a step into enter, leave and collision calls on the components of
 * both objects. Saw stamps each touching pair, EndStep ends the pairs that lack the current stamp
 * and queues the events, and Dispatch delivers them in order. Handlers may remove colliders and so
 * re-enter Forget and Flush, which is why nothing is called while the pair table is being walked.
 */
#include "engine/physics/internal/ContactTracker.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/internal/PhysicsObject.h"

namespace rb::detail {

// The smaller id takes the high half, so (7, 3) and (3, 7) give one key.
uint64_t ContactTracker::KeyOf(uint32_t a, uint32_t b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(a) << 32) | b;
}

ContactTracker::Side ContactTracker::SideOf(const ColliderLink& link) {
    return Side{link.collider, link.id, link.collider->LifeHandle()};
}

void ContactTracker::Saw(const ColliderLink& a, const ColliderLink& b, bool trigger) {
    uint64_t key = KeyOf(a.id, b.id);
    auto [it, added] = pairs_.try_emplace(key);
    Pair& p = it->second;
    p.seen = stamp_;
    // A lasting contact only renews its stamp, so it yields one event, not one per step.
    if (!added) return;
    p.a = SideOf(a);
    p.b = SideOf(b);
    p.trigger = trigger;
    fresh_.push_back(Event{trigger ? Kind::Enter : Kind::Collision, key, p.a, p.b});
}

void ContactTracker::EndStep() {
    // Leaves first, so that an object moving from one volume into the next ends in the new one.
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.seen == stamp_) {
            ++it;
            continue;
        }
        if (it->second.trigger && it->second.entered)
            queue_.push_back(Event{Kind::Leave, it->first, it->second.a, it->second.b});
        it = pairs_.erase(it);
    }
    for (auto& e : fresh_) queue_.push_back(std::move(e));
    fresh_.clear();
    Dispatch();
}

void ContactTracker::Forget(uint32_t id) {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        const Pair& p = it->second;
        if (p.a.id != id && p.b.id != id) {
            ++it;
            continue;
        }
        if (p.trigger && p.entered) queue_.push_back(Event{Kind::Leave, it->first, p.a, p.b});
        it = pairs_.erase(it);
    }
    // Events already queued stay; Deliver drops the enters and collisions among them, as their
    // pair is gone.
    std::erase_if(fresh_, [&](const Event& e) { return e.a.id == id || e.b.id == id; });
}

void ContactTracker::Flush() {
    Dispatch();
}

void ContactTracker::Dispatch() {
    // A handler that ends up here again returns at once; the outer loop delivers what it queued.
    if (dispatching_) return;
    dispatching_ = true;
    while (!queue_.empty()) {
        Event e = std::move(queue_.front());
        queue_.pop_front();
        Deliver(e);
    }
    dispatching_ = false;
}

void ContactTracker::Deliver(const Event& e) {
    if (e.kind != Kind::Leave) {
        // An enter or a collision counts only while both colliders still take part; once it
        // starts, both sides hear it even if the first side's handler deactivates the other.
        auto it = pairs_.find(e.key);
        if (it == pairs_.end() || it->second.entered) return;
        it->second.entered = true;
    }
    DeliverTo(e.a, e.b, e.kind);
    DeliverTo(e.b, e.a, e.kind);
}

void ContactTracker::DeliverTo(const Side& self, const Side& other, Kind kind) {
    if (self.life.expired() || other.life.expired()) return;
    SceneObject& obj = self.collider->Object();
    std::weak_ptr<const void> objLife = obj.LifeHandle();
    // A handler may add or remove components, so the list and its size are read afresh at each
    // index instead of holding an iterator.
    for (size_t i = 0;; ++i) {
        if (objLife.expired() || other.life.expired()) return;
        const auto& comps = obj.Components();
        if (i >= comps.size()) return;
        Component& c = *comps[i];
        if (kind == Kind::Enter)
            c.OnTriggerEnter(*other.collider);
        else if (kind == Kind::Leave)
            c.OnTriggerLeave(*other.collider);
        else
            c.OnCollision(*other.collider);
    }
}

}  // namespace rb::detail
