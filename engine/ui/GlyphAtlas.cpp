/*
 * Packs glyph bitmaps into one square texture and remembers where each one went. Get rasterizes on
 * first use and only queues the pixels; Upload sends the queue to the sink, so it has to run
 * before anything drawn with those UVs. A full atlas is emptied and refilled, and the raised
 * generation_ marks UVs handed out earlier as invalid.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace rb {

namespace {
constexpr int kPadding = 1;
}

GlyphAtlas::GlyphAtlas(int size) : size_(size) {}

void GlyphAtlas::Reset() {
    entries_.clear();
    pending_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    stale_ = true;
    ++generation_;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w + kPadding > size_ || h + kPadding > size_) return false;
    // Starts a new shelf below the tallest glyph of this one. With size_ 64, glyphs 20 wide land
    // at x 0, 21 and 42; a fourth would need 63 + 21 = 84, so it wraps.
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
    // Font, size and glyph share one key; a pixelSize above 65535 would spill into the font's
    // bits.
    uint64_t key = (static_cast<uint64_t>(fontId) << 48) |
                   (static_cast<uint64_t>(pixelSize) << 32) | static_cast<uint32_t>(glyph);
    if (auto it = entries_.find(key); it != entries_.end()) return it->second;
    Font::Bitmap bmp = font.Rasterize(glyph, font.ScaleFor(static_cast<float>(pixelSize)));
    Entry entry;
    int x = 0, y = 0;
    // A blank glyph takes no space, but its empty entry is cached too.
    if (bmp.width > 0) {
        if (!Place(bmp.width, bmp.height, x, y)) {
            Reset();
            if (!Place(bmp.width, bmp.height, x, y))
                return entries_[key] = Entry{};  // larger than the atlas
        }
        pending_.push_back({x, y, bmp.width, bmp.height, std::move(bmp.pixels)});
        float inv = 1.0f / static_cast<float>(size_);
        entry.uvMin = Vec2(x, y) * inv;
        entry.uvMax = Vec2(x + bmp.width, y + bmp.height) * inv;
        entry.offset = Vec2(bmp.offsetX, bmp.offsetY);
        entry.size = Vec2(bmp.width, bmp.height);
    }
    return entries_[key] = entry;
}

/** Blank texels around the glyphs, which filtering reads at their edges. */
void GlyphAtlas::Clear(UiDrawSink& sink) {
    std::vector<uint8_t> blank(static_cast<size_t>(size_) * size_, 0);
    if (texture_)
        sink.UpdateTexture(texture_, 0, 0, size_, size_, blank.data());
    else
        texture_ = sink.CreateTexture(size_, size_, TextureFormat::Alpha8, blank.data());
    stale_ = false;
}

void GlyphAtlas::Upload(UiDrawSink& sink) {
    // Clearing has to precede the queued glyphs, or it would wipe them.
    if (stale_ || !texture_) Clear(sink);
    for (const Pending& g : pending_)
        sink.UpdateTexture(texture_, g.x, g.y, g.width, g.height, g.pixels.data());
    pending_.clear();
}

void GlyphAtlas::ForgetTexture() {
    texture_ = 0;
    Reset();
}

}  // namespace rb
