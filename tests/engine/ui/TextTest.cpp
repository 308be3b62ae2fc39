/*
 * Checks text drawing stage by stage: bytes decoded to code points, glyphs rasterised and packed
 * into an atlas, lines broken to a width, and finally the quads a label sends out. Sinks that
 * record textures and quads take the GPU's place, so the tests read back what would have been
 * drawn. The early tests call one stage directly, while the label tests go through a UI world,
 * where a frame has to be drawn before its quads mean anything. Alignment names and the slider's
 * fill and dragging are covered as well.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Font.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextLayout.h"

namespace rb::test {
namespace {

// EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and cannot be
// used in a function that returns one.
std::unique_ptr<Font> ShippedFont() {
    auto font = Font::Load(std::string(ROLLBALL_SOURCE_DIR) + "/assets/fonts/Comfortaa-Bold.ttf");
    EXPECT_TRUE(font);
    return font;
}

TEST(Utf8Test, DecodesEveryLengthAndReplacesMalformedBytes) {
    struct Case {
        std::string in;
        std::u32string out;
    };
    // Literals such as "\xAC" "5" are split because a hex escape takes in as many hex digits as
    // follow it. A malformed sequence costs one U+FFFD per byte and does not swallow what comes
    // next: E2 82 followed by x gives two replacements and then the x.
    for (const Case& c : {Case{"Lives 3", U"Lives 3"}, Case{"caf\xC3\xA9", U"caf\u00E9"},
                          Case{"\xE2\x82\xAC"
                               "5",
                               U"\u20AC5"},
                          Case{"\xF0\x9F\x8E\x88", U"\U0001F388"},
                          Case{"a\xFF"
                               "b",
                               U"a\uFFFDb"},
                          Case{"\xC3", U"\uFFFD"},
                          Case{"\xE2\x82"
                               "x",
                               U"\uFFFD\uFFFDx"}}) {
        EXPECT_EQ(DecodeUtf8(c.in), c.out) << c.in;
    }
}

/** Keeps the texels of the textures it is given, as a GPU would. */
class TexelSink : public RecordingUiSink {
  public:
    // Indexed by texture id minus one, so it relies on the base class numbering textures from 1 in
    // the order they are created.
    std::vector<std::vector<uint8_t>> texels;
    // Width of the texture created last, used as the row stride for whichever texture is read or
    // written.
    int width = 0;
    TextureId CreateTexture(int w, int h, TextureFormat f, const uint8_t* pixels) override {
        width = w;
        // Takes one byte per texel, whatever the format, so pixels must point at w * h bytes.
        texels.emplace_back(pixels, pixels + static_cast<size_t>(w) * h);
        return RecordingUiSink::CreateTexture(w, h, f, pixels);
    }
    // Source rows are packed w bytes apart, destination rows a full texture width apart: in a
    // 64-wide texture, row 2 of a patch at (10, 5) starts at 7 * 64 + 10 = 458. The call is not
    // passed on to the base class, unlike CreateTexture.
    void UpdateTexture(TextureId id, int x, int y, int w, int h, const uint8_t* pixels) override {
        for (int row = 0; row < h; ++row)
            std::copy_n(pixels + static_cast<size_t>(row) * w, w,
                        &texels[id - 1][static_cast<size_t>(y + row) * width + x]);
    }
    /** The texels under an atlas entry, row by row. */
    std::vector<uint8_t> Under(TextureId id, const GlyphAtlas::Entry& e) const {
        std::vector<uint8_t> out;
        // Rounded, since a texel position stored as a fraction can come back slightly below the
        // whole number and truncation would then read the neighbouring texel. The y coordinate is
        // scaled by the width too, which holds for a square atlas.
        int x0 = static_cast<int>(std::lround(e.uvMin.x * width));
        int y0 = static_cast<int>(std::lround(e.uvMin.y * width));
        for (int y = 0; y < static_cast<int>(e.size.y); ++y)
            for (int x = 0; x < static_cast<int>(e.size.x); ++x)
                out.push_back(texels[id - 1][static_cast<size_t>(y0 + y) * width + x0 + x]);
        return out;
    }
};

