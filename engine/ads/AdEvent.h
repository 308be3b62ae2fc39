#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rb {

class Component;

/**
 * An advertising event (rewarded ad completed or skipped) with its subscribers. Subscriptions
 * are keyed by component and handler name, so unsubscribing with the same pair removes one.
 * Raise reaches every current subscriber whose component still exists, on the calling (main)
 * thread; a handler may subscribe or unsubscribe others while it runs.
 */
class AdEvent {
  public:
    using Handler = std::function<void(const std::string& network, const std::string& placement)>;

    void Subscribe(Component& owner, const std::string& name, Handler handler);
    void Unsubscribe(Component& owner, const std::string& name);
    void Raise(const std::string& network, const std::string& placement);
    size_t SubscriberCount() const;

  private:
    struct Entry {
        Component* owner;
        std::weak_ptr<const void> life;
        std::string name;
        Handler handler;
        uint64_t id;
    };
    std::vector<Entry> entries_;
    uint64_t nextId_ = 1;
};

}  // namespace rb
