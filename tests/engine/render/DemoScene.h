#pragma once
// Small scenes shared by the render tests.
#include "engine/core/World.h"
#include "engine/render/Material.h"

namespace rbtest {

/** A camera looking at a floating pastel course: balls of eight looks, blocks, a laser and a trail.
 */
void BuildDemoScene(rb::World& world);

/** count objects laid out like a level: tiles, blocks, coins, balls, over a few meshes. */
void BuildLevelScene(rb::World& world, int count);

/** A ball of radius 0.5 at position with the given look. */
rb::SceneObject& AddBall(rb::World& world, const rb::Vec3& position, const rb::Material& material);

}  // namespace rbtest
