/*
 * Packs glyph bitmaps into one square pixel buffer and mirrors it to a texture. Get looks a glyph
 * up, and on a miss rasterises it, finds room through Place and widens the range of dirty rows.
 * Upload later sends just those rows, so it has to run after the Get calls whose glyphs are to be
 * seen.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace rb {

namespace {
constexpr int kPadding = 1;
}

GlyphAtlas::GlyphAtlas(int size) : size_(size), pixels_(static_cast<size_t>(size) * size, 0) {}

void GlyphAtlas::Reset() {
    std::fill(pixels_.begin(), pixels_.end(), 0);
    entries_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    dirtyTop_ = 0;
    dirtyBottom_ = size_;
    ++generation_;
}

// Fills shelves left to right, then downwards. At size 1024, a glyph 20 wide with shelfX_ at 1010
// needs 21 columns, so it opens a new shelf below the tallest glyph of the current one.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + kPadding > size_ || h + kPadding > size_) return false;
    if (shelfX_ + w + kPadding > size_) {
        shelfY_ += shelfHeight_;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + kPadding > size_) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h + kPadding);
    return true;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(const Font& font, int fontId, int glyph, int pixelSize) {
    // The glyph takes the low 32 bits, pixelSize starts at bit 32 and fontId at bit 48, so
    // pixelSize must stay below 65536 to keep keys distinct.
    uint64_t key = (static_cast<uint64_t>(fontId) << 48) |
                   (static_cast<uint64_t>(pixelSize) << 32) | static_cast<uint32_t>(glyph);
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    Font::Bitmap bmp = font.Rasterize(glyph, font.ScaleFor(static_cast<float>(pixelSize)));
    Entry entry;
    int x = 0, y = 0;
    if (bmp.width > 0) {
        if (!Place(bmp.width, bmp.height, x, y)) {
            // Clears all entries, so references returned by earlier Get calls dangle from here on.
            Reset();
            if (!Place(bmp.width, bmp.height, x, y))
                return entries_[key] = Entry{};  // larger than the atlas
        }
        for (int row = 0; row < bmp.height; ++row)
            std::copy_n(&bmp.pixels[static_cast<size_t>(row) * bmp.width], bmp.width,
                        &pixels_[static_cast<size_t>(y + row) * size_ + x]);
        // An empty range restarts at this glyph: from 0..0, a glyph 20 high at y 300 gives
        // 300..320 and not 0..320.
        if (dirtyTop_ == dirtyBottom_) dirtyTop_ = dirtyBottom_ = y;
        dirtyTop_ = std::min(dirtyTop_, y);
        dirtyBottom_ = std::max(dirtyBottom_, y + bmp.height);
        float inv = 1.0f / static_cast<float>(size_);
        entry.uvMin = Vec2(x, y) * inv;
        entry.uvMax = Vec2(x + bmp.width, y + bmp.height) * inv;
        entry.offset = Vec2(bmp.offsetX, bmp.offsetY);
        entry.size = Vec2(bmp.width, bmp.height);
    }
    return entries_[key] = entry;
}

void GlyphAtlas::Upload(UiDrawSink& sink) {
    if (!texture_) {
        texture_ = sink.CreateTexture(size_, size_, TextureFormat::Alpha8, pixels_.data());
        dirtyTop_ = dirtyBottom_ = 0;
        return;
    }
    if (dirtyBottom_ <= dirtyTop_) return;
    sink.UpdateTexture(texture_, 0, dirtyTop_, size_, dirtyBottom_ - dirtyTop_,
                       &pixels_[static_cast<size_t>(dirtyTop_) * size_]);
    dirtyTop_ = dirtyBottom_ = 0;
}

void GlyphAtlas::ForgetTexture() {
    texture_ = 0;
}

}  // namespace rb
