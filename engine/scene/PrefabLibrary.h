#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneDescription.h"

namespace rb {

/**
 * Expanded prefab descriptions, read from assets/prefabs/<name>.json and kept while the file
 * is unchanged (its own time and size; a nested prefab edited alone is not noticed until the
 * outer one changes). Safe to use from a loader thread.
 */
class PrefabLibrary {
  public:
    /**
     * The expanded description of prefab name under the asset root: one root, with the documents
     * its values sit in. expanding lists the prefabs whose expansion asked for this one (a prefab
     * may not contain itself). Throws SceneError with a message starting "prefab
     * assets/prefabs/<name>.json: ".
     */
    static std::shared_ptr<const SceneDescription> Load(
        const std::string& assetRoot, const std::string& name,
        const std::vector<std::string>& expanding = {});
    static std::string FileOf(const std::string& assetRoot, const std::string& name);
    /** The file as messages show it. */
    static std::string DisplayName(const std::string& name);
};

}  // namespace rb
