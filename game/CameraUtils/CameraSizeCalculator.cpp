/*
 * Gives a camera its size for the current picture shape and, where touch resizing is on, lets two
 * fingers change it. Input events mark the start and end of a pinch, while round and dialog events
 * decide whether pinching is allowed. The update acts only when both hold, and turns the change in
 * finger distance since the last frame into a change of size. A smaller size means a closer view.
 */
#include "game/CameraUtils/CameraSizeCalculator.h"

#include <limits>

#include "engine/Core/Log.h"
#include "engine/Graphics/Camera.h"
#include "engine/Input/InputAction.h"
#include "engine/Scene/Fields.h"
#include "engine/System/Screen.h"
#include "game/CameraUtils/LetterBoxer.h"
#include "game/Events/Events.h"

namespace CameraUtils {

using namespace Engine;

namespace {

bool Approximately(float a, float b) {
    constexpr float RelativeTolerance = 1e-6F;
    constexpr float SmallestTolerance = 8 * std::numeric_limits<float>::denorm_min();
    // The tolerance grows with the values: 500 and 500.0004 count as equal, since the limit there
    // is about 0.0005. The tiny floor is needed for two zeros, whose difference of 0 would not be
    // below a limit of 0.
    return std::abs(a - b) < std::max(RelativeTolerance * std::max(std::abs(a), std::abs(b)), SmallestTolerance);
}

}  // namespace

void CameraSizeCalculator::Describe(Fields& fields) {
    fields.Optional("defaultSize", _defaultSize);
    fields.Optional("mobileSize", _mobileSize);
    fields.Optional("minDistance", _minDistance);
    fields.Optional("speed", _speed);
    fields.Required("camera", _camera);
    fields.Optional("touchResize", _touchResize);
    // Without touch resizing the fields below may be left unset, so `_touchResize` has to be read
    // before this test. OnStart makes the same test before it uses them.
    if (!_touchResize) return;
    fields.Required("pointerPosition", _pointerPosition);
    fields.Required("secondFingerPosition", _secondFingerPosition);
    fields.Required("secondFingerPress", _secondFingerPress);
    fields.Required("dialogOpenedChanged", _dialogOpenedChanged);
    fields.Required("completeRound", _completeRound);
    fields.Required("roundStarted", _roundStarted);
    fields.Required("zoomedEvent", _zoomedEvent);
}

float CameraSizeCalculator::GetDefaultSize() const {
    return LetterBoxer::IsWide() ? _mobileSize : _defaultSize;
}

void CameraSizeCalculator::OnCreate() {
    _camera->SetSize(GetDefaultSize());
}

void CameraSizeCalculator::OnStart() {
    if (!_touchResize) return;
    _secondFingerPress->Started.Register(this, &CameraSizeCalculator::StartPinch);
    _secondFingerPress->Canceled.Register(this, &CameraSizeCalculator::EndPinch);
    _dialogOpenedChanged->Register(this, &CameraSizeCalculator::DialogOpenedChanged);
    _roundStarted->Register(this, &CameraSizeCalculator::RoundStarted);
    _completeRound->Register(this, &CameraSizeCalculator::CompleteRound);
}

void CameraSizeCalculator::OnUpdate() {
    if (!_pinching || !_canPinch) return;
    Log::Info("PREVIOUS DISTANCE {0}", _previousDistance);
    _distance = FingerDistance();
    Log::Info("DISTANCE{0} PREVIOUS DISTANCE {1}", _distance, _previousDistance);

    if (!Approximately(_distance, _previousDistance)) {
        // Measured in screen widths, so the same gesture zooms alike at any resolution. On a
        // screen 1000 wide, going from 300 to 310 apart is a spread of 0.01.
        const float spread = (_distance - _previousDistance) / Screen::Size().x;
        // Spreading the fingers heads for the smallest size, closing them for the default one. A
        // spread of 0.01 at speed 70 covers 0.7 of the way, so 5.6 becomes 5.04 with a limit of
        // 4.8.
        const float size = ZoomedTowards(spread > 0 ? _minDistance : GetDefaultSize(), std::abs(spread));
        if (spread > 0) Log::Info("NEW VALUE {0}", size);
        // Interpolation stays between the current size and the limit, so this clamp matters only
        // when the size was outside the range beforehand.
        _camera->SetSize(std::max(std::min(size, GetDefaultSize()), _minDistance));
    }
    _previousDistance = _distance;
}

void CameraSizeCalculator::RoundStarted() {
    _inRound = true;
    // A round can start under an open dialog; DialogOpenedChanged then allows pinching once that
    // dialog closes.
    _canPinch = !_dialogOpen;
}

void CameraSizeCalculator::CompleteRound() {
    _inRound = false;
    _canPinch = false;
}

void CameraSizeCalculator::DialogOpenedChanged(bool open) {
    _dialogOpen = open;
    _canPinch = !open && _inRound;
}

void CameraSizeCalculator::StartPinch() {
    _pinching = true;
    // Both distances start equal, or the first frame would compare against the end of the previous
    // pinch and make the view jump.
    _distance = _previousDistance = FingerDistance();
    Log::Info("START PINCH");
}

void CameraSizeCalculator::EndPinch() {
    // Fires at the end of every pinch, whether or not the size changed.
    _zoomedEvent->Fire();
    _pinching = false;
    Log::Info("END PINCH");
}

float CameraSizeCalculator::FingerDistance() const {
    return Distance(_pointerPosition->Value(), _secondFingerPosition->Value());
}

float CameraSizeCalculator::ZoomedTowards(float limit, float travel) const {
    return Lerp(_camera->Size(), limit, Clamp01(_speed * travel));
}

}  // namespace CameraUtils
