/*
 * Converts alignments to and from their names in scene data. Parse returns an empty string on
 * success, or else a message listing the accepted names.
 */
#include "engine/ui/TextAlign.h"

#include <cctype>

namespace rb {

namespace {
// Must follow the order of the TextAlign enumerators, as Parse and Format cast between index and
// value. "bottomleft" matches index 6, which HorizontalOf and VerticalOf turn into -1 and 1.
const char* const kNames[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                              "Right",   "BottomLeft", "Bottom",   "BottomRight"};

bool SameLetters(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    // Both strings must end together, so "Top" does not match "TopLeft".
    return i == a.size() && !b[i];
}

class TextAlignType : public StringLikeFieldType<TextAlign> {
  public:
    std::string Name() const override { return "text alignment"; }
    std::string Parse(TextAlign& out, const std::string& text) const override {
        for (int i = 0; i < 9; ++i)
            if (SameLetters(text, kNames[i])) {
                out = static_cast<TextAlign>(i);
                return {};
            }
        return "unknown alignment \"" + text +
               "\" (TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)";
    }
    std::string Format(const TextAlign& value) const override {
        return kNames[static_cast<int>(value)];
    }
};
}  // namespace

const FieldType* TextAlignFieldType() {
    static const TextAlignType type;
    return &type;
}

}  // namespace rb
