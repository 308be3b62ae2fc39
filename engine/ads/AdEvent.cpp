/*
 * Keeps handlers together with the life handle of the component that registered them, and calls
 * them in subscription order when the event is raised. A raise first drops entries whose component
 * is gone, then works from a snapshot of ids.
 */
#include "engine/ads/AdEvent.h"

#include <algorithm>

#include "engine/core/Component.h"

namespace rb {

void AdEvent::Subscribe(Component& owner, const std::string& name, Handler handler) {
    entries_.push_back({&owner, owner.LifeHandle(), name, std::move(handler), nextId_++});
}

void AdEvent::Unsubscribe(Component& owner, const std::string& name) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [&](const Entry& e) { return e.owner == &owner && e.name == name; });
    if (it != entries_.end()) entries_.erase(it);
}

void AdEvent::Raise(const std::string& network, const std::string& placement) {
    std::erase_if(entries_, [](const Entry& e) { return e.life.expired(); });
    // Ids are not reused, so the snapshot stays valid when a handler grows or shrinks entries_. An
    // entry added during this raise is first called by the next one.
    std::vector<uint64_t> ids;
    for (auto& e : entries_) ids.push_back(e.id);
    for (uint64_t id : ids) {
        // Look the entry up again: an earlier handler may have unsubscribed it.
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.id == id; });
        if (it == entries_.end() || it->life.expired()) continue;
        // The copy keeps the callable alive if the handler unsubscribes itself while it runs.
        Handler handler = it->handler;
        handler(network, placement);
    }
}

size_t AdEvent::SubscriberCount() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [](const Entry& e) { return !e.life.expired(); }));
}

}  // namespace rb
