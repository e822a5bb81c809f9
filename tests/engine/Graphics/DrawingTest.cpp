/*
 * Renders small scenes to a bitmap and compares single pixels, to check sorting, clipping, tiling,
 * text and batching. The `Drawing` fixture sets up the main camera, `Square` writes the YAML of a
 * coloured square, and `Sketch` lets a test call the draw list directly. `Screenshot` renders the
 * scene as it stands, and `At` finds a world position in the picture through the main camera.
 * Plain colours tell which object is on top. The `Sprites` tests do without graphics.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Graphics/Camera.h"
#include "engine/Graphics/DrawList.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Graphics/Shader.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Graphics/Texture.h"
#include "tests/Support/Screenshots.h"

namespace Engine {
namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel White{255, 255, 255, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

/// Draws whatever a test tells it to.
class Sketch final : public Drawable {
public:
    // Must be set before the next picture is taken, since calling an empty function throws. What
    // it captures by reference has to live until then.
    std::function<void(DrawList&)> draw;

    void Draw(DrawList& list) const override { draw(list); }
};

/// A window of 8 by 4 world units, at 100 pixels each, around the origin.
class Drawing : public testing::Test {
protected:
    Drawing() {
        // Defined before any scene names a layer. Layers are listed from back to front.
        SortingLayer::Define({"Back", "Default", "Front"});
        // `size` is half the height of the view: 2 gives 4 units, or 400 pixels at 100 each.
        _app.Load("{name: Main, Camera: {size: 2}}");
    }

    /// The YAML of a square of one unit; `more` adds fields to its renderer.
    static std::string Square(const std::string& color, const std::string& more = "flipX: false") {
        // `more` follows a comma, so its default is a field that changes nothing.
        return "SpriteRenderer: {sprite: ui/kit/square, size: 1, color: '" + color + "', " + more + "}";
    }

    static Pixel At(const Bitmap& picture, Vector2 world) {
        // The origin falls on pixel (400, 200). The position must lie in view, as nothing here
        // checks the range.
        const Vector2 pixel = Camera::Main()->WorldToScreenPoint(world);
        return picture.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    // Takes a new picture on each call; tests that probe many points take one and pass it in.
    static Pixel At(Vector2 world) { return At(Testing::Screenshot(), world); }

    void Draw(std::function<void(DrawList&)> draw) { _app.Load("{}").AddComponent<Sketch>().draw = std::move(draw); }

    Testing::TestApp _app{Testing::WithGraphics({800, 400})};
};

TEST_F(Drawing, SortsByLayerThenOrderThenHierarchy) {
    struct Case {
        const char* first;
        const char* second;
        Pixel shown;
    };
    for (const auto& [first, second, shown] : {
             // A is red and comes first in the hierarchy, so on a tie the green B covers it. The
             // third and fourth case show that the layer outweighs even an order of 9 or -9.
             Case{"sortingOrder: 0", "sortingOrder: 0", Green},
             {"sortingOrder: 1", "sortingOrder: 0", Red},
             {"sortingOrder: 9", "sortingLayer: Front", Green},
             {"sortingOrder: -9", "sortingLayer: Back", Red},
             {"sortingOrder: 0", "enabled: false", Red},
         }) {
        SceneObject& pair =
            _app.Load("children: {A: {" + Square("#FF0000", first) + "}, B: {" + Square("#00FF00", second) + "}}");
        EXPECT_EQ(At({0, 0}), shown) << first << " under " << second;
        // The pair stays in the scene, and left active it could cover the next one.
        pair.SetActive(false);
    }
}

TEST_F(Drawing, AGroupSortsAsOne) {
    // Outside the group, the hat's Front layer would put it above both squares. Inside, only the
    // group's order of 1 counts: below the green square's 2 and above the blue one's 0.
    _app.Load("{SortingGroup: {sortingOrder: 1}, children: {Hat: {" + Square("#FF0000", "sortingLayer: Front") + "}}}");
    _app.Load("{position: [0.5, 0], " + Square("#00FF00", "sortingOrder: 2") + "}");
    _app.Load("{position: [-0.5, 0], " + Square("#0000FF") + "}");
    EXPECT_EQ(At({0.25F, 0}), Green);
    EXPECT_EQ(At({-0.25F, 0}), Red);
}

TEST_F(Drawing, StackedCamerasShareOneOrder) {
    // The second camera looks at a place 100 units below and draws over the first without
    // clearing, so its red square appears in the middle. If each camera sorted alone, red would
    // also cover the green square, which the first camera sees on the Front layer.
    _app.Load("{position: [0, -100], Camera: {size: 2, depth: 1, clearMode: nothing}, " + Square("#FF0000") + "}");
    _app.Load("{position: [0.5, 0], " + Square("#00FF00", "sortingLayer: Front") + "}");
    EXPECT_EQ(At({-0.25F, 0}), Red);
    EXPECT_EQ(At({0.25F, 0}), Green);
}

TEST_F(Drawing, NothingLeavesTheViewport) {
    // A quarter to three quarters of 800 pixels are columns 200 to 599. The square is far larger
    // than the window, so only the viewport can stop it.
    Camera::Main()->SetViewport({{0.25F, 0}, {0.75F, 1}});
    _app.Load("{scale: 30, rotation: 30, " + Square("#FFFFFF") + "}");
    const Bitmap picture = Testing::Screenshot();
    EXPECT_THAT((std::array{picture.At(199, 9), picture.At(200, 9), picture.At(599, 9), picture.At(600, 9)}),
                testing::ElementsAre(Black, White, White, Black));
}

TEST_F(Drawing, ClipsUprightAndTurnedQuads) {
    Draw([](DrawList& list) {
        list.SetClip(Rect{{-2, -1}, {-1, 1}});
        list.DrawRectangle({{-9, -9}, {9, 9}}, {}, {1, 0, 0});
        list.SetClip(Rect{{1, -1}, {2, 1}});
        // The edges of the turned quad do not run along the clip, so moving its corners to the
        // clip's edges would not be enough.
        list.DrawRectangle({{-9, -9}, {9, 9}}, Transform::From({}, 20, {1, 1}), {0, 0, 1});
    });
    const Bitmap picture = Testing::Screenshot();
    for (const auto& [x, shown] : {std::pair{-2.1F, Black}, {-1.5F, Red}, {0.0F, Black}, {1.5F, Blue}, {2.1F, Black}}) {
        EXPECT_EQ(At(picture, {x, 0}), shown) << x;
    }
}

TEST_F(Drawing, TilesAndSlicesLeaveNoSeams) {
    // The odd sizes, offset and scale put the inner edges between pixels, where a gap or a double
    // blend would show. The shape spans about 713 by 322 pixels, and the loops stay a few pixels
    // inside it.
    for (const char* renderer : {"{sprite: ui/kit/square, drawMode: tiled, size: [7.3, 3.3]}",
                                 "{sprite: ui/kit/rounded, drawMode: sliced, size: [7.3, 3.3]}"}) {
        SceneObject& object =
            _app.Load(std::string("position: [0.013, 0.007]\nscale: 0.977\nSpriteRenderer: ") + renderer);
        const Bitmap picture = Testing::Screenshot();
        for (int x = 50; x < 750; ++x) ASSERT_EQ(picture.At(x, 200), White) << renderer << " at x " << x;
        for (int y = 45; y < 355; ++y) ASSERT_EQ(picture.At(400, y), White) << renderer << " at y " << y;
        object.SetActive(false);
    }
}

TEST_F(Drawing, AFilledSpriteShowsItsFirstPart) {
    Draw([](DrawList& list) {
        // A quarter of the 4 units is 1, so the filling ends at x = -1, five pixels from either
        // probe.
        list.DrawFilled(GetAsset<Sprite>("ui/kit/square"), {{-2, -1}, {2, 1}}, {}, {}, FillMethod::Horizontal, 0.25F);
    });
    EXPECT_EQ(At({-1.05F, 0}), White);
    EXPECT_EQ(At({-0.95F, 0}), Black);
}

TEST_F(Drawing, OnlySolidPartsHideWhatIsBehind) {
    // A solid texture with a hole far smaller than a screen tile, and a half-transparent veil over everything.
    Bitmap sheet(800, 400);
    std::ranges::fill(sheet.Pixels(), Green);
    // Clears 3 by 3 pixels, so that the red behind must show through there.
    for (int y = 200; y < 203; ++y) std::fill_n(&sheet.At(400, y), 3, Pixel{});
    const Texture texture(sheet);
    // The texture is captured by reference, so it must outlive the picture taken below.
    Draw([&texture](DrawList& list) {
        const Rect screen{{-4, -2}, {4, 2}};
        list.DrawRectangle(screen, {}, {1, 0, 0});
        list.DrawTexture(texture, screen, {}, {});
        list.DrawRectangle(screen, {}, {0, 0, 0, 0.2F});
    });
    const Bitmap picture = Testing::Screenshot();
    // The veil leaves 0.8 of what is behind it, and 255 times 0.8 is 204. The red is seen through
    // the hole; the other pixels, all but 9, must be veiled green.
    EXPECT_EQ(picture.At(401, 201), (Pixel{204, 0, 0, 255}));
    EXPECT_EQ(std::ranges::count(picture.Pixels(), Pixel{0, 204, 0, 255}), 800 * 400 - 9);
}

TEST_F(Drawing, SpritesOfManySheetsAndTextShareADrawCall) {
    for (const char* sprite : {"ui/kit/disc", "ui/icons/gear", "ui/badges/star-gold"}) {
        _app.Load(std::string("{SpriteRenderer: {sprite: ") + sprite + "}, TextLabel: {text: Moss}}");
    }
    // The picture itself is not needed; taking it renders the frame whose draw calls are counted.
    Testing::Screenshot();
    EXPECT_EQ(Renderer::DrawCallCount(), 1);
}

TEST_F(Drawing, TextTakesTheColoursOfItsTags) {
    // The letters are large enough for a probe 0.75 units to either side to land on a stroke.
    _app.Load("TextLabel: {text: 'H <color=#FF0000>H</color>', fontSize: 150, size: [8, 4]}");
    const Bitmap picture = Testing::Screenshot();
    EXPECT_EQ(At(picture, {-0.75F, 0}), White);
    EXPECT_EQ(At(picture, {0.75F, 0}), Red);
}

TEST(Sprites, AreMeasuredWithoutGraphicsAndPickFinerPicturesForLargerScreens) {
    Testing::TestApp app;
    const Sprite& disc = GetAsset<Sprite>("ui/kit/disc");
    EXPECT_EQ(disc.Bounds().Center(), Vector2{});
    for (const float magnification : {0.67F, 1.0F, 2.0F, 3.0F}) {
        const auto width = static_cast<float>(disc.ReadLevel(disc.LevelFor(magnification)).Width());
        // Below 1 the picture would be stretched and look soft; far above 2, a level of half the
        // size would have done. A picture 200 wide shown on 100 pixels gives 2.
        const float texelsPerPixel = width / (disc.PixelSize().x * magnification);
        EXPECT_THAT(texelsPerPixel, testing::AllOf(testing::Ge(1), testing::Le(2.2))) << magnification;
    }
}

TEST_F(Drawing, ABrokenShaderIsAContentErrorThatNamesItsFile) {
    // Makes the engine read shaders from the test's own folder, where the broken one is written.
    Global<Folders>().content = _app.DataFolder().Path();
    for (const char* source : {"", "#version 300 es\nvod main() {}"}) {
        const std::string path = _app.DataFolder().Write("shaders/quad.vert", source);
        EXPECT_THAT([] { Shader("sprite"); }, testing::ThrowsMessage<ContentError>(testing::StartsWith(path)));
    }
}

TEST(Sprites, UnknownNamesAreContentErrors) {
    Testing::TestApp app;
    // In turn: a picture missing from its sheet, a missing sheet, a name without a sheet, and an
    // undefined layer.
    for (const char* fields :
         {"sprite: ui/kit/nothing", "sprite: no/such/sheet", "sprite: bare", "sortingLayer: Attic"}) {
        EXPECT_THROW(app.Load(std::string("SpriteRenderer: {") + fields + "}"), ContentError) << fields;
    }
}

}  // namespace
}  // namespace Engine
