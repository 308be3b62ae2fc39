/*
 * Checks and formats texture names as a reflected field type. Parse returns a message on bad text
 * and writes its result only once the checks have passed, so a failed parse leaves the old value.
 */
#include "engine/render/TextureName.h"

namespace rb {

namespace {
bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '/';
}

class TextureNameType : public StringLikeFieldType<TextureName> {
  public:
    std::string Name() const override { return "texture name"; }
    std::string Parse(TextureName& out, const std::string& text) const override {
        // A dot is refused, so "coin.png" fails while "ui/coin" passes; empty text passes too and
        // means no texture.
        for (char c : text)
            if (!IsNameChar(c))
                return "bad texture name \"" + text +
                       "\" (letters, digits, _ - / only, no extension)";
        // Slashes may only separate non-empty parts: "a//b", "/a" and "a/" are refused.
        if (text.find("//") != std::string::npos ||
            (!text.empty() && (text.front() == '/' || text.back() == '/')))
            return "bad texture name \"" + text + "\"";
        out.name = text;
        return {};
    }
    std::string Format(const TextureName& value) const override { return value.name; }
};
}  // namespace

const FieldType* TextureNameFieldType() {
    static const TextureNameType type;
    return &type;
}

}  // namespace rb
