/*
 * Declares a notification whose routines run over many frames and so keep their working data in
 * fields. ShowNotification fills everything from `_notificationDto` down before it starts a
 * routine, and the fields above that come from the scene through Describe.
 */
#pragma once

#include <vector>

#include "game/Events/Variables.h"
#include "game/Notifications/Notification.h"

namespace Engine {
class AudioClip;
class ParticleSystem;
class RectTransform;
}  // namespace Engine
namespace Utils {
class RectTransformLocator;
class WorldSpaceToUICamera;
}  // namespace Utils

namespace Notifications {

/// A passenger's thumb at a stop. A thumb-up flies to the score bar, and its arrival is what raises the score.
class ScoreNotification final : public Notification {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowNotification(const Record& record) override;

protected:
    void OnLateUpdate() override { FollowPerson(); }

private:
    void FollowPerson();
    void Play(Engine::Ref<Engine::AudioClip> clip) const;
    Engine::Routine Praise();
    Engine::Routine Grumble(std::shared_ptr<Events::ComplainNotificationDto> complaint);
    Engine::Routine PopUp(Engine::Ref<Engine::RectTransform> thumb);
    Engine::Routine FlyToBar();
    // Shortens a time by the score multiplier: 0.4 seconds at a multiplier of 2 become 0.2. The
    // multiplier is read at each call, so a change affects the next step and not one already under
    // way. It has to be above zero.
    float AtPace(float seconds) const { return seconds / _scoreMultiplayer->Value(); }

    Engine::Ref<Events::NotificationEvent> _hideNotification;
    Engine::Ref<Events::NotificationEvent> _showNotification;
    Engine::Ref<Engine::ParticleSystem> _particlesBad;
    Engine::Ref<Engine::ParticleSystem> _particlesGoodCircle;
    Engine::Ref<Engine::ParticleSystem> _particlesGoodStar;
    Engine::Ref<Engine::ParticleSystem> _particlesThumb;
    Engine::Ref<Engine::AudioClip> _audioSourceGood;
    Engine::Ref<Engine::AudioClip> _audioSourceBad;
    std::vector<Engine::Ref<Engine::AudioClip>> _stickerAppearSound;
    Engine::Vector2 _thumbEndPosition;
    float _waitingDuration = 1.5F;
    float _tweenScaleInDuration = 0.3F;
    float _tweenThumbToBarDuration = 0.4F;
    Engine::Ref<Events::FloatVariable> _scoreMultiplayer;
    // ShowNotification activates one of the two thumbs and deactivates the other.
    Engine::Ref<Engine::RectTransform> _thumbUpRectTransform;
    Engine::Ref<Engine::RectTransform> _thumbDownRectTransform;
    Engine::Ref<Utils::RectTransformLocator> _thumbsUpStickerPosition;
    Engine::Ref<Events::IntVariable> _currentScore;
    Engine::Ref<Utils::WorldSpaceToUICamera> _worldSpaceToUICamera;
    float _audioVolume = 0.6F;

    // Kept for the hide event, which has to carry the record that was shown.
    Record _notificationDto;
    float _textRotation = 0;
    bool _scoreIsPerfect = false;
    Engine::Ref<People::TraitableEntity> _person;
    // True from ShowNotification until a thumb-up takes off; a thumb-down follows its person to
    // the end.
    bool _followPerson = false;
    float _pitch = 1;
};

}  // namespace Notifications
