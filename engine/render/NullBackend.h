#pragma once
#include <unordered_map>

#include "engine/render/RenderBackend.h"

namespace rb {

/**
 * The backend of headless runs and tests: it keeps textures' sizes and counts frames, and draws
 * nothing. Frames are built exactly as for the GL backend, so statistics match.
 */
class NullBackend : public RenderBackend {
  public:
    explicit NullBackend(glm::ivec2 size) : size_(size) {}
    const char* Name() const override { return "null"; }
    glm::ivec2 DrawableSize() const override { return size_; }
    Vec2 WindowSize() const override { return Vec2(size_); }
    TextureId CreateTexture(int width, int height, TextureFormat format,
                            const uint8_t* pixels) override;
    void UpdateTexture(TextureId id, int x, int y, int width, int height,
                       const uint8_t* pixels) override;
    void DestroyTexture(TextureId id) override;
    void Execute(const FramePlan& plan) override;
    bool ReadPixels(int& width, int& height, std::vector<uint8_t>& rgba) override;

    void SetSize(glm::ivec2 size) { size_ = size; }
    int FramesExecuted() const { return frames_; }
    size_t LiveTextures() const { return textures_.size(); }
    /** Size of a live texture, or (0, 0). */
    glm::ivec2 TextureSize(TextureId id) const;

  private:
    struct Texture {
        glm::ivec2 size;
        TextureFormat format;
    };
    glm::ivec2 size_;
    std::unordered_map<TextureId, Texture> textures_;
    TextureId nextId_ = 1;
    int frames_ = 0;
};

}  // namespace rb
