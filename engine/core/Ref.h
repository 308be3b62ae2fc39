#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace rb {

/**
 * A weak handle to a scene object or a component: it reads as empty once its target has been
 * destroyed (at the end of the frame in which Destroy was asked), so no dangling pointer into
 * the scene outlives its target.
 */
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    /** The target, or nullptr when empty or destroyed. */
    T* Get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset(T* target = nullptr) {
        ptr_ = target;
        life_ = target ? target->LifeHandle() : std::weak_ptr<const void>();
    }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace rb
