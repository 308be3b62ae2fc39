/*
 * Lets reflection read and write a mesh field as text, turning a primitive's name into shared
 * geometry.
 */
#include "engine/render/MeshAsset.h"

#include "engine/render/Primitives.h"

namespace rb {

namespace {
class MeshAssetType : public StringLikeFieldType<MeshAsset> {
  public:
    std::string Name() const override { return "mesh name"; }
    std::string Parse(MeshAsset& out, const std::string& text) const override {
        auto mesh = FindPrimitive(text);
        // Empty text is accepted; an unknown name returns the message before out is changed.
        if (!text.empty() && !mesh)
            return "unknown mesh \"" + text + "\" (expected one of " + PrimitiveNameList() + ")";
        out.name = text;
        out.mesh = std::move(mesh);
        return {};
    }
    std::string Format(const MeshAsset& value) const override { return value.name; }
};
}  // namespace

const FieldType* MeshAssetFieldType() {
    // One instance, created on the first call and shared by every caller.
    static const MeshAssetType type;
    return &type;
}

}  // namespace rb
