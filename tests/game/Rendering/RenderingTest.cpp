/*
 * Renders small scenes and reads the pixels back to check the full-screen post-processing effect
 * and the blurred capture of the camera picture. A flat grey world serves as the background, so a
 * departure from grey can be put down to the effect, the blur or the red block. The blur tests ask
 * for a capture, step the app once and then read the texture from the RawImage beside the
 * BlurRenderer.
 */
#include <gtest/gtest.h>

#include "engine/Graphics/Camera.h"
#include "engine/Graphics/RenderTarget.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Widgets/RawImage.h"
#include "game/Rendering/BlurRenderer.h"
#include "game/Rendering/GPUTextureScaler.h"
#include "tests/Fixtures/GameApp.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/Support/Screenshots.h"

namespace Rendering {
namespace {

using namespace Engine;

// The same colour as #C8C8C8 in GreyWorld, since hexadecimal C8 is 200.
constexpr Pixel Grey{200, 200, 200, 255};
constexpr const char* GreyWorld = "SpriteRenderer: {sprite: ui/kit/square, size: 40, color: '#C8C8C8'}";

TEST(PostProcessing, TheSettingAddsAGentleGrainAndShadedCorners) {
    Testing::GameApp app(Testing::WithGraphics({640, 360}));
    auto& setting = Testing::Flag("post-processing");
    setting.SetValue(false);
    app.Load("template: cameras/menu");
    app.Load(GreyWorld);
    app.Step();
    const Bitmap plain = Testing::Screenshot();
    // Proves that the square fills the view and that nothing else draws, so the differences below
    // come from the setting.
    EXPECT_EQ(std::ranges::count(plain.Pixels(), Grey), 640 * 360);

    setting.SetValue(true);
    const Bitmap paper = Testing::Screenshot();
    // Takes 40 neighbouring pixels of one row near the centre, away from the shaded corners. Their
    // green values must differ by 3 to 15 levels: visible grain, but a gentle one.
    const auto [darkest, lightest] = std::ranges::minmax(std::span(&paper.At(300, 180), 40), {}, &Pixel::g);
    EXPECT_GT(lightest.g, darkest.g + 2);
    EXPECT_LT(lightest.g, darkest.g + 16);
    EXPECT_LT(paper.At(0, 0).g, darkest.g - 20);
}

TEST(PostProcessing, TheEffectNeedsAMaterialAndSomeIntensity) {
    struct Case {
        std::string material;
        std::string intensity;
        int passes;
    };
    // A null material (~ in YAML) or a negative intensity must skip the pass altogether. The scene
    // has no sprites, so the draw calls counted are those of the effect.
    for (const auto& [material, intensity, passes] :
         {Case{"materials/vignette", "7", 1}, {"materials/vignette", "-1", 0}, {"~", "1", 0}}) {
        Testing::GameApp app(Testing::WithGraphics({64, 36}));
        app.AddAssets(
            "renderer: {type: RendererData, features: [{type: NewPostProcessEffectRendererFeature, material: " +
            material + "}]}");
        app.Load(
            "Camera: {renderPostProcessing: true, renderers: [test/renderer]}\n"
            "Volume: {overrides: [{type: NewPostProcessEffectVolumeComponent, intensity: " +
            intensity + "}]}");
        // The picture itself is not needed; taking it renders the frame whose draw calls are
        // counted.
        Testing::Screenshot();
        EXPECT_EQ(Renderer::DrawCallCount(), passes) << material << " at " << intensity;
    }
}

class Blur : public testing::Test {
protected:
    Blur() {
        Testing::Flag("post-processing").SetValue(false);
        _app.Load("template: cameras/menu");
        _app.Load(GreyWorld);
        // The block is 20 high around height 10, so its lower edge lies at height 0, the middle of
        // the picture.
        _app.Load("{position: [0, 10], SpriteRenderer: {sprite: ui/kit/square, size: [40, 20], color: '#FF0000'}}");
    }

    Ref<Texture> Capture() {
        _blur.Screenshot();
        _app.Step();
        return _blur.Owner().GetComponent<RawImage>()->GetTexture();
    }

    // Declared before _blur, whose initializer already loads into it. The constructor body adds
    // the camera after both.
    Testing::GameApp _app{Testing::WithGraphics({1000, 401})};
    BlurRenderer& _blur = *_app.Load(R"(
        RawImage: {}
        BlurRenderer: {mainCameraLocator: locators/main-camera, blurMaterial: materials/blur, image: .})")
                               .GetComponent<BlurRenderer>();
};

Bitmap PixelsOf(const Texture& texture) {
    RenderTarget copy(texture.Width(), texture.Height());
    copy.Blit(texture);
    return copy.ReadPixels();
}

TEST_F(Blur, HoldsTheViewportAtHalfSizeSoftAndWithoutBars) {
    const Bitmap picture = PixelsOf(*Capture());
    // Less than half of the window's 1000, because the bars at the sides are left out. The height
    // is 401 halved and rounded down.
    ASSERT_EQ(picture.Width(), 478);
    ASSERT_EQ(picture.Height(), 200);
    EXPECT_NEAR(picture.At(1, 0).g, Grey.g, 8);
    // Row 0 is at the bottom, so row 199 lies deep in the red block. Its edge is at row 100: row
    // 101 has gained some green from the grey, and row 98 has lost some to the red.
    EXPECT_EQ(picture.At(200, 199), (Pixel{255, 0, 0, 255}));
    EXPECT_GT(picture.At(200, 101).g, 20);
    EXPECT_LT(picture.At(200, 98).g, 180);
}

TEST_F(Blur, KeepsOneCaptureAtATime) {
    const Ref<Texture> first = Capture();
    // A new capture destroys the previous texture, which empties the first Ref; destroying the
    // renderer does the same to the second.
    const Ref<Texture> second = Capture();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    _blur.Owner().Destroy();
    _app.Step();
    EXPECT_FALSE(second);
}

TEST_F(Blur, CopiesLeaveTheirSourceAlone) {
    const Ref<Texture> source = Capture();
    // Point filtering picks single texels, so a pixel from the grey lower half comes out exactly
    // grey.
    EXPECT_EQ(PixelsOf(*GPUTextureScaler::Scaled(*source, 4, 4, FilterMode::Point)).At(2, 0), Grey);
    EXPECT_EQ(PixelsOf(*_blur.GetBlurredTexture(*source)).At(200, 0), Grey);
    EXPECT_EQ(source->Height(), 200);

    SceneObject& bare = _app.Load("{RawImage: {}, BlurRenderer: {mainCameraLocator: locators/main-camera, image: .}}");
    EXPECT_FALSE(bare.GetComponent<BlurRenderer>()->GetBlurredTexture(*source));
    EXPECT_EQ(_app.TakeErrors(), std::vector<std::string>{"Blur Material is not assigned!"});
}

}  // namespace
}  // namespace Rendering