TEST(GlyphAtlasTest, UploadsEachGlyphOnceAndClearsWhenItStartsOver) {
    auto font = ShippedFont();
    GlyphAtlas atlas(64);
    TexelSink sink;
    int a = font->GlyphIndex(U'A'), b = font->GlyphIndex(U'B');
    // Get has no access to the sink; the glyph reaches the texture when Upload is called.
    GlyphAtlas::Entry ea = atlas.Get(*font, 0, a, 20);
    atlas.Upload(sink);
    ASSERT_EQ(sink.textures.size(), 1u);
    EXPECT_EQ(sink.Under(atlas.Texture(), ea), font->Rasterize(a, font->ScaleFor(20)).pixels);
    uint32_t first = atlas.Generation();
    // Each pass asks for B one size larger, so no lookup can reuse an earlier entry, and the
    // generation changes once the atlas has to start over.
    int big = 0;
    while (atlas.Generation() == first) atlas.Get(*font, 0, b, 24 + big++);  // fills it up
    // big was already incremented after the last lookup: if the third pass started over, big is 3
    // and the size was 26. Asking for that size again returns the glyph just placed.
    GlyphAtlas::Entry eb = atlas.Get(*font, 0, b, 24 + big - 1);
    atlas.Upload(sink);
    EXPECT_EQ(sink.textures.size(), 1u) << "the same texture, cleared";
    // Counts non-zero texels in the whole texture, then under the new glyph. A was uploaded
    // earlier, so any part of it left behind would make the first count larger.
    size_t lit = 0;
    for (uint8_t t : sink.texels[0]) lit += t > 0;
    size_t glyph = 0;
    for (uint8_t t : sink.Under(atlas.Texture(), eb)) glyph += t > 0;
    EXPECT_EQ(lit, glyph) << "only the glyph placed after starting over is left";
    uint32_t before = atlas.Generation();
    atlas.ForgetTexture();
    EXPECT_EQ(atlas.Generation(), before + 1) << "a new sink means new lookups";
    atlas.Get(*font, 0, a, 20);
    atlas.Upload(sink);
    EXPECT_EQ(sink.textures.size(), 2u);
}

TEST(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    auto font = ShippedFont();
    std::string text = "Roll the ball through every level and collect the coins";
    // A width of 0 turns wrapping off, which gives the single-line reference for the glyph count
    // below.
    TextBlock one = LayoutText(*font, text, 36, 0);
    ASSERT_EQ(one.lineWidths.size(), 1u);
    TextBlock wrapped = LayoutText(*font, text, 36, 400);
    EXPECT_GE(wrapped.lineWidths.size(), 3u);
    for (float w : wrapped.lineWidths) EXPECT_LE(w, 400);
    // Every glyph is kept, none on a line it does not fit, and lines start at the left.
    EXPECT_EQ(wrapped.glyphs.size(), one.glyphs.size());
    for (auto& g : wrapped.glyphs) {
        EXPECT_GE(g.x, 0);
        EXPECT_LT(g.x, 400);
    }
    // Three lines, for example, take two line heights plus one line's extent from ascent to
    // descent.
    EXPECT_NEAR(
        wrapped.Height(),
        (wrapped.lineWidths.size() - 1) * wrapped.lineHeight + wrapped.ascent - wrapped.descent,
        1e-3);
}

TEST(TextLayoutTest, NewlinesLongWordsAndBlanks) {
    auto font = ShippedFont();
    EXPECT_EQ(LayoutText(*font, "Game\nOver", 48, 0).lineWidths.size(), 2u);
    TextBlock word = LayoutText(*font, "Supercalifragilistic", 48, 150);
    EXPECT_GE(word.lineWidths.size(), 3u);  // broken between letters
    for (float w : word.lineWidths) EXPECT_LE(w, 150);
    // Trailing blanks neither widen the line nor produce glyphs.
    TextBlock blanks = LayoutText(*font, "ab   ", 48, 0);
    TextBlock plain = LayoutText(*font, "ab", 48, 0);
    EXPECT_FLOAT_EQ(blanks.Width(), plain.Width());
    EXPECT_EQ(blanks.glyphs.size(), 2u);
    EXPECT_EQ(LayoutText(*font, "", 48, 0).glyphs.size(), 0u);
}

