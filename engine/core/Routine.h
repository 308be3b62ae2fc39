#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace rb {

class World;

/**
 * A timed routine: a coroutine that runs across frames. Inside it, `co_await WaitSeconds{s}`
 * waits s seconds of game time (standing still while the time scale is 0) and
 * `co_await NextFrame{}` waits one frame. Start it with Component::StartRoutine; it belongs to
 * that component's object and ends with it.
 */
class Routine {
  public:
    struct promise_type {
        enum class Wait { None, Seconds, Frame };
        World* world = nullptr;
        Wait wait = Wait::None;
        double wakeTime = 0;
        uint64_t wakeFrame = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    /** Gives up ownership of the coroutine frame (to the world's routine list). */
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

/** Waits the given seconds of scaled game time. */
struct WaitSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

/** Waits until the next frame's routine phase. */
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace rb
