/*
 * Averages busy and CPU time over a window, and lets each closed window move the level by at most
 * one step. The first frame, a hitch and a window's last frame all reach the reset at the end of
 * OnFrame, so the frame that opens a window isn't in its sums.
 */
#include "engine/render/QualityAdapter.h"

namespace rb {

void QualityAdapter::OnFrame(double now, double busy, double cpu) {
    if (busy <= kHitch && windowStart_ >= 0) {
        busySum_ += busy;
        cpuSum_ += cpu;
        ++frames_;
        if (now - windowStart_ < kWindow) return;
        CloseWindow();
    }
    windowStart_ = now;
    busySum_ = cpuSum_ = 0;
    frames_ = 0;
}

void QualityAdapter::CloseWindow() {
    if (settling_) {
        settling_ = false;
        return;
    }
    double mean = busySum_ / frames_;
    if (mean > kBudget * kMiss) {
        headroomWindows_ = 0;
        if (level_ == QualityLevel::Low) return;
        auto lower = static_cast<QualityLevel>(static_cast<int>(level_) - 1);
        // A miss at High, say a 20 ms mean against the 18.3 ms limit, leaves both level and
        // ceiling at Medium, so later headroom can't climb back.
        ceiling_ = lower;
        Change(lower);
        return;
    }
    double cpu = cpuSum_ / frames_;
    bool room = mean <= kBudget * kHeadroom && cpu <= kBudget * kHeadroom;
    headroomWindows_ = room ? headroomWindows_ + 1 : 0;
    if (headroomWindows_ < kHeadroomWindows || level_ >= ceiling_) return;
    Change(static_cast<QualityLevel>(static_cast<int>(level_) + 1));
}

void QualityAdapter::Change(QualityLevel to) {
    level_ = to;
    headroomWindows_ = 0;
    settling_ = true;
}

}  // namespace rb
