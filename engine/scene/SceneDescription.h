#pragma once
// A scene or prefab as plain data: what the parser produces (on any thread, prefabs already
// expanded) and the builder turns into objects on the main thread.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/JsonTree.h"
#include "engine/core/Math.h"
#include "engine/core/Reflect.h"

namespace rb {

/** One field value to set through the reflection table. */
struct FieldDesc {
    const FieldInfo* field = nullptr;
    /** The value in its document, which the owning description keeps alive. */
    JsonTree::Value value;
    /**
     * Where reference paths in value start: this many levels up from the object carrying the
     * component (0: the object itself), or -1 for the scene's top level.
     */
    int baseUp = -1;
};

struct ComponentDesc {
    const ClassInfo* type = nullptr;
    std::vector<FieldDesc> fields;

    /** Sets (replacing an earlier value of the same field) or adds a value. */
    void Set(FieldDesc value) {
        for (auto& f : fields)
            if (f.field == value.field) {
                f = std::move(value);
                return;
            }
        fields.push_back(std::move(value));
    }
};

struct ObjectDesc {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1, 1, 1};
    std::vector<ComponentDesc> components;
    std::vector<ObjectDesc> children;
};

/** A scene's objects, or a prefab's single root, with the documents their values sit in. */
struct SceneDescription {
    std::vector<ObjectDesc> roots;
    std::vector<std::shared_ptr<const JsonTree>> trees;
};

}  // namespace rb
