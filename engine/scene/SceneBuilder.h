#pragma once
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/scene/SceneDescription.h"

namespace rb {

class FieldType;
class SceneObject;
class World;

/**
 * Builds descriptions into staged objects of a World (World::CreateStaged): objects, transforms
 * and components first, then every field value through the reflection table, so references may
 * point forwards. Nothing is adopted here; a failed build leaves nothing behind.
 */
class SceneBuilder {
  public:
    /**
     * source starts every message ("scene assets/scenes/x.json"). With checkPrefabs, each prefab
     * named by a Prefab field is also built once on trial, so its faults show at load time.
     */
    SceneBuilder(World& world, std::string source, bool checkPrefabs = true);

    /**
     * Builds roots as staged top-level objects into built; returns empty on success, else the
     * one-line message (the staged objects are discarded then).
     */
    std::string Build(const std::vector<const ObjectDesc*>& roots,
                      std::vector<SceneObject*>& built);

  private:
    SceneObject& Create(const ObjectDesc& desc, SceneObject* parent);
    std::string SetFields();
    std::string CheckPrefabs(const FieldType& type, void* value);

    World& world_;
    std::string source_;
    bool checkPrefabs_;
    std::shared_ptr<std::unordered_set<const SceneDescription*>> checked_;
    std::vector<std::pair<const ObjectDesc*, SceneObject*>> made_;
    std::vector<SceneObject*> roots_;
};

}  // namespace rb
