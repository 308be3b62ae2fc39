#pragma once
#include <memory>
#include <string>

#include "engine/core/ReflectTypes.h"
#include "engine/render/RenderMesh.h"

namespace rb {

/**
 * A mesh field: in scene data the name of a procedural primitive ("sphere", "box", "roundedBox",
 * "cylinder", "capsule", "plane", "torus"), or a mesh set by code (empty name). Copies share the
 * geometry, so an instantiated template keeps a mesh built by code.
 */
struct MeshAsset {
    std::string name;
    std::shared_ptr<const RenderMesh> mesh;
};

const FieldType* MeshAssetFieldType();

template <>
struct FieldTraits<MeshAsset> {
    static const FieldType* Get() { return MeshAssetFieldType(); }
};

}  // namespace rb
