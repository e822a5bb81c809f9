/*
 * Copies the part of the screen that the main camera covers, shrinks it through the blur material
 * and shows it in an image. `Screenshot` starts a routine that waits for the end of the frame,
 * `Capture` makes the texture, and `_lastTexture` owns it while the image shows it.
 * `GetBlurredTexture` stands apart from this path and works on a texture it is given.
 */
#include "game/Rendering/BlurRenderer.h"

#include "engine/Core/Log.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Material.h"
#include "engine/Graphics/RenderTarget.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Scene/Fields.h"
#include "engine/System/Screen.h"
#include "engine/Widgets/RawImage.h"
#include "game/Rendering/GPUTextureScaler.h"
#include "game/Utils/Locators.h"

namespace Rendering {

using namespace Engine;

namespace {

Vector2Int Truncated(Vector2 vector) {
    return {static_cast<int>(vector.x), static_cast<int>(vector.y)};
}

std::unique_ptr<Texture> RenderTextureToTexture2D(const RenderTarget& target) {
    return std::make_unique<Texture>(target.ReadPixels());
}

}  // namespace

void BlurRenderer::Describe(Fields& fields) {
    fields.Required("mainCameraLocator", _mainCameraLocator);
    fields.Optional("blurMaterial", _blurMaterial);
    fields.Required("image", _image);
    fields.Optional("scale", _scale);
}

void BlurRenderer::Screenshot() {
    StartRoutine(CaptureAtFrameEnd());
}

std::unique_ptr<Texture> BlurRenderer::GetBlurredTexture(const Texture& source) const {
    if (!_blurMaterial) {
        Log::Error("Blur Material is not assigned!");
        return nullptr;
    }
    // Two targets, because the second pass reads what the first one wrote.
    RenderTarget tempRT1(source.Width(), source.Height());
    RenderTarget tempRT2(source.Width(), source.Height());
    tempRT1.Blit(source, _blurMaterial.Get(), 0);
    tempRT2.Blit(tempRT1, _blurMaterial.Get(), 1);
    return RenderTextureToTexture2D(tempRT2);
}

Routine BlurRenderer::CaptureAtFrameEnd() {
    _lastTexture.reset();
    // The copy is taken from the screen itself, so the frame has to be drawn first.
    co_await EndOfFrame{};
    _lastTexture = Capture();
    _image->SetTexture(_lastTexture.get());
}

std::unique_ptr<Texture> BlurRenderer::Capture() const {
    // Only the viewport, so that no letter-box bar bleeds into the blur.
    const Rect viewport = _mainCameraLocator->Camera()->Viewport();
    // On a 1920 by 1080 screen, a viewport from (0, 0.125) to (1, 0.875) gives corner (0, 135) and
    // size 1920 by 810; a scale of 0.5 then makes the texture 960 by 405.
    const Vector2Int corner = Truncated(viewport.min * Screen::Size());
    const Vector2Int size = Truncated(viewport.Size() * Screen::Size());
    auto texture = Renderer::CopyScreen({corner.x, corner.y, size.x, size.y});

    const Vector2Int scaled = Truncated(size.ToVector2() * _scale);
    GPUTextureScaler::Scale(*texture, scaled.x, scaled.y, _blurMaterial.Get(), FilterMode::Bilinear);
    return texture;
}

}  // namespace Rendering
