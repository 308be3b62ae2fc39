#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rb {

class Font;

/** Decodes UTF-8; a malformed byte becomes U+FFFD. */
std::u32string DecodeUtf8(std::string_view text);

/** Text broken into lines at one pixel size, before alignment. */
struct TextBlock {
    struct Glyph {
        int glyph = 0;
        /** Pen position from the line's start, pixels. */
        float x = 0;
        int line = 0;
    };
    std::vector<Glyph> glyphs;  // blanks are not listed
    std::vector<float> lineWidths;
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;

    /** From the first line's top to the last line's bottom. */
    float Height() const;
    float Width() const;
};

/**
 * Lays text out at pixelSize: '\n' starts a line; with maxWidth > 0 lines wrap at spaces, and a
 * word longer than a line is broken between letters. Trailing blanks take no width.
 */
TextBlock LayoutText(const Font& font, std::string_view utf8, float pixelSize, float maxWidth,
                     float lineSpacing = 1);

}  // namespace rb
