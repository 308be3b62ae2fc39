#pragma once
#include <string>

namespace rb {

/**
 * The assets folder: the one set by SetAssetRoot, else $ROLLBALL_ASSETS, else the source
 * tree's assets/ (ROLLBALL_SOURCE_DIR) when it exists, else ./assets. No trailing slash.
 */
std::string AssetRoot();

/** Overrides the search (tests, tools); an empty path restores it. */
void SetAssetRoot(std::string path);

/** A file path as messages show it: "assets/scenes/level1.json" when under the asset root. */
std::string AssetDisplayName(const std::string& path);

}  // namespace rb
