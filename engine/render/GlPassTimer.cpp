/*
 * Brackets each render pass with a GL elapsed-time query and averages the results into a periodic
 * log line. The queries form a ring of kLag sets, one per frame: Begin and End fill the current
 * set, then EndFrame steps to the next and collects its old results before they are overwritten.
 * Sums and counts build up per slot until a report clears them.
 */
#include "engine/render/GlPassTimer.h"

#include <epoxy/gl.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace rb {

namespace {
const char* const kSlotNames[GlPassTimer::kSlots] = {"shadow",  "opaque", "sky", "transparent",
                                                     "effects", "scale",  "ui",  "present"};

constexpr GLuint64 kImplausible = 1'000'000'000;  // a second

bool Wanted() {
    const char* v = std::getenv("ROLLBALL_RENDER_GPU_TIMES");
    return v && *v && std::string(v) != "0";
}
}  // namespace

GlPassTimer::GlPassTimer(bool desktopGl) {
    on_ = desktopGl && Wanted() &&
          (epoxy_gl_version() >= 33 || epoxy_has_gl_extension("GL_ARB_timer_query"));
    if (on_) glGenQueries(kLag * kSlots, &queries_[0][0]);
}

GlPassTimer::~GlPassTimer() {
    if (on_) glDeleteQueries(kLag * kSlots, &queries_[0][0]);
}

void GlPassTimer::Begin(Slot slot) {
    if (!on_) return;
    // GL allows only one active GL_TIME_ELAPSED query, so the running one must end first.
    End();
    glBeginQuery(GL_TIME_ELAPSED, queries_[set_][slot]);
    used_[set_][slot] = true;
    running_ = slot;
}

void GlPassTimer::End() {
    if (!on_ || running_ < 0) return;
    glEndQuery(GL_TIME_ELAPSED);
    running_ = -1;
}

void GlPassTimer::EndFrame() {
    if (!on_) return;
    End();
    // With kLag 4, set 0 filled in frame 0 is read at the end of frame 3.
    set_ = (set_ + 1) % kLag;
    Collect(set_);  // the frame kLag - 1 frames back, about to be reused
    if (++frames_ < kReportFrames) return;
    Report();
}

void GlPassTimer::Collect(int set) {
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!used_[set][slot]) continue;
        // Cleared before the availability check, so a dropped result is not counted later if the
        // pass is skipped.
        used_[set][slot] = false;
        GLuint available = 0;
        glGetQueryObjectuiv(queries_[set][slot], GL_QUERY_RESULT_AVAILABLE, &available);
        if (!available) continue;  // dropped rather than waited for
        GLuint64 ns = 0;
        glGetQueryObjectui64v(queries_[set][slot], GL_QUERY_RESULT, &ns);
        if (ns > kImplausible) continue;  // llvmpipe's very first frame
        sums_[slot] += ns;
        ++counts_[slot];
    }
}

void GlPassTimer::Report() {
    std::string line = "gpu pass times (ms a frame, mean of " + std::to_string(frames_) + "):";
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!counts_[slot]) continue;
        char part[48];
        // Divides by the slot's own samples, not frames_: 240,000,000 ns over 120 samples prints
        // 2.00.
        std::snprintf(part, sizeof part, " %s %.2f", kSlotNames[slot],
                      static_cast<double>(sums_[slot]) / counts_[slot] * 1e-6);
        line += part;
    }
    Log::Write(line);
    sums_.fill(0);
    counts_.fill(0);
    frames_ = 0;
}

}  // namespace rb
