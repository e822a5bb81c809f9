#pragma once

#include <string>

#include "engine/Core/Signal.h"
#include "engine/Scene/SceneObject.h"
#include "game/Events/Events.h"
#include "game/People/HandlingEffects.h"

class Seat;

namespace Engine {
class Collider2D;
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

    virtual Engine::PooledString GetName() const { return Engine::PooledString(_name); }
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
    void Hover() const { _effects.PlayHoverSound(); }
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
    void PersonDown();

    bool _canBeMoved = true;
    Engine::Ref<PersonGoDown> _personGoDown;
    Engine::Ref<Events::BaseEvent> _triggerPeopleDown;
    Engine::Ref<Events::MovableEntityEvent> _personGoDownEvent;
    Engine::Ref<Engine::Collider2D> _collider2D;

    HandlingEffects _effects{*this};
    Engine::Ref<Utils::VariableSortingOrder> _variableSortingOrder;
    Engine::Ref<Utils::VariableSortingOrder> _variableSortingOrderItem;
    Engine::Ref<Engine::SceneObject> _affectedPersonIndicator;
    Engine::Ref<Engine::SceneObject> _affectedPersonIndicatorNegative;
    Engine::Vector2 _basePersonScale{1, 1};
    Engine::Vector2 _flippedBasePersonScale{-1, 1};

    Engine::Ref<Seat> _seat;
    bool _willGoDown = false;
};

}  // namespace People
