#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/ReflectTypes.h"

namespace rb {

struct SceneDescription;
class SceneObject;
class World;

/**
 * A prefab file named in scene data: "ball" is assets/prefabs/ball.json. The file is read and
 * checked when the field is set (as its scene loads), so copying it later reads nothing.
 */
struct Prefab {
    std::string name;
    /** The prefab's expanded description (one root). */
    std::shared_ptr<const SceneDescription> desc;

    /** True when a prefab is named. */
    explicit operator bool() const { return desc != nullptr; }
};

template <>
struct FieldTraits<Prefab> {
    static const FieldType* Get();
};

/**
 * Builds a copy of the prefab as a new top-level object at a world position and rotation and
 * creates it (OnCreate and OnEnable now, OnStart before its first frame). With no prefab set or
 * a faulty one, logs one line and returns an empty, inactive object.
 */
SceneObject& InstantiatePrefab(World& world, const Prefab& prefab, const Vec3& position,
                               const Quat& rotation);

}  // namespace rb
