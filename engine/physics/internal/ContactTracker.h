#pragma once
// Internal: turns the overlapping and touching collider pairs of consecutive steps into
// trigger enter/leave and collision events, and delivers them safely.
#include <cstdint>
#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

namespace rb {
class Collider;
}

namespace rb::detail {

struct ColliderLink;

class ContactTracker {
  public:
    /** Starts collecting the pairs of one step. */
    void BeginStep() { ++stamp_; }
    /** a and b overlap (one is a trigger) or touch (both solid) in this step. */
    void Saw(const ColliderLink& a, const ColliderLink& b, bool trigger);
    /** Ends the step: pairs not seen again leave; then every queued event is delivered. */
    void EndStep();
    /**
     * The collider with this id is going away (disabled, deactivated, destroyed): its pairs
     * end, and both sides of every trigger pair it had entered will hear it leave at Flush.
     */
    void Forget(uint32_t id);
    /** Delivers queued events now, unless a dispatch is running (it then delivers them next). */
    void Flush();
    size_t PairCount() const { return pairs_.size(); }

  private:
    enum class Kind { Enter, Leave, Collision };
    struct Side {
        Collider* collider = nullptr;
        uint32_t id = 0;
        std::weak_ptr<const void> life;
    };
    struct Pair {
        Side a, b;
        bool trigger = false;
        bool entered = false;
        uint32_t seen = 0;
    };
    struct Event {
        Kind kind;
        uint64_t key;
        Side a, b;
    };

    static uint64_t KeyOf(uint32_t a, uint32_t b);
    static Side SideOf(const ColliderLink& link);
    void Dispatch();
    void Deliver(const Event& e);
    static void DeliverTo(const Side& self, const Side& other, Kind kind);

    std::unordered_map<uint64_t, Pair> pairs_;
    std::vector<Event> fresh_;  // enters and collisions found this step, in manifold order
    std::deque<Event> queue_;
    bool dispatching_ = false;
    uint32_t stamp_ = 0;
};

}  // namespace rb::detail
