#pragma once
#include <string>

#include "engine/core/JsonTree.h"

namespace rb {

/**
 * Reads and parses a scene, prefab or catalogue file; throws SceneError: "cannot read the
 * file", "is a folder, not a file", or the parser's "invalid JSON: ..." and refusals.
 */
JsonTree ReadJsonFile(const std::string& path);

}  // namespace rb
