/*
 * Turns a score record into a thumb at the passenger's score position. ShowNotification reads the
 * record, settles pitch, tilt and place, and starts one routine: Praise for a perfect score,
 * Grumble otherwise. Both go through PopUp and Shrink, but only Praise sends the thumb to the bar
 * and adds to the score. Until that flight begins, each late update places the object at the
 * person again. Both routines end by firing the hide event with the stored record.
 */
#include "game/Notifications/ScoreNotification.h"

#include "engine/Core/Random.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/RectTransform.h"
#include "game/Audio/FXSingleton.h"
#include "game/People/TraitableEntity.h"
#include "game/Utils/Locators.h"

namespace Notifications {
namespace {

namespace Tweens = Engine::Tweens;
using Engine::Ease;

constexpr float LeastTilt = -5;
constexpr float MostTilt = -40;
constexpr int FlightVibrato = 4;
constexpr float ShrinkSeconds = 0.1F;
/// Lets the sparks at the score bar die down.
constexpr float AfterglowSeconds = 1;

// Polls the tween instead of counting seconds, so the waiting routine goes on once the tween is no
// longer active. The lambda holds its own copy of the handle, since the parameter is gone by the
// time it is asked.
Engine::Until Ends(Engine::Tween tween) {
    return Engine::Until([tween] { return !tween.IsActive(); });
}

Engine::Tween Shrink(const Engine::RectTransform& thumb) {
    return Tweens::Scale(thumb.Owner(), 0, ShrinkSeconds).SetEase(Ease::InSine);
}

}  // namespace

void ScoreNotification::Describe(Engine::Fields& fields) {
    fields.Required("hideNotification", _hideNotification);
    fields.Required("showNotification", _showNotification);
    fields.Required("particlesBad", _particlesBad);
    fields.Required("particlesGoodCircle", _particlesGoodCircle);
    fields.Required("particlesGoodStar", _particlesGoodStar);
    fields.Required("particlesThumb", _particlesThumb);
    fields.Required("audioSourceGood", _audioSourceGood);
    fields.Required("audioSourceBad", _audioSourceBad);
    fields.Optional("stickerAppearSound", _stickerAppearSound);
    fields.Optional("thumbEndPosition", _thumbEndPosition);
    fields.Optional("waitingDuration", _waitingDuration);
    fields.Optional("tweenScaleInDuration", _tweenScaleInDuration);
    fields.Optional("tweenThumbToBarDuration", _tweenThumbToBarDuration);
    fields.Required("scoreMultiplayer", _scoreMultiplayer);
    fields.Required("thumbUpRectTransform", _thumbUpRectTransform);
    fields.Required("thumbDownRectTransform", _thumbDownRectTransform);
    fields.Required("thumbsUpStickerPosition", _thumbsUpStickerPosition);
    fields.Required("currentScore", _currentScore);
    fields.Required("worldSpaceToUICamera", _worldSpaceToUICamera);
    fields.Optional("audioVolume", _audioVolume);
}

void ScoreNotification::ShowNotification(const Record& record) {
    _notificationDto = record;
    const auto* score = dynamic_cast<const Events::ScoreNotificationDto*>(record.get());
    // Any other kind of record stops here, before the base class is called, so nothing is shown
    // for it.
    if (!score) return;

    _pitch = score->Pitch();
    // Only a full score is perfect: 1 gives the thumb up, 0.99 the thumb down.
    _scoreIsPerfect = score->ScorePercentage() >= 1;
    _textRotation = Engine::Random::Range(MostTilt, LeastTilt);
    _person = record->Person().Entity();
    _followPerson = true;
    FollowPerson();

    _thumbUpRectTransform->Owner().SetActive(_scoreIsPerfect);
    _thumbDownRectTransform->Owner().SetActive(!_scoreIsPerfect);
    Notification::ShowNotification(record);
    StartRoutine(_scoreIsPerfect ? Praise() : Grumble(score->Complain()));
}

void ScoreNotification::FollowPerson() {
    if (_followPerson && _person)
        Owner().SetPosition(_worldSpaceToUICamera->GetUICameraPosition(_person->ScorePosition()));
}

void ScoreNotification::Play(Engine::Ref<Engine::AudioClip> clip) const {
    // The pitch is passed as both ends of the range, so the clip plays at exactly the record's
    // pitch.
    Audio::FXSingleton::Get()->PlayAudioClipSingleInstance(clip, _pitch, _pitch, _audioVolume);
}

Engine::Routine ScoreNotification::Praise() {
    _particlesGoodCircle->Play();
    _particlesGoodStar->Play();
    Play(_audioSourceGood);
    co_await PopUp(_thumbUpRectTransform);
    co_await FlyToBar();
    co_await Ends(Shrink(*_thumbUpRectTransform));

    if (!_stickerAppearSound.empty()) Play(Engine::Random::Pick(_stickerAppearSound));
    _particlesThumb->Play();
    // The point is added only once the flight and the shrinking have ended, but it does not wait
    // for the afterglow.
    _currentScore->AddValue(1);
    co_await Engine::Seconds{AfterglowSeconds};
    _hideNotification->Fire(_notificationDto);
}

Engine::Routine ScoreNotification::Grumble(std::shared_ptr<Events::ComplainNotificationDto> complaint) {
    Play(_audioSourceBad);
    _particlesBad->Play();
    if (complaint) {
        // Set before the event fires, so that listeners already find the flag on the complaint.
        complaint->IsMainSeat = true;
        _showNotification->Fire(complaint);
    }
    co_await PopUp(_thumbDownRectTransform);
    co_await Ends(Shrink(*_thumbDownRectTransform));
    _hideNotification->Fire(_notificationDto);
}

Engine::Routine ScoreNotification::PopUp(Engine::Ref<Engine::RectTransform> thumb) {
    // Position, scale and tilt are set anew, since an earlier show leaves the thumb shrunk to zero
    // and, after praise, at the bar.
    thumb->SetAnchoredPosition(_thumbEndPosition);
    thumb->Owner().SetLocalScale({});
    thumb->Owner().SetLocalRotation(_textRotation);
    Tweens::Scale(thumb->Owner(), 1, AtPace(_tweenScaleInDuration)).SetEase(Ease::OutBack);
    // One wait covers both growing and holding, as the scale tween is not awaited: 0.3 + 1.5
    // seconds make 1.8 at a multiplier of 1 and 0.9 at 2.
    co_await Engine::Seconds{AtPace(_tweenScaleInDuration + _waitingDuration)};
}

Engine::Routine ScoreNotification::FlyToBar() {
    // Following stops first, or the late update would go on moving this object during the flight.
    _followPerson = false;
    Engine::SceneObject& thumb = _thumbUpRectTransform->Owner();
    const Engine::Vector2 bar = _thumbsUpStickerPosition->RectTransform()->Owner().Position();
    const float seconds = AtPace(_tweenThumbToBarDuration);
    // Runs beside the move for the same time; only the move is awaited.
    Tweens::PunchScale(thumb, {1, 1}, seconds, FlightVibrato);
    co_await Ends(Tweens::Move(thumb, bar, seconds).SetEase(Ease::InOutExpo));
}

}  // namespace Notifications
