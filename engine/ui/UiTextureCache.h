#pragma once
#include <string>
#include <unordered_map>

#include "engine/render/UiDraw.h"

namespace rb {

/** Interface textures by name: PNG files under a folder, loaded into the sink on first use. */
class UiTextureCache {
  public:
    explicit UiTextureCache(std::string folder) : folder_(std::move(folder)) {}

    /** The texture named name ("panel" finds panel.png); 0 (plain) when it cannot be read. */
    TextureId Get(const std::string& name, UiDrawSink& sink);
    /** Makes a texture the renderer built known by name. */
    void Register(const std::string& name, TextureId id) { textures_[name] = id; }
    /** Forgets every texture (the sink that owned them is gone). */
    void Clear() { textures_.clear(); }

  private:
    std::string folder_;
    std::unordered_map<std::string, TextureId> textures_;
};

}  // namespace rb
