/*
 * Hands out texture ids and remembers sizes without storing pixels, so callers can create, query
 * and destroy textures as usual while Execute merely counts frames.
 */
#include "engine/render/NullBackend.h"

namespace rb {

TextureId NullBackend::CreateTexture(int width, int height, TextureFormat format, const uint8_t*) {
    // A refused size uses up no id. Ids start at 1, which leaves 0 free to mean failure.
    if (width <= 0 || height <= 0) return 0;
    TextureId id = nextId_++;
    textures_[id] = {glm::ivec2(width, height), format};
    return id;
}

void NullBackend::UpdateTexture(TextureId, int, int, int, int, const uint8_t*) {}

void NullBackend::DestroyTexture(TextureId id) {
    textures_.erase(id);
}

void NullBackend::Execute(const FramePlan&) {
    ++frames_;
}

bool NullBackend::ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) {
    width = height = 0;
    rgba.clear();
    return false;
}

glm::ivec2 NullBackend::TextureSize(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? glm::ivec2(0) : it->second.size;
}

}  // namespace rb
