/*
 * Looks a name up in the map and goes to disk only on a miss, then uploads the decoded pixels to
 * the sink and remembers the id.
 */
#include "engine/ui/UiTextureCache.h"

#include <stb_image.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace rb {

TextureId UiTextureCache::Get(const std::string& name, UiDrawSink& sink) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    namespace fs = std::filesystem;
    fs::path path = fs::path(folder_) / name;
    if (!path.has_extension()) path += ".png";
    int w = 0, h = 0, channels = 0;
    // The last argument makes the decoder deliver four channels whatever the file holds, as Rgba8
    // needs.
    unsigned char* pixels = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    TextureId id = 0;
    if (pixels) {
        id = sink.CreateTexture(w, h, TextureFormat::Rgba8, pixels);
        stbi_image_free(pixels);
    } else {
        Log::Write("ui: cannot read texture " + path.string());
    }
    // A failed load is remembered as 0, so an unreadable file is tried and logged once, not on
    // every call.
    textures_[name] = id;
    return id;
}

}  // namespace rb
