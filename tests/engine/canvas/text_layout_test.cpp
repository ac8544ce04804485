/*
 * Checks how marked-up text is read, styled and fitted to a box, with real font metrics from the
 * system's art. The fixture arranges into one layout that its tests share, so what was read from
 * it by reference changes with the next Arrange().
 */
#include "engine/canvas/text/text_layout.h"

#include "platform/art/system_art.h"

namespace engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    const TextLayout& Arrange(std::string_view text, TextStyle style = {}, Vec2 box = {0, 0}) {
        layout.Arrange(text, style, {{0, 0}, box}, metrics);
        return layout;
    }

    platform::SystemArt art;
    FontMetrics metrics{&art};
    TextLayout layout;
};

// Tags vanish, along with the spaces they leave at either end, and a line break reads as a space.
// A tag whose value can't be read stays as text, and a character cut short becomes a question
// mark.
TEST(Markup, ReadsTagsAndLeavesEverythingElseAsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"SPEED <color=#4CCB5A>+5% </color>", "SPEED +5%"},
        {"MAX\n<size=20>3/5</size>", "MAX 3/5"},
        {"<sprite=coin> <b>¡Sí!</b>", "¡Sí!"},
        {"a < b <3 <size=big> <color=>", "a < b <3 <size=big> <color=>"},
        {"</size></size>cut \xC3", "cut ?"},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(WithoutMarkup(text), plain);
}

TEST_F(TextLayoutTest, NestedTagsEndInTurn) {
    // The plain size is 24, so 50% gives 12. The first closing size tag returns from 40 to that 12
    // and leaves the colour on, though the colour was opened later.
    const auto& glyphs = Arrange("<size=50%>a<size=40><color=#FF0000>b</size>c</color></size>d").Glyphs();
    ASSERT_EQ(glyphs.size(), 4);
    EXPECT_EQ(glyphs[0].styled.size, 12);
    EXPECT_EQ(glyphs[1].styled.size, 40);
    EXPECT_EQ(glyphs[2].styled.size, 12);
    EXPECT_EQ(glyphs[2].styled.color, (Color{1, 0, 0}));
    EXPECT_EQ(glyphs[3].styled.size, 24);
    EXPECT_EQ(glyphs[3].styled.color, std::nullopt);
}

TEST_F(TextLayoutTest, CountersKeepTheirWidth) {
    // Kept as a number, since the next call arranges the same layout anew.
    const float ones = Arrange("1111").Size().x;
    EXPECT_EQ(Arrange("8040").Size().x, ones);
}

TEST_F(TextLayoutTest, ATextStaysInItsBox) {
    const char* text = "Merge two equal legs to make a faster one";
    for (const bool wrap : {false, true}) {
        Arrange(text, {.outline = 2, .wrap = wrap}, {160, 50});
        EXPECT_EQ(layout.LineCount() > 1, wrap);
        EXPECT_LT(layout.Shrink(), 1);
        EXPECT_GT(layout.Size().x, 130) << "shrunk more than it had to";
        for (const PlacedGlyph& glyph : layout.Glyphs())
            EXPECT_TRUE((Rect{{0, 0}, {160, 50}}.Contains(glyph.pen)));
    }
    // Without fitting, the text keeps its full size even where the box is too small.
    EXPECT_EQ(Arrange(text, {.fit = false}, {160, 50}).Shrink(), 1);
}

}  // namespace
}  // namespace engine
