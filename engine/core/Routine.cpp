/*
 * Each await stores the kind of wait and its end time or frame in the coroutine's promise, where
 * World::RunRoutines checks them before resuming.
 */
#include "engine/core/Routine.h"

#include "engine/core/World.h"

namespace rb {

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Seconds;
    p.wakeTime = p.world->GetTime().time + seconds;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Frame;
    p.wakeFrame = p.world->GetTime().frameCount + 1;
}

}  // namespace rb
