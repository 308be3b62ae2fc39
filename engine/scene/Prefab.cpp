/*
 * Turns a loaded prefab description into a live object in a World. SceneBuilder makes the staged
 * objects, the pose is set on the root, and only then does the World adopt them. When there is
 * nothing to build or the build fails, a placeholder is adopted instead, so callers get a valid
 * reference either way.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/SceneBuilder.h"

namespace rb {

namespace {
SceneObject& Placeholder(World& world, const std::string& name) {
    SceneObject& obj = world.CreateStaged(name.empty() ? "(no prefab)" : name);
    obj.SetActive(false);
    world.Adopt({&obj});
    return obj;
}
}  // namespace

SceneObject& InstantiatePrefab(World& world, const Prefab& prefab, const Vec3& position,
                               const Quat& rotation) {
    if (!prefab) {
        Log::Write("instantiate: no prefab set");
        return Placeholder(world, prefab.name);
    }
    // The prefab was checked when its field was set; its own prefab fields need no second look.
    SceneBuilder builder(world, "prefab " + PrefabLibrary::DisplayName(prefab.name), false);
    std::vector<SceneObject*> roots;
    if (std::string err = builder.Build({&prefab.desc->roots.front()}, roots); !err.empty()) {
        Log::Write(err);
        return Placeholder(world, prefab.name);
    }
    SceneObject& root = *roots.front();
    // Replaces the root's pose from the file before Adopt, so the creation callbacks already see
    // the requested one.
    root.SetLocalPosition(position);
    root.SetLocalRotation(rotation);
    world.Adopt(roots);
    return root;
}

}  // namespace rb
