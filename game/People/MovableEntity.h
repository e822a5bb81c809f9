#pragma once

#include <string>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Motion/Tween.h"
#include "engine/Scene/SceneObject.h"
#include "game/Events/Events.h"

class Seat;

namespace Engine {
class AudioClip;
class AudioSource;
class Collider2D;
class ParticleSystem;
struct SortingLayer;
}  // namespace Engine
namespace Utils {
class VariableSortingOrder;
}

namespace People {

class PersonGoDown;

/// Anything the player can pick up and put on a seat: its placement, its poses and sounds, and its getting off.
class MovableEntity : public Engine::Component {
public:
    /// When the entity's stop has come.
    Engine::Signal<> EntityActivated;

    void Describe(Engine::Fields& fields) override;

    virtual std::string GetName() const { return _name; }
    virtual std::string GetLocalizationKey() const { return _name; }
    /// The name as it was authored, in no language.
    const std::string& Name() const { return _name; }
    Seat* GetSeat() const { return _seat.Get(); }
    bool CanBeMoved() const { return _canBeMoved; }
    /// The doors have opened at its stop, and it only waits for its turn to get off.
    bool WillGoDown() const { return _willGoDown; }
    /// Its stop has been reached.
    bool IsDown() const;

    void Activate() const { EntityActivated.Fire(); }
    /// Called by the seat; use `Seat::FillSeat`.
    virtual void Sit(Seat& seat);
    virtual void LeaveSeat();
    virtual void MoveTo(Engine::Vector2 position);
    /// Gets off in a puff of smoke, and is destroyed shortly after.
    virtual void GoDown();

    /// Takes the pose that follows a pick-up or a drop.
    void PressAnimation(bool grabbed, bool swapped, bool playSound);
    void Hover();
    void SetAngle(float degrees);
    void UpdateSortingLayer(Engine::SortingLayer sortingLayerId);
    void DisplayAffectedPersonIndicator(bool display, bool positive);

protected:
    void OnCreate() override;

    virtual void Grabbed() { PressTween(); }
    virtual void Standing() {}
    virtual void Seated() { PressTween(); }
    /// Where the entity goes when the seat's anchor is at `position`.
    virtual Engine::Vector2 AdjustPosition(const Seat& /*seat*/, Engine::Vector2 position) const { return position; }

    /// The seat it is really in: `GetSeat` still answers the old one after it has got off.
    Seat* OccupiedSeat() const;
    void PressTween();
    /// Whether its seat faces left.
    bool Flip() const;
    void SetMirrored(bool mirrored);
    const PersonGoDown& Ride() const { return *_personGoDown; }

    std::string _name;

private:
    using Clips = std::vector<Engine::Ref<Engine::AudioClip>>;

    void PersonDown();
    void PressGrabSound();
    void PressPlaceSound();
    void PressSound(Engine::Ref<Engine::AudioClip> clip);
    Engine::Routine PlaySwapSound();
    Engine::Routine Vanish();

    bool _canBeMoved = true;
    Engine::Ref<PersonGoDown> _personGoDown;
    Engine::Ref<Events::BaseEvent> _triggerPeopleDown;
    Engine::Ref<Events::MovableEntityEvent> _personGoDownEvent;
    Engine::Ref<Engine::Collider2D> _collider2D;

    Engine::Ref<Engine::AudioSource> _audioSource;
    Clips _grabClips;
    Clips _hoverClips;
    Clips _placeClips;
    Engine::Ref<Engine::AudioClip> _vanishClip;
    float _audioBasePitch = 1;
    float _audioPitchRange = 0.05F;

    Engine::Ref<Engine::ParticleSystem> _particlesGoDownSmoke;
    Engine::Ref<Engine::ParticleSystem> _particlesGoDownStars;
    Engine::Ref<Utils::VariableSortingOrder> _variableSortingOrder;
    Engine::Ref<Utils::VariableSortingOrder> _variableSortingOrderItem;
    Engine::Ref<Engine::SceneObject> _affectedPersonIndicator;
    Engine::Ref<Engine::SceneObject> _affectedPersonIndicatorNegative;
    Engine::Vector2 _basePersonScale{1, 1};
    Engine::Vector2 _flippedBasePersonScale{-1, 1};
    Engine::Tween _pressTween;

    Engine::Ref<Seat> _seat;
    bool _willGoDown = false;
};

}  // namespace People
