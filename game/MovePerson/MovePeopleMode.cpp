/*
 * Lets the player hover, grab, carry and drop passengers and items between seats and sidewalk
 * cells, with mouse or touch. Input callbacks store flags and positions; UpdateMode acts on them
 * once a frame, calls PostUpdateMode while the flags are still set, and then clears them.
 * SelectPerson records where the entity came from, and Lift puts it in the hand,
 * _selectedMovableEntity. TryPlacePerson seats it, puts it on a cell or returns it. An occupant it
 * displaces is sent to the recorded origin or, under tap-to-hold, taken into the hand.
 */
#include "game/MovePerson/MovePeopleMode.h"

#include "engine/Core/Time.h"
#include "engine/Graphics/Camera.h"
#include "engine/Input/InputAction.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/EventSystem.h"
#include "game/InteractiveElements/InteractiveElement.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/MovePerson/PlaceTags.h"
#include "game/MovePerson/SeatMarker.h"
#include "game/MovePerson/TouchSelectedAppearAnimation.h"
#include "game/People/Person.h"
#include "game/Pointer/PointerHandler.h"
#include "game/Pointer/Rumble.h"
#include "game/Pointer/VirtualMouseHandler.h"
#include "game/Seats/Seat.h"
#include "game/Utils/Locators.h"

