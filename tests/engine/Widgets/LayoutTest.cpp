/*
 * Shows small canvases, changes the screen, a parent, the order or a text, and checks where the
 * rectangles end up. Box gives left, bottom, right and top in canvas units from the canvas centre,
 * so the canvas of 1920 by 1080 runs from -960, -540 to 960, 540. Expected numbers can therefore
 * be worked out by hand from sizes, margins and anchors.
 */
#include "engine/System/Screen.h"
#include "engine/Widgets/CanvasScaler.h"
#include "engine/Widgets/UIText.h"
#include "tests/engine/Widgets/CanvasFixture.h"

namespace Engine {
namespace {

using Layout = CanvasFixture;
using Sides = std::array<int, 4>;

TEST_F(Layout, AnchorsPinRectanglesToTheirParentAtEveryScreenShape) {
    Show(R"({Corner: {position: [-10, -20], RectTransform: {anchor: top-right, size: [100, 50]}},
             Band: {RectTransform: {anchor: fill-bottom, size: [0, 40], margin: [30, 0]},
                    children: {Half: {RectTransform: {anchor: [0, 0, 0.5, 1]}}}}})");
    EXPECT_EQ(Box("Corner"), (Sides{850, 470, 950, 520}));
    EXPECT_EQ(Box("Half"), (Sides{-930, -540, 0, -500}));

    Screen::SetResolution({1280, 800}, FullScreenMode::Windowed);
    app.Step();
    // The height stays 1080 and the width follows the screen: 1080 * 1280 / 800 = 1728. The right
    // edge is then at 864, and the corner ends ten short of it.
    EXPECT_EQ(Box("Corner"), (Sides{754, 470, 854, 520}));
    EXPECT_NEAR(app.Find<RectTransform>("Canvas").WorldRect().max.y, -100 + 5.4F, 1e-3F);

    app.Find<CanvasScaler>("Canvas").SetMatchWidthOrHeight(0);
    // With 0 the width is held instead, and the height becomes 1920 * 800 / 1280 = 1200.
    EXPECT_EQ(Box("Canvas"), (Sides{-960, -600, 960, 600}));
}

TEST_F(Layout, AnObjectMovedByTheGameStaysThereAndStillFollowsItsAnchor) {
    Show(R"({Panel: {RectTransform: {size: 400}, children: {Sticker: {RectTransform: {anchor: top-left, size: 20}}}},
             Other: {RectTransform: {size: 1000}}})");
    auto& sticker = app.Find<RectTransform>("Sticker");
    sticker.Owner().SetPosition({4, -100});
    sticker.RebuildLayout();
    EXPECT_EQ(Box("Sticker"), (Sides{100, -20, 120, 0}));
    // The offset counts from the panel's left edge at -200, so a left side at 100 reads as 300.
    EXPECT_NEAR(sticker.AnchoredPosition().x, 300, 0.01F);

    app.Find<RectTransform>("Panel").SetSizeDelta({600, 400});
    app.Step();
    // The panel's left edge has gone to -300 while the offset is kept: -300 + 300 = 0.
    EXPECT_EQ(Box("Sticker"), (Sides{0, -20, 20, 0}));

    sticker.Owner().SetParent(&app.Find("Other"));
    app.Step();
    EXPECT_EQ(Box("Sticker"), (Sides{0, -20, 20, 0}));
}

TEST_F(Layout, GroupsLineUpShareAndHugTheirActiveChildren) {
    Show(R"({Column: {LayoutGroup: {direction: column, spacing: 10, padding: 5, align: fill-top}, children: {
                Wide: {RectTransform: {size: [200, 30]}},
                Badge: {RectTransform: {size: 500, ignoreLayout: true}},
                Row: {LayoutGroup: {}, children: {Fixed: {RectTransform: {size: [40, 20]}},
                                                  Rest: {RectTransform: {size: 10, grow: 1}}}}}}})");
    // The width is Wide's 200 plus padding on both sides. The height is 30 + 10 + 20 plus 10 of
    // padding; Badge would add far more if it were not ignored.
    EXPECT_EQ(Box("Column"), (Sides{-105, -35, 105, 35}));
    EXPECT_EQ(Box("Fixed"), (Sides{-100, -30, -60, -10}));
    // Rest takes what Fixed leaves of the row: 200 - 40 = 160.
    EXPECT_EQ(Box("Rest"), (Sides{-60, -25, 100, -15}));

    app.Find("Wide").SetAsLastSibling();
    app.Step();
    EXPECT_EQ(Box("Wide"), (Sides{-100, -30, 100, 0}));

    app.Find("Wide").SetActive(false);
    app.Step();
    // A hidden child takes neither room nor spacing. Row alone is 40 + 10 wide and 20 high, and
    // the padding makes that 60 by 30.
    EXPECT_EQ(Box("Column"), (Sides{-30, -15, 30, 15}));
}

TEST_F(Layout, ABubbleWidensWithItsTextAndThenWraps) {
    Show(R"({Bubble: {LayoutGroup: {padding: 10},
                      children: {Words: {RectTransform: {maxSize: [300, 1000]}, UIText: {text: Hi}}}}})");
    const auto& bubble = app.Find<RectTransform>("Bubble");
    const Vector2 small = bubble.Size();
    app.Find<UIText>("Words").SetText("Who on earth brought that kipper on board?");
    app.Step();
    EXPECT_GT(bubble.Size().x, 3 * small.x);
    // The text may take 300, and the padding adds 10 on either side.
    EXPECT_LE(bubble.Size().x, 320);
    EXPECT_GT(bubble.Size().y, 1.5F * small.y);
}

}  // namespace
}  // namespace Engine
