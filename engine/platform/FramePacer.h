#pragma once
#include <chrono>

namespace rb {

/**
 * Keeps frames on a fixed schedule of one every `period`: each frame is due one period after the
 * previous one was due, not after it was shown, so the time a swap takes does not stretch the
 * rate. A frame more than a period late starts the schedule again from now.
 */
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::duration framePeriod) : period(framePeriod) {}

    /** The time the next frame is due, given the time now; it becomes the schedule's last. */
    Clock::time_point Next(Clock::time_point now) {
        due = due + period;
        if (due < now - period) due = now;
        return due;
    }

  private:
    Clock::duration period;
    Clock::time_point due{};
};

}  // namespace rb
