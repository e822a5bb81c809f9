/*
 * Fits the picture to the screen by limiting its aspect ratio and centring the cameras' viewports.
 * The resulting ratio is kept in a global, where the static queries read it without needing an
 * instance. A further camera that draws no objects fills the bars with colour. Everything is
 * worked out on creation and again whenever the resolution or the window changes.
 */
#include "game/CameraUtils/LetterBoxer.h"

#include "engine/Core/Global.h"
#include "engine/Graphics/Camera.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/World.h"
#include "engine/System/Screen.h"
#include "game/Settings/ResolutionTrigger.h"
#include "game/Utils/Locators.h"

namespace CameraUtils {

using namespace Engine;

namespace {

constexpr float WideRatio = 16.0F / 9;
constexpr int BeforeEveryCamera = -100;

// Starts at 16:9, so IsWide answers true until a LetterBoxer has measured the screen.
struct Layout {
    float aspectRatio = WideRatio;
};

/// The centred part of a screen that has the target's shape.
Rect ViewportFor(float screenRatio, float targetRatio) {
    // Below 1 the screen is too narrow and the height shrinks: 4:3 against 1.6 gives 0.833, with
    // bars of about 0.083 above and below. Above 1 the width shrinks: 3.2 against 2.389 leaves
    // about 0.747, with 0.127 on each side.
    const float excess = screenRatio / targetRatio;
    const Vector2 size = excess < 1 ? Vector2{1, excess} : Vector2{1 / excess, 1};
    const Vector2 margin = (Vector2{1, 1} - size) / 2;
    return {margin, margin + size};
}

}  // namespace

float LetterBoxer::TargetAspectRatio() {
    return Global<Layout>().aspectRatio;
}

bool LetterBoxer::IsWide() {
    // A 1920 by 1080 screen divides to the very same float as 16 / 9, so it counts as wide.
    return TargetAspectRatio() >= WideRatio;
}

void LetterBoxer::Describe(Fields& fields) {
    fields.Required("cam", _cam);
    fields.Required("uiCamera", _uiCamera);
    fields.Optional("matteColor", _matteColor);
    fields.Optional("minimumRatio", _minimumRatio);
    fields.Optional("maximumRatio", _maximumRatio);
}

void LetterBoxer::OnCreate() {
    // Has to come first, because ResolutionChangedAll switches this camera on or off.
    AddLetterBoxerCamera();
    ResolutionChangedAll();
    Settings::ResolutionTrigger::ResolutionChangedAll().Register(this, &LetterBoxer::ResolutionChangedAll);
    // The player can also drag the window to any shape.
    Screen::Resized().Register(this, &LetterBoxer::ResolutionChangedAll);
}

void LetterBoxer::AddLetterBoxerCamera() {
    _letterBoxerCamera = Global<World>().Create("Letter Boxer Camera").AddComponent<Camera>();
    _letterBoxerCamera->SetBackgroundColor(_matteColor);
    // With an empty mask it contributes only its background colour, and its low depth puts that
    // beneath cameras of higher depth.
    _letterBoxerCamera->SetCullingMask({});
    _letterBoxerCamera->SetDepth(BeforeEveryCamera);
}

void LetterBoxer::ResolutionChangedAll() {
    const float screenRatio = Screen::Size().x / Screen::Size().y;
    const float targetRatio = std::clamp(screenRatio, _minimumRatio, _maximumRatio);
    Global<Layout>().aspectRatio = targetRatio;
    // Exact comparison works here, since the clamp returns the screen's ratio unchanged when it is
    // within the limits; there are no bars to fill then.
    _letterBoxerCamera->SetEnabled(targetRatio != screenRatio);

    const Rect viewport = ViewportFor(screenRatio, targetRatio);
    _cam->SetViewport(viewport);
    // The locator may hold no camera yet, in which case only the main one is fitted.
    if (const Ref<Camera> uiCamera = _uiCamera->Camera()) uiCamera->SetViewport(viewport);
}

}  // namespace CameraUtils
