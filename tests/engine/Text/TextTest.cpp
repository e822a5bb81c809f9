/*
 * Follows text from markup through shaping and line breaking to pixels. Parsing and measuring need
 * no graphics, so those tests compare strings and widths, while the drawing tests count bright
 * pixels in screenshots. Helpers turn line breaks into visible bars and a picture into one number.
 * Tests that reach for fonts or materials create a TestApp first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Core/Time.h"
#include "engine/Graphics/Material.h"
#include "engine/Text/Font.h"
#include "engine/Text/TextLabel.h"
#include "engine/Text/Typewriter.h"
#include "tests/Support/Screenshots.h"

namespace Engine {
namespace {

/// The text broken at a width in ems, with a bar between its lines.
std::u32string Wrapped(std::string_view markup, float width) {
    const RichText text = RichText::Parse(markup);
    const ShapedText shaped(text, GetAsset<Font>("fonts/body"));
    PooledVector<ShapedText::Line> lines;
    shaped.Wrap(width, lines);

    std::u32string result(text.characters);
    // Going from the last line to the first keeps the character indices of earlier lines valid
    // while bars are inserted. The first line gets no bar.
    for (; lines.size() > 1; lines.pop_back()) result.insert(shaped.Glyphs()[lines.back().first].character, U"|");
    return result;
}

long InkOnScreen() {
    const Bitmap picture = Testing::Screenshot();
    // Counting from half brightness leaves out the faint pixels at the edges of glyphs.
    return std::ranges::count_if(picture.Pixels(), [](Pixel pixel) { return pixel.r > 127; });
}

TEST(RichText, ReadsKnownTagsAndKeepsTheRest) {
    // Closing tags without an opening one vanish, while unknown, malformed or unfinished tags stay
    // as text. A UTF-8 sequence cut short becomes one replacement character.
    for (const auto& [markup, plain] : {std::pair<std::string, std::u32string>{"a<b>b</b><br>c", U"ab\nc"},
                                        {"</b></color>1 < 2 <i>", U"1 < 2 <i>"},
                                        {"<color=red>x<color=#12345", U"<color=red>x<color=#12345"},
                                        {"¿é\xE3\x81", U"¿é\uFFFD"}}) {
        EXPECT_EQ(std::u32string(RichText::Parse(markup).characters), plain) << markup;
    }

    const RichText nested = RichText::Parse("<color=#FF0000>a<color=#0000FF><b>b</b></color>c</color>d");
    // Styles are indexed by plain character, here a, b, c, d. Closing the inner colour brings back
    // the outer red for c, and d has none.
    EXPECT_EQ(nested.styles[1].color, (Color{0, 0, 1}));
    EXPECT_TRUE(nested.styles[1].isBold);
    EXPECT_EQ(nested.styles[2].color, (Color{1, 0, 0}));
    EXPECT_FALSE(nested.styles[3].color);
}

TEST(Text, WrapsWhereEachLanguageAllows) {
    Testing::TestApp app;
    EXPECT_EQ(Wrapped("a seat by the window", 5), U"a seat by |the |window");
    EXPECT_EQ(Wrapped("one\n\ntwo", 99), U"one\n|\n|two");
    EXPECT_EQ(Wrapped("HHHH", 1.6F), U"HH|HH");
    // A line takes at least one glyph however narrow it is, or wrapping could not advance.
    EXPECT_EQ(Wrapped("HH", 0), U"H|H");
    // Neither a full stop nor a small kana may begin a line.
    EXPECT_EQ(Wrapped("しずかだ。まどちょっと", 4), U"しずか|だ。まど|ちょっと");
}

TEST(Text, IsMeasuredWithoutGraphicsOrTags) {
    Testing::TestApp app;
    TextBlock block;
    block.SetText("Peace and <color=#FF0000>quiet</color>");
    const float width = block.PreferredWidth();
    EXPECT_EQ(width, block.PreferredWidth("Peace and quiet"));
    // Two units less than the full width force a second line.
    EXPECT_FLOAT_EQ(block.PreferredHeight(width - 2), 2 * block.PreferredHeight(width));
}

TEST(Text, FollowsAChangeOfFallbacks) {
    Testing::TestApp app;
    app.AddAssets("latin: {type: Font, family: 'Quicksand:bold'}");
    const TextBlock& block =
        app.Load("TextLabel: {text: 窓, font: test/latin, fontSize: 40}").GetComponent<TextLabel>()->Block();
    // The Latin font has no 窓. With the fallback the glyph is one em wide, 40 at this font size,
    // and the block has to notice the change without a new text.
    EXPECT_NE(block.PreferredWidth(), 40);
    GetAsset<Font>("test/latin").SetFallbacks({GetAsset<Font>("fonts/japanese")});
    EXPECT_EQ(block.PreferredWidth(), 40);
}

TEST(Text, AFontThatIsNotInstalledIsAContentError) {
    Testing::TestApp app;
    app.AddAssets("lost: {type: Font, family: No Such Family}");
    EXPECT_THROW(GetAsset<Font>("test/lost").Face(), ContentError);
}

TEST(Text, ShrinksIntoItsBoxAndThickensWithDilation) {
    Testing::TestApp app(Testing::WithGraphics({400, 200}));
    app.Load("{Camera: {size: 1}, TextLabel: {text: Complete stop, fontSize: 200, minFontSize: 9, size: [2, 0.5]}}");
    const Bitmap picture = Testing::Screenshot();
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // The camera shows 2 units on 200 pixels, so the box of 2 by 0.5 reaches 100 and 25
            // pixels from the middle. Two more allow for soft edges.
            const bool isInBox = std::abs(x - 200) <= 102 && std::abs(y - 100) <= 27;
            ASSERT_TRUE(isInBox || picture.At(x, y).r == 0) << x << ", " << y;
        }
    }

    const long ink = InkOnScreen();
    GetAsset<Material>("materials/body-text").SetFloat(Font::FaceDilate, 0.4F);
    EXPECT_GT(InkOnScreen(), ink * 5 / 4);
}

TEST(Typewriter, TypesOnTheGameClockAndSkipsSilently) {
    Testing::TestApp app(Testing::WithGraphics({400, 200}));
    auto& typewriter = *app.Load("{Camera: {size: 1}, TextLabel: {}, Typewriter: {waitForNormalCharacters: 0.1}}")
                            .GetComponent<Typewriter>();
    std::u32string heard;
    typewriter.CharacterVisible.Register(&app, [&heard](char32_t character) { heard += character; });

    typewriter.ShowText("<b>¡H</b>ola, Nat!");
    EXPECT_EQ(InkOnScreen(), 0);
    app.Run(0.25F);
    Time::SetScale(0);
    app.Run(1);
    const long inkWhileTyping = InkOnScreen();

    typewriter.SkipTypewriter();
    // Characters come at 0, 0.1 and 0.2 s, which makes three in 0.25 s. The paused second adds
    // none, and the skipped ones appear without being announced.
    EXPECT_EQ(heard, U"¡Ho");
    EXPECT_GT(InkOnScreen(), 2 * inkWhileTyping);
}

}  // namespace
}  // namespace Engine