namespace MovePerson {

using namespace Engine;
using InteractiveElements::InteractiveElement;
using People::TraitableEntity;
using Pointer::PointerHandler;
using Pointer::VirtualMouseHandler;

namespace {

// An empty place is not fixed; only an occupant that cannot be moved blocks a drop.
bool IsFixed(const People::MovableEntity* occupant) {
    return occupant && !occupant->CanBeMoved();
}

}  // namespace

void MovePeopleMode::Describe(Fields& fields) {
    fields.Required("personLayerMask", _personLayerMask);
    fields.Required("backgroundLayerMask", _backgroundLayerMask);
    fields.Required("seatLayerMask", _seatLayerMask);
    fields.Required("interactiveElementLayerMask", _interactiveElementLayerMask);
    fields.Required("personHovered", _personHovered);
    fields.Required("updateCardEvent", _updateCardEvent);
    fields.Optional("offset", _offset);
    fields.Optional("touchOffset", _touchOffset);
    fields.Optional("touchPositionOffset", _touchPositionOffset);
    fields.Optional("radius", _radius);
    fields.Optional("peopleRadiusHovered", _peopleRadiusHovered);
    fields.Optional("peopleRadiusNonHovered", _peopleRadiusNonHovered);
    fields.Required("busUpdatedEvent", _busUpdatedEvent);
    fields.Required("peopleQueue", _peopleQueue);
    fields.Required("pointerPosition", _pointerPosition);
    fields.Required("mainCameraLocator", _mainCameraLocator);
    fields.Optional("maxDegrees", _maxDegrees);
    fields.Optional("fakeGravity", _fakeGravity);
    fields.Optional("multiplier", _multiplier);
    fields.Required("tapToHold", _tapToHold);
    fields.Optional("leftIntensity", _leftIntensity);
    fields.Optional("rightIntensity", _rightIntensity);
    fields.Optional("duration", _duration);
}

void MovePeopleMode::OnEnable() {
    _peopleLayer = SortingLayer::Named("People");
    _selectedLayer = SortingLayer::Named("SelectedPeople");
}

void MovePeopleMode::SetMarker(Ref<SeatMarker> marker, Ref<TouchSelectedAppearAnimation> touchSelection) {
    _marker = marker;
    _touchSelection = touchSelection;
    _busRunning = false;
    HideRing();
}

// Input

void MovePeopleMode::MouseDown() {
    if (_busRunning) return;
    _mouseDownFrame = true;
    _mousePosition = _pointerPosition->Value();
}

void MovePeopleMode::MouseUp() {
    if (!_busRunning) _mouseUpFrame = true;
}

void MovePeopleMode::HoldMightStart() {
    // Kept because the finger may have moved by the time Hold is called; UpdateTouchHold grabs at
    // this point.
    if (!_busRunning) _tapPosition = _pointerPosition->Value();
}

void MovePeopleMode::Hold() {
    if (!_busRunning) _hold = _holdStarted = true;
}

void MovePeopleMode::HoldFinished() {
    if (_busRunning) return;
    // Set only if Hold came first, so a short touch does not count as a finished hold.
    if (_hold) _holdFinished = true;
    _hold = _holdStarted = false;
}

void MovePeopleMode::BusStarted() {
    ClearFrameFlags();
    // HoldFinished returns early while the bus runs, so the hold has to be ended here.
    _hold = false;
    SelectMode::BusStarted();
}

void MovePeopleMode::ClearFrameFlags() {
    _mouseDownFrame = _mouseUpFrame = _tapped = _holdStarted = _holdFinished = false;
}

bool MovePeopleMode::IsTapToHold() const {
    // The setting applies to the mouse only; a touch drag lasts as long as the hold.
    return _tapToHold->Value() && !VirtualMouseHandler::IsTouch();
}

bool MovePeopleMode::IsGrabPress() const {
    const EventSystem* interface = EventSystem::Current();
    // A press over the interface does not grab; without an EventSystem no press is ruled out.
    return _mouseDownFrame && !(interface && interface->Pointer().IsOverInterface());
}

bool MovePeopleMode::IsDropInput() const {
    return IsTapToHold() ? _mouseDownFrame : _mouseUpFrame;
}

// One frame

void MovePeopleMode::UpdateMode() {
    _mousePosition = _pointerPosition->Value();
    if (VirtualMouseHandler::IsTouch()) {
        UpdateTouch();
    } else {
        UpdateDefault();
    }
}

void MovePeopleMode::UpdateDefault() {
    // The ring is still on after a touch tap, and the tapped entity was raised to the selected
    // layer along with it.
    if (_touchSelection->Owner().IsActive()) LowerHoveredEntity();

    // Read before the grab, to tell an entity taken in this frame from one already held. Without
    // tap-to-hold, a press and a release in the same frame grab and drop at once.
    const bool wasHolding = static_cast<bool>(_selectedMovableEntity);
    if (!wasHolding && IsGrabPress()) {
        DefaultMouseDown();
    } else if (!wasHolding) {
        Hover();
    }

    if (_selectedMovableEntity) {
        MoveEntity();
        // Under tap-to-hold, the press that grabs must not also drop.
        if (IsDropInput() && (wasHolding || !IsTapToHold())) {
            TryPlacePerson();
            // Nor must the press that drops grab the luggage underneath.
            _mouseDownFrame = false;
        }
    }

    // Must run before the flags are cleared, since MoveBlocksAndPeopleMode reads them in its
    // override.
    PostUpdateMode();
    ClearFrameFlags();
    _hold = false;
    HideRing();
}

void MovePeopleMode::UpdateTouch() {
    if (_hold) {
        UpdateTouchHold();
    } else {
        // On touch the drop needs no flag: an entity in hand without a hold is put down.
        if (_selectedMovableEntity) {
            TryPlacePerson();
            UnHoverPerson();
        }
        if (_holdFinished && _lastHoveredEntity) UnHoverPerson();
        // Comes after the unhovering above, which would undo the tap's hover.
        if (_tapped) TouchTap();
    }

    if (_lastHoveredEntity) {
        _touchSelection->Owner().SetPosition(_lastHoveredEntity->Owner().Position());
    } else if (_touchSelection->Owner().IsActive()) {
        HideRing();
        UnHoverPerson();
    }

    PostUpdateMode();
    ClearFrameFlags();
}

void MovePeopleMode::UpdateTouchHold() {
    if (_holdStarted && !_selectedMovableEntity) {
        // The finger has already moved on from whatever it meant to take.
        _mousePosition = _tapPosition;
        TryGrabPerson();
        // Runs after the grab, so that the entity just taken keeps the raised layer while one
        // tapped earlier is lowered.
        LowerHoveredEntity();
        HideRing();
    }
    if (_selectedMovableEntity) MoveEntity();
}

void MovePeopleMode::TouchTap() {
    Entity* tapped = GetPerson(true);
    UpdateAffectedPersonIndicator(tapped);
    if (!tapped) {
        UnHoverPerson();
        if (!_busRunning) PlayElementOnMouse();
        return;
    }
    tapped->UpdateSortingLayer(_selectedLayer);
    HoverMovableEntity(*tapped);
    _touchSelection->Owner().SetPosition(tapped->Owner().Position());
    _touchSelection->PlayAnimation();
}

void MovePeopleMode::PostUpdateMode() {
    // Keeps the flag for one more frame. A grab in frame 10 leaves it set through frame 10; frame
    // 11 can then redraw the seat highlight, and clears the flag here.
    if (Time::Frame() != _updatedTick) _justUpdatedEntity = false;
}

void MovePeopleMode::HideRing() const {
    _touchSelection->Owner().SetActive(false);
}

// What is under the pointer

Vector2 MovePeopleMode::PointerWorldPoint() const {
    return _mainCameraLocator->Camera()->ScreenToWorldPoint(_mousePosition);
}

Vector2 MovePeopleMode::SearchPoint() const {
    return PointerWorldPoint() + (IsTouchDrag() ? _touchPositionOffset : _offset);
}

// With the mouse this equals SearchPoint; a touch drag has a separate offset for each, so the
// entity can be drawn apart from the point where its target is searched. None off the background,
// and the entity then stays put.
std::optional<Vector2> MovePeopleMode::CarryPoint() const {
    const Vector2 point = PointerWorldPoint();
    if (!Physics::OverlapPoint(point, _backgroundLayerMask)) return std::nullopt;
    return point + (IsTouchDrag() ? _touchOffset : _offset);
}

People::MovableEntity* MovePeopleMode::GetPerson(bool isHovered) const {
    const float radius = isHovered ? _peopleRadiusHovered : _peopleRadiusNonHovered;
    return Physics::FindNearest<Entity>(PointerWorldPoint(), radius, _personLayerMask);
}

Seat* MovePeopleMode::GetSeatOnMouse(const Entity& movableEntity) {
    const int count = Physics::OverlapCircle(SearchPoint(), _radius, _seatLayerMask, _results);
    // Seats that do not accept the entity are passed over, so the first fitting seat wins even if
    // it is not the first hit.
    for (const Physics::Hit& hit : std::span(_results).first(count)) {
        auto* seat = hit.collider->Owner().GetComponent<Seat>();
        if (seat && Accepts(seat->Owner(), &movableEntity)) return seat;
    }
    return nullptr;
}

std::optional<Vector2Int> MovePeopleMode::GetCellOnMouse(Entity& movableEntity) const {
    if (!_peopleQueue->IsValidValidForSidewalk(&movableEntity)) return std::nullopt;
    // Takes the screen position, not a world point, and without the offset of SearchPoint.
    return _peopleQueue->GetSelectedMapPosition(_mousePosition);
}

InteractiveElement* MovePeopleMode::GetElementOnMouse() const {
    return Physics::FindNearest<InteractiveElement>(PointerWorldPoint(), 0, _interactiveElementLayerMask);
}

// Hovering

void MovePeopleMode::Hover() {
    // The radius depends on whether someone was hovered already, so keeping a hover and starting
    // one can have a different reach.
    Entity* hovered = GetPerson(static_cast<bool>(_lastHoveredEntity));
    UpdateAffectedPersonIndicator(hovered);
    if (hovered) return HoverMovableEntity(*hovered);
    HoverElement(GetElementOnMouse());
    UnHoverPerson();
}

void MovePeopleMode::HoverMovableEntity(Entity& movableEntity) {
    _personHovered->Fire(&movableEntity);
    PointerHandler::Instance()->PanelHovered(InstanceId());
    HoverSeat(movableEntity, movableEntity.GetSeat());
    // Hover and the rumble start only on a change, while the event above fires on every call.
    if (_lastHoveredEntity != &movableEntity) {
        LowerHoveredEntity();
        _lastHoveredEntity = movableEntity;
        movableEntity.Hover();
        Pointer::Rumble::Instance()->Do(_leftIntensity, _rightIntensity, _duration);
    }
    HoverElement(nullptr);
}

void MovePeopleMode::HoverElement(InteractiveElement* element) {
    if (_hoveredElement == element) return;
    if (_hoveredElement) _hoveredElement->UnHover();
    _hoveredElement = element;
    if (element) element->Hover();
}

void MovePeopleMode::HoverSeat(Entity& movableEntity, Seat* newSeat) {
    // A carried entity has left its seat, so MoveEntity passes null and the seat under the pointer
    // is used.
    if (!newSeat) newSeat = GetSeatOnMouse(movableEntity);
    if (!newSeat) return UnHighlightSeat();
    const auto* person = dynamic_cast<const TraitableEntity*>(&movableEntity);
    HighlightSeat(*newSeat, person && person->AffectsNeighbours(), person && person->AffectsOnlyBackSeats());
}

void MovePeopleMode::HighlightSeat(Seat& seat, bool affectsNeighbours, bool onlyBackSeats) {
    // After a grab or a drop the same seat may have to show another passenger's reach.
    if (_selectedSeat == &seat && !_justUpdatedEntity) return;
    UnHighlightSeat();
    _selectedSeat = seat;
    seat.Hover(affectsNeighbours, onlyBackSeats);
}

void MovePeopleMode::UnHighlightSeat() {
    if (_selectedSeat) _selectedSeat->UnHover();
    _selectedSeat = nullptr;
}

void MovePeopleMode::LowerHoveredEntity() const {
    // The entity in hand has to stay on the selected layer, even if it was also the hovered one.
    if (_lastHoveredEntity && _lastHoveredEntity != _selectedMovableEntity)
        _lastHoveredEntity->UpdateSortingLayer(_peopleLayer);
}

void MovePeopleMode::UnHoverPerson() {
    _affectedPerson.Clear();
    UnHighlightSeat();
    // Has to come before _lastHoveredEntity is cleared, as it lowers that entity.
    LowerHoveredEntity();
    _lastHoveredEntity = nullptr;
    _personHovered->Fire(nullptr);
    PointerHandler::Instance()->PanelStoppedHovering(InstanceId());
}

// Grabbing

void MovePeopleMode::DefaultMouseDown() {
    if (!TryGrabPerson()) PlayElementOnMouse();
}

void MovePeopleMode::PlayElementOnMouse() const {
    if (const InteractiveElement* element = GetElementOnMouse()) element->Play();
}

People::MovableEntity* MovePeopleMode::TryGrabPerson() {
    Entity* found = GetPerson(_lastHoveredEntity || VirtualMouseHandler::IsTouch());
    SelectPerson(found, false);
    _updateCardEvent->Fire();
    _personHovered->Fire(found);
    // Returned even if it cannot be moved, so that a press on a fixed passenger does not play the
    // element behind it.
    return found;
}

void MovePeopleMode::SelectPerson(Entity* movableEntity, bool swapped) {
    if (!movableEntity || !movableEntity->CanBeMoved()) return;
    _originalPosition = movableEntity->Owner().Position();
    _returnToQueue = !movableEntity->GetSeat();
    // Whoever is swapped off the sidewalk may find it full, and then needs the seat that was vacated.
    if (!swapped) _lastSeat = movableEntity->GetSeat();
    // The freed cell is remembered so that ReturnToOrigin can use it again.
    if (_returnToQueue) _originalSideWalkPosition = _peopleQueue->RemoveFromQueue(*movableEntity);
    movableEntity->LeaveSeat();
    Lift(*movableEntity, swapped);
}

void MovePeopleMode::Lift(Entity& movableEntity, bool swapped) {
    MarkJustUpdated();
    // Replaces whoever was in the hand, so in a swap the caller must have its own reference to the
    // dropped entity.
    _selectedMovableEntity = movableEntity;
    movableEntity.PressAnimation(true, swapped, true);
    movableEntity.UpdateSortingLayer(_selectedLayer);
    PointerHandler::Instance()->PanelClicked(InstanceId());
    if (_peopleQueue->IsValidValidForSidewalk(&movableEntity)) _peopleQueue->EnableHighlights();
    UpdateAffectedPersonIndicator(&movableEntity);
    HideRing();
}

void MovePeopleMode::MarkJustUpdated() {
    _justUpdatedEntity = true;
    _updatedTick = Time::Frame();
}

// Carrying

void MovePeopleMode::MoveEntity() {
    HoverSeat(*_selectedMovableEntity, nullptr);
    const Vector2 originPosition = _selectedMovableEntity->Owner().Position();
    MoveSelectedPerson();
    TiltPerson(originPosition);
}

void MovePeopleMode::MoveSelectedPerson() {
    Entity& held = *_selectedMovableEntity;
    if (const std::optional<Vector2> point = CarryPoint()) held.Owner().SetPosition(*point);

    if (const Seat* seat = GetSeatOnMouse(held)) {
        ShowMarker(seat->ArrowPosition(), seat->GetPerson() != nullptr);
    } else if (const std::optional<Vector2Int> cell = GetCellOnMouse(held)) {
        ShowMarker(_peopleQueue->GetWorldPosition(*cell, true), _peopleQueue->GetMovableEntity(*cell) != nullptr);
    } else {
        ShowNoTarget();
    }
}

void MovePeopleMode::TiltPerson(Vector2 originPosition) {
    _totalAngle = Tilted(_totalAngle, _selectedMovableEntity->Owner().Position().x - originPosition.x);
    _selectedMovableEntity->SetAngle(-_totalAngle);
}

float MovePeopleMode::Tilted(float totalAngle, float dx) const {
    // The pull back to zero grows with the tilt. Say the total is 10, dx 0.5, _multiplier 20, the
    // frame 0.02 s, _fakeGravity 90 and _maxDegrees 30: settling is 0.02 * 90 * 10 / 30 = 0.6, and
    // the result is 10 + 10 - 0.6 = 19.4. _maxDegrees must be above zero.
    const float settling = Time::Delta() * _fakeGravity * totalAngle / _maxDegrees;
    return std::clamp(totalAngle + _multiplier * dx - settling, -_maxDegrees, _maxDegrees);
}

void MovePeopleMode::ShowMarker(Vector2 position, bool wouldChange) const {
    _marker->Owner().SetActive(true);
    _marker->MoveTo(position);
    _marker->SetIcon(wouldChange);
}

void MovePeopleMode::HideMarker() const {
    _marker->Owner().SetActive(false);
}

void MovePeopleMode::ShowNoTarget() const {
    if (VirtualMouseHandler::IsTouch()) {
        // The same point as SearchPoint in a touch drag, so the player still sees where a drop
        // would be tried.
        ShowMarker(PointerWorldPoint() + _touchPositionOffset, false);
    } else {
        HideMarker();
    }
}

// Dropping

void MovePeopleMode::TryPlacePerson() {
    MarkJustUpdated();
    HideMarker();
    _totalAngle = 0;

    Seat* seat = GetSeatOnMouse(*_selectedMovableEntity);
    // A seat with a fixed occupant does not end the search; a cell under the pointer may still
    // take the entity.
    if (seat && !IsFixed(seat->GetEntity())) return PlaceOnSeat(*seat);
    const std::optional<Vector2Int> cell = GetCellOnMouse(*_selectedMovableEntity);
    if (cell && !IsFixed(_peopleQueue->GetMovableEntity(*cell))) return PlaceOnCell(*cell);
    ReleasePerson();
}

void MovePeopleMode::PlaceOnSeat(Seat& seat) {
    // Held as a reference because Lift or EmptyHand changes _selectedMovableEntity before this
    // entity is seated.
    Entity& dropped = *_selectedMovableEntity;
    Entity* occupant = seat.GetEntity();
    // Checked before anyone is moved, so a refused drop leaves the occupant seated.
    if (!CanTakeOver(occupant)) return ReleasePerson();

    const bool swapped = occupant && IsTapToHold();
    if (occupant) occupant->LeaveSeat();
    if (swapped) {
        // Calls Lift and not SelectPerson, so the recorded origin stays that of the dropped
        // entity. If A from seat 1 lands on B in seat 2, B is now in the hand, and releasing it
        // sends it to seat 1.
        Lift(*occupant, true);
    } else {
        if (occupant) ReturnToOrigin(*occupant);
        EmptyHand();
    }

    seat.FillSeat(dropped);
    _busUpdatedEvent->Fire();
    PutDown(dropped, swapped);
    if (swapped) {
        _personHovered->Fire(occupant);
    } else {
        _updateCardEvent->Fire();
    }
}

void MovePeopleMode::PlaceOnCell(Vector2Int cell) {
    Entity& dropped = *_selectedMovableEntity;
    Entity* occupant = _peopleQueue->GetMovableEntity(cell);
    const bool swapped = occupant && IsTapToHold();
    // In a swap SelectPerson makes the sidewalk the occupant's origin, so a free cell is enough
    // even if the dropped entity came from a seat that would not accept the occupant.
    if (!CanTakeOver(occupant) && !(swapped && _peopleQueue->HasFreeCell())) return ReleasePerson();

    if (swapped) {
        // Takes the occupant out of the queue, which frees the cell for the dropped entity.
        SelectPerson(occupant, true);
        _personHovered->Fire(occupant);
    } else if (occupant) {
        _peopleQueue->RemoveFromQueue(*occupant);
    }
    _peopleQueue->AddMovableEntity(cell, dropped);
    if (!swapped) {
        // Only after the dropped entity has the cell, or the occupant could be put back on it.
        if (occupant) ReturnToOrigin(*occupant);
        EmptyHand();
    }
    PutDown(dropped, swapped);
}

bool MovePeopleMode::CanTakeOver(Entity* occupant) const {
    return !occupant || CanReturnToQueue(*occupant) || CanReturnToSeat(*occupant);
}

bool MovePeopleMode::CanReturnToQueue(Entity& movableEntity) const {
    return _returnToQueue && _peopleQueue->IsValidValidForSidewalk(&movableEntity) && _peopleQueue->HasFreeCell();
}

bool MovePeopleMode::CanReturnToSeat(const Entity& movableEntity) const {
    return _lastSeat && !_lastSeat->IsFilled() && Accepts(_lastSeat->Owner(), &movableEntity);
}

void MovePeopleMode::ReturnToOrigin(Entity& movableEntity) {
    if (CanReturnToQueue(movableEntity)) {
        // After a swap on the sidewalk the old cell holds the entity that was dropped there; the
        // queue is then given no particular cell.
        if (_peopleQueue->GetMovableEntity(_originalSideWalkPosition)) {
            _peopleQueue->AddMovableEntity(movableEntity);
        } else {
            _peopleQueue->AddMovableEntity(_originalSideWalkPosition, movableEntity);
        }
    } else if (_lastSeat && !_lastSeat->IsFilled()) {
        _lastSeat->FillSeat(movableEntity);
    } else {
        movableEntity.Owner().SetPosition(_originalPosition);
        // The shortcut that seats everyone may have given its seat away meanwhile.
        _peopleQueue->AddMovableEntity(movableEntity);
    }
    PutDown(movableEntity, false);
}

void MovePeopleMode::PutDown(Entity& movableEntity, bool swapped) const {
    movableEntity.UpdateSortingLayer(_peopleLayer);
    movableEntity.PressAnimation(false, swapped, true);
}

void MovePeopleMode::EmptyHand() {
    // Clears the hand only; placing the entity is left to the caller.
    _selectedMovableEntity = nullptr;
    _totalAngle = 0;
    _peopleQueue->DisableHighlights();
    HideMarker();
    PointerHandler::Instance()->PanelReleased(InstanceId());
}

void MovePeopleMode::ReleasePerson() {
    if (!_selectedMovableEntity) return;
    ReturnToOrigin(*_selectedMovableEntity);
    EmptyHand();
}

void MovePeopleMode::UnSelectMode() {
    // Virtual, so MoveBlocksAndPeopleMode gives back a held block as well.
    ReleasePerson();
    // A press left over from this mode must not grab when the mode is selected again.
    _mouseDownFrame = false;
}

}  // namespace MovePerson
