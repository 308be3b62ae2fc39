// Prefab files and the scene catalogue as anyone may write them: any bytes are parsed as a
// prefab (its nested prefabs come from the real assets) and loaded as a catalogue, which answer
// with a result or one line, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/JsonTree.h"
#include "engine/scene/AssetRoot.h"
#include "engine/scene/SceneCatalogue.h"
#include "engine/scene/SceneError.h"
#include "engine/scene/SceneParser.h"
#include "fuzz/FuzzSetup.h"

namespace {
/** The file the catalogue is read from: one per process. */
std::string CatalogueFile() {
    char pattern[] = "/tmp/rollball-fuzz-catalogue-XXXXXX";
    int fd = mkstemp(pattern);
    if (fd >= 0) close(fd);
    return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = fuzz::RegisterComponentsQuietly();
    static const std::string catalogue = CatalogueFile();
    if (!ready) return 0;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        rb::JsonTree tree = rb::JsonTree::Parse(text);
        rb::SceneParser(rb::AssetRoot()).ParsePrefab(tree.Root());
    } catch (const rb::JsonError&) {
    } catch (const rb::SceneError&) {
    }
    std::ofstream(catalogue, std::ios::binary | std::ios::trunc).write(text.data(), text.size());
    rb::SceneCatalogue().Load(catalogue, "fuzz");
    return 0;
}