TEST(TextAlignTest, ReadsNamesInAnyCase) {
    const FieldType* type = FieldTraits<TextAlign>::Get();
    struct Nobody : RefResolver {
        SceneObject* Resolve(std::string_view) override { return nullptr; }
    } refs;
    TextAlign a = TextAlign::Center;
    // FromJson returns an error message, empty on success. The unknown name further down must give
    // a message and leave the earlier value in place.
    EXPECT_EQ(type->FromJson(&a, JsonTree::Parse(R"("topRight")").Root(), refs), "");
    EXPECT_EQ(a, TextAlign::TopRight);
    EXPECT_EQ(type->FromJson(&a, JsonTree::Parse(R"("BOTTOM")").Root(), refs), "");
    EXPECT_EQ(a, TextAlign::Bottom);
    // Written back in the canonical spelling, although it was read as "BOTTOM".
    EXPECT_EQ(type->ToText(&a), "\"Bottom\"");
    EXPECT_NE(type->FromJson(&a, JsonTree::Parse(R"("middle")").Root(), refs), "");
    EXPECT_EQ(a, TextAlign::Bottom);
}

class TextDrawTest : public ::testing::Test {
  protected:
    TextDrawTest() {
        w.ui->SetSink(&sink);
        SceneObject& canvas = w.MakeCanvas();
        label = &w.MakeRect(canvas, "Lives", {0.5f, 0.5f}, {0, 0}, {600, 200});
        text = &label->AddComponent<Text>();
        text->text = "Lives 4";
        text->fontSize = 72;
    }
    /** The bounding box of this frame's glyph quads. */
    UiBox Ink() {
        // Starts inside out so that the first quad sets both corners. With no quads it stays that
        // way, so call this after a frame that drew something.
        UiBox ink{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        for (auto& q : sink.quads) {
            ink.min = glm::min(ink.min, q.min);
            ink.max = glm::max(ink.max, q.max);
        }
        return ink;
    }
    // Clears the quads first so that Ink and the counts see a single frame; the texture records
    // are kept, which lets update counts be compared across frames.
    void Draw() {
        sink.quads.clear();
        w.Frame();
    }

    UiWorld w;
    RecordingUiSink sink;
    SceneObject* label = nullptr;
    Text* text = nullptr;
};

TEST_F(TextDrawTest, GlyphsComeFromTheAtlasCentredInTheRect) {
    Draw();
    ASSERT_EQ(sink.quads.size(), 6u);  // "Lives 4" without the blank
    ASSERT_EQ(sink.textures.size(), 1u);
    EXPECT_EQ(sink.textures[0].format, TextureFormat::Alpha8);
    for (auto& q : sink.quads) {
        EXPECT_TRUE(q.alphaTexture);
        EXPECT_EQ(q.texture, 1u);
        EXPECT_LT(q.uvMin.x, q.uvMax.x);
        EXPECT_FLOAT_EQ(q.color.a, 1);
    }
    UiBox ink = Ink();
    UiBox rect = w.BoxOf(*label);
    EXPECT_NEAR(ink.Center().x, rect.Center().x, 6);
    // The margin is wider vertically because text without descenders need not have its ink in the
    // middle of the line height.
    EXPECT_NEAR(ink.Center().y, rect.Center().y, 12);
    // The new glyphs went up once; an unchanged label draws from the cache.
    int uploads = sink.textures[0].updates;
    EXPECT_GE(uploads, 1);
    Draw();
    EXPECT_EQ(sink.textures[0].updates, uploads);
    EXPECT_EQ(sink.quads.size(), 6u);
}

TEST_F(TextDrawTest, SetTextAlignmentAndWindowSizeChangeTheQuads) {
    Draw();
    float height = Ink().Size().y;
    text->SetText("Lives 3");
    EXPECT_EQ(text->GetText(), "Lives 3");
    text->alignment = TextAlign::Left;
    Draw();
    EXPECT_NEAR(Ink().min.x, w.BoxOf(*label).min.x, 8);
    // At half the window size the glyphs are rendered at half the pixel size.
    w.ui->SetScreenSize({960, 540});
    Draw();
    EXPECT_NEAR(Ink().Size().y, height * 0.5f, 2);
    // Changes the field directly instead of calling SetText; the next frame must still notice it
    // and drop the old glyphs.
    text->text.clear();
    Draw();
    EXPECT_TRUE(sink.quads.empty());
}

TEST_F(TextDrawTest, HighDensityScreensRasteriseFinerAtTheSameSize) {
    Draw();
    UiBox normal = Ink();
    w.ui->SetPixelRatio(2);
    Draw();
    UiBox dense = Ink();
    EXPECT_NEAR(dense.Size().x, normal.Size().x, 2);
    EXPECT_NEAR(dense.Size().y, normal.Size().y, 2);
    // Each glyph now spans twice the atlas texels for the same window size.
    const UiQuad& q = sink.quads.front();
    // The UV span times the atlas side gives texels: a quad 50 window units high must cover 100 of
    // them at ratio 2.
    float texels = (q.uvMax.y - q.uvMin.y) * static_cast<float>(w.ui->Atlas().Size());
    EXPECT_NEAR(texels, 2 * (q.max.y - q.min.y), 0.01f);
}

TEST_F(TextDrawTest, MissingFontDrawsNothingAndDoesNotFail) {
    text->font = "NoSuchFont";
    Draw();
    EXPECT_TRUE(sink.quads.empty());
}

TEST(SliderTest, FillFollowsTheValueAndAnInteractableSliderFollowsThePointer) {
    UiWorld w;
    SceneObject& canvas = w.MakeCanvas();
    SceneObject& bar = w.MakePanel(canvas, "Bar", {0.5f, 0.5f}, {0, 0}, {1000, 40});
    SceneObject& fill = w.world.CreateObject("Fill", &bar);
    fill.AddComponent<UiRect>().Set({0, 0}, {1, 1}, {0, 0}, {0, 0});
    fill.AddComponent<Image>();
    auto& slider = bar.AddComponent<Slider>();
    slider.fill.Reset(&fill);
    slider.value = 0.45f;
    w.ui->Layout();
    UiBox barBox = w.BoxOf(bar);
    // 0.45 of the 1000-wide bar, growing from its left edge. Boxes are up to date only after
    // Layout, hence the call after each change of value.
    EXPECT_NEAR(w.BoxOf(fill).Size().x, 450, 0.01f);
    EXPECT_EQ(w.BoxOf(fill).min.x, barBox.min.x);
    slider.value = 2;  // out of range shows full
    w.ui->Layout();
    EXPECT_NEAR(w.BoxOf(fill).Size().x, 1000, 0.01f);

    // A progress bar ignores pointers; an interactable slider follows a drag.
    w.ui->PointerDown(1, {barBox.min.x + 100, barBox.Center().y});
    w.ui->PointerUp(1, {barBox.min.x + 100, barBox.Center().y});
    // Still 2: showing the fill clamped does not write the clamped number back.
    EXPECT_EQ(slider.value, 2);
    slider.interactable = true;
    w.ui->PointerDown(1, {barBox.min.x + 100, barBox.Center().y});
    EXPECT_NEAR(slider.value, 0.1f, 1e-4f);
    // The drag began on the bar, so it keeps following pointer 1 beyond the right end, where 2000
    // / 1000 is clamped to 1.
    w.ui->PointerMove(1, {barBox.min.x + 2000, barBox.Center().y});
    EXPECT_EQ(slider.value, 1);
    w.ui->PointerUp(1, {0, 0});
}

}  // namespace
}  // namespace rb::test
