#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/UiDraw.h"

namespace rb {

class Font;

/**
 * One 8-bit texture holding every glyph drawn so far, each at the pixel size it is drawn at
 * (text stays crisp at any window size). Glyphs are packed on shelves; when the texture is full
 * it starts over and its generation changes, so cached text quads know to look glyphs up again.
 * It keeps no copy of the texture: each new glyph's bitmap waits for the next upload only.
 */
class GlyphAtlas {
  public:
    struct Entry {
        Vec2 uvMin{0, 0};
        Vec2 uvMax{0, 0};
        /** Bitmap offset from the pen on the baseline, and size, in pixels. */
        Vec2 offset{0, 0};
        Vec2 size{0, 0};
    };

    explicit GlyphAtlas(int size = 1024);

    /** The glyph at pixelSize, rasterised on first use; a blank glyph has size 0. */
    const Entry& Get(const Font& font, int fontId, int glyph, int pixelSize);
    /** Sends the glyphs added since the last upload to the sink (creating the texture once). */
    void Upload(UiDrawSink& sink);
    /** The texture is the sink's no more (the sink changed): forget it and start over. */
    void ForgetTexture();
    TextureId Texture() const { return texture_; }
    uint32_t Generation() const { return generation_; }
    int Size() const { return size_; }

  private:
    struct Pending {
        int x, y, width, height;
        std::vector<uint8_t> pixels;
    };

    void Reset();
    bool Place(int w, int h, int& x, int& y);
    void Clear(UiDrawSink& sink);

    int size_;
    std::unordered_map<uint64_t, Entry> entries_;
    std::vector<Pending> pending_;
    int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
    /** The texture still holds glyphs of an earlier generation (or does not exist yet). */
    bool stale_ = true;
    TextureId texture_ = 0;
    uint32_t generation_ = 1;
};

}  // namespace rb
