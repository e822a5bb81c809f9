/*
 * Runs a splash logo as one routine: start-up frames, delay, fade in, hold, fade out. OnStart
 * hides and shrinks the logo, then starts Show, which awaits Fade for each change of alpha.
 */
#include "game/Utils/SplashLogo.h"

#include "engine/Core/Time.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/CanvasGroup.h"

namespace Utils {
namespace {

constexpr int StartUpFrames = 3;
/// The logo goes on growing for this share of its time on screen.
constexpr float GrowingShare = 0.25F;

}  // namespace

Engine::Routine SkipStartUpFrames() {
    for (int frame = 0; frame < StartUpFrames; ++frame) co_await Engine::NextFrame{};
}

void SplashLogo::Describe(Engine::Fields& fields) {
    fields.Required("transform", _transform);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Optional("timeDelay", _timeDelay);
    fields.Optional("timeToAppear", _timeToAppear);
    fields.Optional("timeToDisappear", _timeToDisappear);
    fields.Optional("timeOnScreen", _timeOnScreen);
    fields.Optional("originalScale", _originalScale);
}

void SplashLogo::OnStart() {
    // Hidden before the first wait, or the logo would be visible during the start-up frames.
    _canvasGroup->SetAlpha(0);
    _transform->SetLocalScale({_originalScale, _originalScale});
    StartRoutine(Show());
}

Engine::Routine SplashLogo::Show() {
    co_await SkipStartUpFrames();
    co_await Engine::Seconds{_timeDelay};
    // Not awaited, so the growth runs beside the fade and into the hold: 0.5 + 0.25 * 1 = 0.75
    // seconds by default.
    Engine::Tweens::Scale(*_transform, 1, _timeToAppear + GrowingShare * _timeOnScreen).SetEase(Engine::Ease::OutCubic);
    co_await Fade(0, 1, _timeToAppear);
    co_await Engine::Seconds{_timeOnScreen};
    co_await Fade(1, 0, _timeToDisappear);
}

Engine::Routine SplashLogo::Fade(float from, float to, float duration) {
    float elapsed = 0;
    // A duration of zero skips the loop, and with it the division.
    while (elapsed < duration) {
        _canvasGroup->SetAlpha(Engine::Lerp(from, to, elapsed / duration));
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::Delta();
    }
    // The last step rarely lands on the exact duration, so the end value is set outright.
    _canvasGroup->SetAlpha(to);
}

}  // namespace Utils
