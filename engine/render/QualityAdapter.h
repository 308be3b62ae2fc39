#pragma once
#include "engine/render/RenderQuality.h"

namespace rb {

/**
 * Follows frame times with the quality level. Time is cut into one-second windows of the busy
 * time per frame (work, not the wait for the frame cap). A window whose frames miss 60 fps on
 * average (by more than a tenth of the budget, which vsync jitter stays under) takes the level one
 * step down, and the level left is never tried again, so the level cannot oscillate. Five windows
 * in a row that need at most half the frame budget take it one step up (up to the highest level not
 * yet left for being slow); half the budget in wall time and in the process's CPU time, since a
 * software rasteriser's frame keeps many cores busy for a short wall time. After a change, one
 * window is skipped while the new level settles; a frame longer than a quarter second (a scene
 * load) restarts the window.
 */
class QualityAdapter {
  public:
    static constexpr double kBudget = 1.0 / 60;
    /** A window misses 60 fps when its mean busy time is over the budget by this factor. */
    static constexpr double kMiss = 1.1;
    static constexpr double kWindow = 1.0;
    static constexpr double kHeadroom = 0.5;
    static constexpr int kHeadroomWindows = 5;
    static constexpr double kHitch = 0.25;

    explicit QualityAdapter(QualityLevel start) : level_(start) {}

    /**
     * One frame that ended at now (seconds, any origin) after busy seconds of work, in which the
     * process used cpu seconds of CPU time (every thread).
     */
    void OnFrame(double now, double busy, double cpu);
    QualityLevel Level() const { return level_; }
    /** The highest level still allowed. */
    QualityLevel Ceiling() const { return ceiling_; }

  private:
    void CloseWindow();
    void Change(QualityLevel to);

    QualityLevel level_;
    QualityLevel ceiling_ = QualityLevel::High;
    double windowStart_ = -1;
    double busySum_ = 0;
    double cpuSum_ = 0;
    int frames_ = 0;
    int headroomWindows_ = 0;
    bool settling_ = false;
};

}  // namespace rb
