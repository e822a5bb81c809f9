#pragma once

#include <array>
#include <optional>

#include "engine/Core/Math.h"
#include "engine/Graphics/SortingLayer.h"
#include "engine/Physics/Physics.h"
#include "game/Events/Variables.h"
#include "game/MovePerson/AffectedIndicators.h"
#include "game/MovePerson/SelectMode.h"

namespace Engine {
class InputAction;
}
namespace InteractiveElements {
class InteractiveElement;
}
namespace Utils {
class MainCameraLocator;
}

namespace MovePerson {

class PeopleQueue;
class SeatMarker;
class TouchSelectedAppearAnimation;

/// Drag and drop of passengers and items between the seats and the waiting area. An entity is always seated, waiting
/// or held, and only one of these. Input only sets flags; the next `UpdateMode` acts on them.
class MovePeopleMode : public SelectMode {
public:
    void Describe(Engine::Fields& fields) override;

    /// Binds the mode to a new level's feedback objects.
    void SetMarker(Engine::Ref<SeatMarker> marker, Engine::Ref<TouchSelectedAppearAnimation> touchSelection);

    void MouseDown();
    void MouseUp();
    void Tap() { _tapped = true; }
    void HoldMightStart();
    void Hold();
    void HoldFinished();

    void UpdateMode() override;
    void UnSelectMode() override;
    void BusStarted() override;

    virtual bool IsPersonSelected() const { return static_cast<bool>(_selectedMovableEntity); }
    /// Puts what is held back where it came from.
    virtual void ReleasePerson();
    /// Takes away all hover feedback, but drops nothing.
    void UnHoverPerson();

protected:
    static constexpr std::size_t MaxHits = 10;

    void OnEnable() override;
    /// Runs after the passenger logic of a frame, while its input flags are still set.
    virtual void PostUpdateMode();

    bool IsTapToHold() const;
    /// This frame's press, with nothing of the interface in its way.
    bool IsGrabPress() const;
    /// The press or the release, whichever the tap-to-hold setting makes the one that drops.
    bool IsDropInput() const;

    Engine::Vector2 PointerWorldPoint() const;
    /// Where to look for a place for what is held; under touch it is clear of the finger.
    Engine::Vector2 SearchPoint() const;
    /// Where what is held belongs; none when the pointer is off the backdrop.
    std::optional<Engine::Vector2> CarryPoint() const;
    /// The lean, in degrees, after something that leant by `totalAngle` has moved `dx` in this frame.
    float Tilted(float totalAngle, float dx) const;
    void ShowMarker(Engine::Vector2 position, bool wouldChange) const;
    void HideMarker() const;
    /// Under touch, shows the marker where a place is being looked for; otherwise hides it.
    void ShowNoTarget() const;

    float _peopleRadiusHovered = 0.2F;
    float _peopleRadiusNonHovered = 0.1F;
    Engine::SortingLayer _peopleLayer;
    Engine::SortingLayer _selectedLayer;

    Engine::Ref<People::MovableEntity> _selectedMovableEntity;
    Engine::Ref<People::MovableEntity> _lastHoveredEntity;
    bool _hold = false;
    bool _holdStarted = false;

private:
    using Entity = People::MovableEntity;

    void UpdateDefault();
    void UpdateTouch();
    void UpdateTouchHold();
    void TouchTap();
    void ClearFrameFlags();
    bool IsTouchDrag() const { return _hold || _holdFinished; }
    void HideRing() const;

    Entity* GetPerson(bool isHovered) const;
    Seat* GetSeatOnMouse(const Entity& movableEntity);
    std::optional<Engine::Vector2Int> GetCellOnMouse(Entity& movableEntity) const;
    InteractiveElements::InteractiveElement* GetElementOnMouse() const;

    void Hover();
    void HoverMovableEntity(Entity& movableEntity);
    void HoverElement(InteractiveElements::InteractiveElement* element);
    void HoverSeat(Entity& movableEntity, Seat* newSeat);
    void HighlightSeat(Seat& seat, bool affectsNeighbours, bool onlyBackSeats);
    void UnHighlightSeat();
    void LowerHoveredEntity() const;
    void UpdateAffectedPersonIndicator(Entity* movableEntity) { _affectedPerson.Update(movableEntity); }

    void DefaultMouseDown();
    void PlayElementOnMouse() const;
    Entity* TryGrabPerson();
    void SelectPerson(Entity* movableEntity, bool swapped);
    void Lift(Entity& movableEntity, bool swapped);
    void MarkJustUpdated();

    void MoveEntity();
    void MoveSelectedPerson();
    void TiltPerson(Engine::Vector2 originPosition);

    void TryPlacePerson();
    void PlaceOnSeat(Seat& seat);
    void PlaceOnCell(Engine::Vector2Int cell);
    bool CanTakeOver(Entity* occupant) const;
    bool CanReturnToQueue(Entity& movableEntity) const;
    bool CanReturnToSeat(const Entity& movableEntity) const;
    void ReturnToOrigin(Entity& movableEntity);
    void PutDown(Entity& movableEntity, bool swapped) const;
    void EmptyHand();

    Engine::LayerMask _backgroundLayerMask;
    Engine::LayerMask _seatLayerMask;
    Engine::LayerMask _interactiveElementLayerMask;
    Engine::Ref<Events::MovableEntityEvent> _personHovered;
    Engine::Ref<Events::BaseEvent> _updateCardEvent;
    Engine::Vector2 _offset;
    Engine::Vector2 _touchOffset;
    Engine::Vector2 _touchPositionOffset;
    float _radius = 2;
    Engine::Ref<Events::BaseEvent> _busUpdatedEvent;
    Engine::Ref<PeopleQueue> _peopleQueue;
    Engine::Ref<Engine::InputAction> _pointerPosition;
    Engine::Ref<Utils::MainCameraLocator> _mainCameraLocator;
    float _maxDegrees = 30;
    float _fakeGravity = 10;
    float _multiplier = 10;
    Engine::Ref<Events::BoolVariable> _tapToHold;
    float _leftIntensity = 0.1F;
    float _rightIntensity = 0;
    float _duration = 0.1F;

    Engine::Ref<SeatMarker> _marker;
    Engine::Ref<TouchSelectedAppearAnimation> _touchSelection;
    AffectedIndicators _affectedPerson;
    Engine::Ref<Seat> _selectedSeat;
    Engine::Ref<InteractiveElements::InteractiveElement> _hoveredElement;
    float _totalAngle = 0;

    /// The seat that was vacated, by the held entity or by the one it was swapped for.
    Engine::Ref<Seat> _lastSeat;
    Engine::Vector2 _originalPosition;
    Engine::Vector2Int _originalSideWalkPosition;
    bool _returnToQueue = false;

    bool _mouseDownFrame = false;
    bool _mouseUpFrame = false;
    bool _tapped = false;
    bool _holdFinished = false;
    Engine::Vector2 _mousePosition;
    Engine::Vector2 _tapPosition;

    std::array<Engine::Physics::Hit, MaxHits> _results;
    bool _justUpdatedEntity = false;
    int _updatedTick = 0;
};

}  // namespace MovePerson
