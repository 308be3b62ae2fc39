/*
 * Turns UTF-8 text into positioned glyphs and line widths. LayoutText takes the font's metrics,
 * then feeds each decoded code point to a LineBuilder, which writes into the block and wraps as it
 * goes. Finish must come last, because a line's width is stored only when the line ends.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/ui/Font.h"

namespace rb {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80           ? 0
                    : (c >> 5) == 0x6  ? 1
                    : (c >> 4) == 0xE  ? 2
                    : (c >> 3) == 0x1E ? 3
                                       : -1;
        // A bad lead byte or a sequence cut off by the end of the text gives one replacement
        // character and skips a single byte, so decoding picks up again at the next one.
        if (extra < 0 || text.size() - i <= static_cast<size_t>(extra)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: for E2 82 AC, extra is 2, the mask 0x0F and the
        // start value 2, and the two following bytes make it 0x20AC.
        char32_t cp = extra == 0 ? c : (c & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            unsigned char cc = static_cast<unsigned char>(text[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

float TextBlock::Height() const {
    if (lineWidths.empty()) return 0;
    // Line height counts only between lines: three lines at 40 with ascent 30 and descent -10 take
    // 2 * 40 + 40 = 120.
    return static_cast<float>(lineWidths.size() - 1) * lineHeight + (ascent - descent);
}

float TextBlock::Width() const {
    float w = 0;
    for (float l : lineWidths) w = std::max(w, l);
    return w;
}

namespace {

constexpr size_t kNoBreak = static_cast<size_t>(-1);

/** Builds lines glyph by glyph, remembering the last blank to break at. */
class LineBuilder {
  public:
    LineBuilder(const Font& font, float scale, float maxWidth, TextBlock& out)
        : font_(font), scale_(scale), maxWidth_(maxWidth), out_(out) {}

    void Add(char32_t cp) {
        if (cp == U'\n') {
            EndLine();
            return;
        }
        int glyph = font_.GlyphIndex(cp);
        float advance =
            font_.Advance(glyph, scale_) + (prev_ ? font_.Kerning(prev_, glyph, scale_) : 0.0f);
        prev_ = glyph;
        // Blanks move x_ but not ink_ and store no glyph, so trailing ones do not count in the
        // line's width. A no-break space takes up room without becoming a place to wrap.
        if (cp == U' ' || cp == U'\t' || cp == U'\u00A0') {
            if (cp != U'\u00A0') {
                breakGlyph_ = out_.glyphs.size();
                breakInk_ = ink_;
                breakX_ = x_ + advance;
            }
            x_ += advance;
            return;
        }
        // A line must already hold a glyph before it can wrap, so one wider than maxWidth_ still
        // gets placed.
        if (maxWidth_ > 0 && x_ + advance > maxWidth_ && out_.glyphs.size() > lineStart_) Wrap();
        out_.glyphs.push_back({glyph, x_, line_});
        x_ += advance;
        ink_ = x_;
    }

    void Finish() { EndLine(); }

  private:
    void Wrap() {
        // With maxWidth_ 80 and advances of 10, "aaaa bbbb" overflows at the last b: the first
        // line gets width 40, three b's shift left by 50 to 0, 10 and 20, and the last goes to 30.
        // A break with no glyph before it on the line is not used, as it would leave a blank line.
        if (breakGlyph_ != kNoBreak && breakGlyph_ > lineStart_) {
            // Move the word after the last blank down to a new line.
            out_.lineWidths.push_back(breakInk_);
            ++line_;
            for (size_t i = breakGlyph_; i < out_.glyphs.size(); ++i) {
                out_.glyphs[i].x -= breakX_;
                out_.glyphs[i].line = line_;
            }
            x_ -= breakX_;
            ink_ -= breakX_;
            lineStart_ = breakGlyph_;
        } else {
            // No usable blank, so the word is cut before the glyph that did not fit.
            out_.lineWidths.push_back(ink_);
            ++line_;
            x_ = ink_ = 0;
            lineStart_ = out_.glyphs.size();
        }
        ResetBreak();
        prev_ = 0;
    }

    void EndLine() {
        // Stores a width even for an empty line, which keeps lineWidths indexable by a glyph's
        // line; empty text therefore gives one line of width 0.
        out_.lineWidths.push_back(ink_);
        ++line_;
        x_ = ink_ = 0;
        lineStart_ = out_.glyphs.size();
        ResetBreak();
        prev_ = 0;
    }

    void ResetBreak() {
        breakGlyph_ = kNoBreak;
        breakX_ = breakInk_ = 0;
    }

    const Font& font_;
    float scale_, maxWidth_;
    TextBlock& out_;
    float x_ = 0, ink_ = 0;
    int line_ = 0;
    int prev_ = 0;
    size_t lineStart_ = 0;
    size_t breakGlyph_ = kNoBreak;
    float breakX_ = 0, breakInk_ = 0;
};

}  // namespace

TextBlock LayoutText(const Font& font, std::string_view utf8, float pixelSize, float maxWidth,
                     float lineSpacing) {
    TextBlock block;
    float scale = font.ScaleFor(pixelSize);
    float gap = 0;
    font.VerticalMetrics(scale, block.ascent, block.descent, gap);
    // Descent is negative, so subtracting it adds: 30, -10 and a gap of 4 at spacing 1.5 give 66.
    block.lineHeight = (block.ascent - block.descent + gap) * lineSpacing;
    LineBuilder builder(font, scale, maxWidth, block);
    for (char32_t cp : DecodeUtf8(utf8)) builder.Add(cp);
    builder.Finish();
    return block;
}

}  // namespace rb
