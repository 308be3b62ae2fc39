/*
 * Connects Prefab fields to the prefab loader, so that setting a field from text loads its
 * description.
 */
#include "engine/scene/PrefabFieldType.h"

#include "engine/scene/AssetRoot.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/SceneError.h"

namespace rb {

std::string PrefabFieldType::Parse(Prefab& out, const std::string& text) const {
    if (text.empty()) {
        out = Prefab{};
        return {};
    }
    try {
        // Load may throw, so it runs before the name changes; a failure leaves out as it was.
        out.desc = PrefabLibrary::Load(AssetRoot(), text);
        out.name = text;
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

const FieldType* FieldTraits<Prefab>::Get() {
    static const PrefabFieldType type;
    return &type;
}

}  // namespace rb
