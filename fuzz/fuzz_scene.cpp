// Scene files as anyone may write them: any bytes go through the parser and the builder, which
// answer with a scene or one SceneError line, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/JsonTree.h"
#include "engine/core/World.h"
#include "engine/scene/AssetRoot.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneParser.h"
#include "fuzz/FuzzSetup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = fuzz::RegisterComponentsQuietly();
    if (!ready) return 0;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        rb::JsonTree tree = rb::JsonTree::Parse(text);
        rb::SceneDescription desc = rb::SceneParser(rb::AssetRoot()).ParseScene(tree.Root());
        std::vector<const rb::ObjectDesc*> roots;
        for (const rb::ObjectDesc& root : desc.roots) roots.push_back(&root);
        rb::World world;
        std::vector<rb::SceneObject*> built;
        if (rb::SceneBuilder(world, "scene fuzz").Build(roots, built).empty())
            world.DiscardStaged(built);
    } catch (const rb::JsonError&) {
    } catch (const rb::SceneError&) {
    }
    return 0;
}
