#pragma once
#include <array>
#include <cstdint>

namespace rb {

/**
 * The GPU time of each render pass by GL timer queries (GL_TIME_ELAPSED, core in desktop GL
 * 3.3), switched on by ROLLBALL_RENDER_GPU_TIMES=1: every two seconds of frames one log line
 * gives each pass's mean in milliseconds. Results are read a few frames late, so measuring
 * never waits for the GPU. Off (the default, and always on GLES) it costs nothing.
 */
class GlPassTimer {
  public:
    enum Slot { kShadow, kOpaque, kSky, kTransparent, kEffects, kScale, kUi, kPresent, kSlots };

    /** Call with a current context. */
    explicit GlPassTimer(bool desktopGl);
    ~GlPassTimer();
    GlPassTimer(const GlPassTimer&) = delete;
    GlPassTimer& operator=(const GlPassTimer&) = delete;

    bool On() const { return on_; }
    /** Starts timing slot (ending the slot that runs). */
    void Begin(Slot slot);
    /** Ends the slot that runs, if any. */
    void End();
    /** Ends the frame: gathers the oldest frame's results and logs now and then. */
    void EndFrame();

  private:
    static constexpr int kLag = 4;
    static constexpr int kReportFrames = 120;

    void Collect(int set);
    void Report();

    bool on_ = false;
    unsigned queries_[kLag][kSlots] = {};
    bool used_[kLag][kSlots] = {};
    int set_ = 0;
    int running_ = -1;
    std::array<uint64_t, kSlots> sums_{};
    std::array<int, kSlots> counts_{};
    int frames_ = 0;
};

}  // namespace rb
