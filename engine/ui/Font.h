#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rb {

/** A TrueType font read with stb_truetype: metrics, kerning and glyph bitmaps. */
class Font {
  public:
    /** Reads a .ttf file; nullptr when it is missing or not a font. */
    static std::unique_ptr<Font> Load(const std::string& path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /** Scale from font units to pixels for an em of pixelSize pixels. */
    float ScaleFor(float pixelSize) const;
    /** The glyph of a code point; 0 (the missing-glyph box) when the font lacks it. */
    int GlyphIndex(char32_t codePoint) const;
    /** Advance and kerning, in pixels at scale. */
    float Advance(int glyph, float scale) const;
    float Kerning(int left, int right, float scale) const;
    /** Ascent (above the baseline, positive), descent (negative) and line gap in pixels. */
    void VerticalMetrics(float scale, float& ascent, float& descent, float& lineGap) const;

    struct Bitmap {
        int width = 0;
        int height = 0;
        /** Offset of the bitmap's top-left from the pen on the baseline, y down. */
        int offsetX = 0;
        int offsetY = 0;
        std::vector<uint8_t> pixels;
    };
    /** Renders a glyph as 8-bit coverage; an empty bitmap for blanks. */
    Bitmap Rasterize(int glyph, float scale) const;

  private:
    Font();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rb
