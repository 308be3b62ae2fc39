#pragma once
#include <string>

namespace rb {

/**
 * The assets folder: the one set by SetAssetRoot, else $ROLLBALL_ASSETS, else an installed
 * game's share/rollball/assets beside its bin/ folder, else the source tree's assets/
 * (ROLLBALL_SOURCE_DIR) when it exists, else ./assets. No trailing slash.
 */
std::string AssetRoot();

/**
 * An asset by its path under the assets folder, or, for the files the build makes (music),
 * under the build's generated/ folder (ROLLBALL_GENERATED_DIR); empty when neither has it.
 * An installed game carries both in one folder.
 */
std::string FindAsset(const std::string& relative);

/** Overrides the search (tests, tools); an empty path restores it. */
void SetAssetRoot(std::string path);

/** A file path as messages show it: "assets/scenes/level1.json" when under the asset root. */
std::string AssetDisplayName(const std::string& path);

}  // namespace rb
