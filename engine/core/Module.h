#pragma once

namespace rb {

class World;

/**
 * An engine subsystem that takes part in the frame loop (physics, rendering, input, audio,
 * scene loading, ads). Hooks run in the order modules were added.
 */
class Module {
  public:
    virtual ~Module() = default;
    /** Start of the frame: read input and platform events. Runs also while suspended. */
    virtual void BeginFrame(World&) {}
    /** After the components' OnPhysicsStep: advance the simulation and dispatch its events. */
    virtual void PhysicsStep(World&, float) {}
    /** After OnFrame, delayed calls and routines: animators, layout. */
    virtual void LateFrame(World&) {}
    /** Draw the frame. Runs also while suspended. */
    virtual void Draw(World&) {}
    /** End of the frame, after destroyed objects are gone: pending scene changes. */
    virtual void EndFrame(World&) {}
};

}  // namespace rb
