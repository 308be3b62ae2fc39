/*
 * Wraps stb_truetype behind a private Impl, which keeps the library's types out of the header.
 * Load reads the whole file into memory and hands back a font only once stb has accepted the data.
 * The measuring methods multiply stb's unscaled font units by a scale from ScaleFor, and Rasterize
 * needs the same scale for bitmaps to match those metrics.
 */
#include "engine/ui/Font.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace rb {

struct Font::Impl {
    // The stbtt_fontinfo points into these bytes, so they must live as long as info and must not
    // be reallocated after stbtt_InitFont.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
};

Font::Font() : impl_(std::make_unique<Impl>()) {}
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::unique_ptr<Font> font(new Font());
    font->impl_->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    auto& data = font->impl_->data;
    // Empty data is turned away before stb reads its first bytes; stb itself gives -1 for data it
    // does not recognise.
    int offset = data.empty() ? -1 : stbtt_GetFontOffsetForIndex(data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&font->impl_->info, data.data(), offset)) return nullptr;
    return font;
}

float Font::ScaleFor(float pixelSize) const {
    return stbtt_ScaleForMappingEmToPixels(&impl_->info, pixelSize);
}

int Font::GlyphIndex(char32_t codePoint) const {
    return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codePoint));
}

float Font::Advance(int glyph, float scale) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    return static_cast<float>(advance) * scale;
}

float Font::Kerning(int left, int right, float scale) const {
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&impl_->info, left, right)) * scale;
}

void Font::VerticalMetrics(float scale, float& ascent, float& descent, float& lineGap) const {
    int a = 0, d = 0, g = 0;
    stbtt_GetFontVMetrics(&impl_->info, &a, &d, &g);
    ascent = static_cast<float>(a) * scale;
    descent = static_cast<float>(d) * scale;
    lineGap = static_cast<float>(g) * scale;
}

Font::Bitmap Font::Rasterize(int glyph, float scale) const {
    Bitmap bmp;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    bmp.width = x1 - x0;
    bmp.height = y1 - y0;
    bmp.offsetX = x0;
    bmp.offsetY = y0;
    // Returning a fresh Bitmap also drops the offsets set above, so a blank glyph is zero
    // throughout.
    if (bmp.width <= 0 || bmp.height <= 0) return Bitmap{};
    bmp.pixels.assign(static_cast<size_t>(bmp.width) * bmp.height, 0);
    stbtt_MakeGlyphBitmap(&impl_->info, bmp.pixels.data(), bmp.width, bmp.height, bmp.width, scale,
                          scale, glyph);
    return bmp;
}

}  // namespace rb
