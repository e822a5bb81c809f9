/*
 * Leaves one decision to derived classes, whether the tab should be in, and keeps animation and
 * pressing private to the base. Some flags hold what the game reports, such as _inRound and
 * _everyoneIsHappy, while others hold what the tab itself is doing. OnUpdate compares the two
 * kinds to choose its next step.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Motion/Tween.h"
#include "engine/Scene/Component.h"
#include "engine/Widgets/PointerListener.h"
#include "game/Events/Events.h"
#include "game/Events/NotificationDto.h"

namespace Blocks {
class SidewalkGridLocator;
}
namespace Engine {
class InputAction;
class ParticleSystem;
class RectTransform;
class SceneObject;
}  // namespace Engine
namespace MovePerson {
class MovePeopleMode;
class PeopleQueue;
}  // namespace MovePerson
namespace People {
class PeopleRepository;
}
namespace UI::Input {
class GlyphImage;
}

namespace UI {

/// The tab that slides in once everyone is seated. It shows whether all are happy, and when pressed makes the
/// unhappy say again what is wrong.
class BookMarkUI : public Engine::Component, public Engine::PointerListener {
public:
    void Describe(Engine::Fields& fields) override;

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerClick() override { Press(); }

protected:
    // Asked on every update. An override has to include the base's answer, or the round, queue and
    // selection checks are lost.
    virtual bool ShouldBeIn() const;

private:
    using Complaints = std::vector<std::shared_ptr<Events::ComplainNotificationDto>>;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Show();
    void Hide();
    void HappinessChanged();
    void SetSign();
    void SetPressable(bool pressable);
    Engine::Tween SlideTo(Engine::Vector2 position);

    void Press();
    Engine::Routine Replay(Complaints complaints);
    void PressAnimation();
    void StartIdle();
    void StopIdle();
    /// Stops the scale tween and starts again from this scale.
    void SnapScale(Engine::Vector2 scale);

    Engine::Ref<People::PeopleRepository> _peopleRepository;
    Engine::Ref<MovePerson::PeopleQueue> _peopleQueue;
    Engine::Ref<MovePerson::MovePeopleMode> _movePeopleMode;
    Engine::Ref<Events::NotificationEvent> _showNotification;
    float _timeBetweenNotifications = 0.25F;
    Engine::Ref<Engine::InputAction> _actionReference;
    Engine::Ref<Input::GlyphImage> _glyphImage;
    // Active only while the tab is pressable, and also the key under which the idle pulse is
    // started and killed.
    Engine::Ref<Engine::SceneObject> _raycastObject;
    Engine::Ref<Engine::ParticleSystem> _particlesBookMarkBad;
    Engine::Ref<Engine::ParticleSystem> _particlesBookMarkPerfect;
    Engine::Ref<Engine::ParticleSystem> _particlesBookMarkPerfect02;
    Engine::Ref<Engine::SceneObject> _thumbsUpSign;
    Engine::Ref<Engine::SceneObject> _thumbsDownSign;
    Engine::Ref<Events::BaseEvent> _completeRound;
    Engine::Ref<Events::BaseEvent> _roundStarted;
    Engine::Ref<Engine::RectTransform> _rectTransform;
    float _moveAnimDuration = 0.15F;
    // Added to the shown y, so a negative value hides the tab at a lower y.
    float _distanceWhenHide = -100;
    float _scaleAnimDuration = 0.15F;
    // An absolute scale for both axes, not a factor on _baseScale.
    float _hoverScaleUp = 1;
    Engine::Tween _moveTweener;
    Engine::Tween _scaleTweener;
    Engine::Vector2 _showPosition;
    Engine::Vector2 _hidePosition;
    Engine::Vector2 _baseScale;
    bool _isHover = false;
    // Follows the decision, not the motion: it changes as a slide begins.
    bool _isIn = false;
    bool _isInIdle = false;
    // Refreshed only while the tab should be in, so it may be out of date until the next Show.
    bool _everyoneIsHappy = false;
    // Set by _roundStarted and cleared by _completeRound, so the tab stays out before the first
    // round.
    bool _inRound = false;
};

/// Also waits for every block to be taken off the sidewalk.
class BookMarkUIWithGrid : public BookMarkUI {
public:
    void Describe(Engine::Fields& fields) override;

private:
    bool ShouldBeIn() const override;

    Engine::Ref<Blocks::SidewalkGridLocator> _sidewalkGridLocator;
};

}  // namespace UI
