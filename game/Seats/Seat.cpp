/*
 * Ties one place to its occupant and keeps the neighbourhood's scores in step. Filling and
 * emptying follow one path: record the occupant, re-score the seats that may be affected, then
 * fire OnSeatUpdated. The scoring steps are passed on to the occupant and do nothing when it has
 * no traits to score. The rings set at loading also decide how far food and the hover display
 * spread.
 */
#include "game/Seats/Seat.h"

#include "engine/Data/Template.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "game/Events/Variables.h"
#include "game/MidProgress/MidProgressSeatLoader.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/People/Person.h"
#include "game/Render/ApplyColorAsset.h"
#include "game/Seats/SeatFood.h"
#include "game/Seats/SeatRepository.h"
#include "game/Seats/SeatUpdater.h"
#include "game/Utils/Lists.h"

namespace {

// Rings may overlap, so a seat already in the list is skipped and would not be scored twice.
void AddEachOnce(SeatList& list, const SeatList& seats) {
    for (const Engine::Ref<Seat>& seat : seats) Utils::AddOnce(list, seat);
}

}  // namespace

void Seat::Describe(Engine::Fields& fields) {
    fields.Optional("defaultPerson", _defaultPerson);
    fields.Required("personPosition", _personPosition);
    fields.Required("arrowPosition", _arrowPosition);
    fields.Required("seatType", _seatType);
    fields.Optional("isWindowSeat", _isWindowSeat);
    fields.Optional("isAisleSeat", _isAisleSeat);
    fields.Optional("isSpecialSeat", _isSpecialSeat);
    fields.Optional("tier1Seats", _tier1Seats);
    fields.Optional("tier2Seats", _tier2Seats);
    fields.Optional("tier3Seats", _tier3Seats);
    fields.Optional("seatFood", _seatFood);
    fields.Optional("dirtyParent", _dirtyParent);
    fields.Optional("dirtyStandingParent", _dirtyStandingParent);
    fields.Optional("midProgressSeatLoader", _midProgressSeatLoader);

    fields.Required("seatUpdater", _seatUpdater);
    fields.Required("seatRepository", _seatRepository);
    fields.Required("peopleQueue", _peopleQueue);
    fields.Required("canShowComplains", _canShowComplains);

    fields.Optional("applyColorAsset", _applyColorAsset);
    fields.Optional("tierColorAsset", _tierColorAsset);
    fields.Optional("defaultColorAsset", _defaultColorAsset);
    fields.Optional("hoverPatternObjects", _hoverPatternObjects);
    fields.Optional("highlightTransform", _highlightTransform);
    fields.Optional("moveHighlightEndPosition", _moveHighlightEndPosition);
    fields.Optional("moveHighlightTweenerDuration", _moveHighlightTweenerDuration);
}

void Seat::OnCreate() {
    // The resting place is remembered here, because ShowRingPattern works out both ends of the
    // movement from it.
    if (_highlightTransform) _highlightOriginalPosition = _highlightTransform->LocalPosition();
    if (_defaultPerson) StartRoutine(SeatDefaultPerson());

    // This is a snapshot: a seat added to a ring later is not in _allSeats, and so is not
    // re-scored through it.
    for (const SeatList* ring : {&_tier1Seats, &_tier2Seats, &_tier3Seats}) AddEachOnce(_allSeats, *ring);
    _allSeats.emplace_back(this);

    _seatRepository->AddSeat(*this);
    if (_seatFood) _food = _seatFood->GetFood();
}

void Seat::OnDestroy() {
    _seatRepository->RemoveSeat(*this);
}

Engine::Routine Seat::SeatDefaultPerson() {
    // Seating someone re-scores, which can read the neighbours' _allSeats, and each seat fills its
    // own in OnCreate. The wait keeps this from running in the middle of creation.
    co_await Engine::NextFrame{};
    if (_defaultPerson) FillFromQueue(*_defaultPerson, *_peopleQueue);
}

int Seat::GetSeatID() const {
    return _midProgressSeatLoader ? _midProgressSeatLoader->ID() : MidProgress::MidProgressLoaderBase::NoId;
}

void Seat::ChangeSeatType(Seats::SeatType& type, Engine::Vector2 personPosition, Engine::Vector2 arrowPosition) {
    _seatType = type;
    _personPosition->SetLocalPosition(personPosition);
    _arrowPosition->SetLocalPosition(arrowPosition);
    if (!_traitableEntity) return;
    _traitableEntity->ReSit(*this);
    _traitableEntity->PressAnimation(false, false, false);
}

void Seat::SetRowAndColumn(int column, int row) {
    _column = column;
    _row = row;
}

const People::PersonShape* Seat::GetShape() const {
    return _traitableEntity ? _traitableEntity->GetShape() : nullptr;
}

// Expects an empty seat, since the recorded occupant is simply replaced. The occupant is recorded
// before the re-score so that the scan finds it, and the signal comes last so that listeners meet
// finished scores.
void Seat::FillSeat(People::MovableEntity& person) {
    SetOccupant(&person);
    person.Owner().SetParent(&Owner());
    person.Sit(*this);
    UpdateNeighbours();
    OnSeatUpdated.Fire(*this);
}

void Seat::EmptySeat() {
    // The entity must be detached first, because SetOccupant drops the only reference to it held
    // here.
    if (_entity) _entity->Owner().SetParent(nullptr);
    SetOccupant(nullptr);

    // Nobody should grumble while the player is mid-move.
    _canShowComplains->SetValue(false);
    UpdateNeighbours();
    OnSeatUpdated.Fire(*this);
    // Complaints stay off during the signal as well, since a listener such as Speaker re-scores in
    // answer to it. The value becomes true whatever it was before.
    _canShowComplains->SetValue(true);
}

void Seat::FillFromQueue(People::MovableEntity& entity, MovePerson::PeopleQueue& queue) {
    // An entity that already has a seat is refused too. Either refusal leaves the queue untouched.
    if (IsFilled() || entity.GetSeat()) return;
    FillSeat(entity);
    entity.PressAnimation(false, false, false);
    queue.RemoveFromQueue(entity);
}

// Sets all three views together so that they cannot disagree. An entity without traits still makes
// IsFilled true, but the scoring methods pass it over.
void Seat::SetOccupant(People::MovableEntity* entity) {
    _entity = entity;
    _traitableEntity = _entity.As<People::TraitableEntity>();
    _person = _entity.As<People::Person>();
}

// Starts from this seat and its rings, then widens the set around first-ring occupants whose
// traits change their neighbours. If such an occupant sits next to this seat, a seat in its third
// ring may lie outside all the rings here, yet its score can shift, so it is added. Second-ring
// and third-ring occupants do not widen the set.
void Seat::UpdateNeighbours() {
    _seatsToUpdate = _allSeats;
    for (const Engine::Ref<Seat>& neighbour : _tier1Seats) {
        const People::TraitableEntity* occupant = neighbour->GetTraitableEntity();
        if (occupant && occupant->HasTraitThatChangesNeighbours()) AddEachOnce(_seatsToUpdate, neighbour->_allSeats);
    }
    _seatUpdater->UpdateSeats(_seatsToUpdate, this);
}

void Seat::ResetSeat() {
    if (_traitableEntity) _traitableEntity->ResetScore();
}

void Seat::PreUpdateSeat() {
    if (_traitableEntity) _traitableEntity->PreUpdateTraits(*this);
}

void Seat::UpdateSeat() {
    if (_traitableEntity) _traitableEntity->UpdateTraits(*this);
}

std::shared_ptr<Events::ComplainNotificationDto> Seat::ComplainSeat() {
    return _traitableEntity ? _traitableEntity->GetComplainNotification() : nullptr;
}

void Seat::AddSeatCharacteristic(Seats::SeatCharacteristic& characteristic) {
    Utils::AddOnce(_seatCharacteristics, &characteristic);
}

void Seat::RemoveSeatCharacteristic(const Seats::SeatCharacteristic& characteristic) {
    // Removal matches by address, and removing one that is not attached does nothing.
    std::erase(_seatCharacteristics, &characteristic);
}

bool Seat::HasSeatCharacteristic(const Seats::SeatCharacteristic& characteristic) const {
    return Utils::Contains(_seatCharacteristics, &characteristic);
}

void Seat::SetFood(Engine::Ref<Seats::Food> food) {
    SetFoodInternal(food);
    // The neighbours are written directly rather than through SetFood, which would pass the dish
    // on to their rings in turn. A seat holds one dish, so the latest replaces any earlier one.
    for (const Engine::Ref<Seat>& neighbour : _tier1Seats) neighbour->SetFoodInternal(food);
}

void Seat::RemoveFood() {
    RemoveFoodInternal();
    for (const Engine::Ref<Seat>& neighbour : _tier1Seats) neighbour->RemoveFoodInternal();
}

void Seat::SetDirty(const Engine::Template* dirtyObject, const Engine::Template* standingDirty) {
    // Only the first call counts; later ones are ignored even if the first had no template to
    // show.
    if (std::exchange(_isDirty, true)) return;
    if (dirtyObject && _dirtyParent) dirtyObject->Instantiate(_dirtyParent.Get());
    if (standingDirty && _dirtyStandingParent) standingDirty->Instantiate(_dirtyStandingParent.Get());
}

void Seat::Hover(bool affectsNeighbours, bool onlyBackSeats) {
    DisplayHover(Tier::Own);
    if (!affectsNeighbours) return;
    if (!onlyBackSeats) {
        for (const Engine::Ref<Seat>& seat : _tier1Seats) seat->DisplayHover(Tier::First);
    }
    for (const Engine::Ref<Seat>& seat : _tier2Seats) {
        // A smaller row is further back: from row 3, only second-ring seats in rows 0 to 2 light
        // up.
        if (!onlyBackSeats || seat->Row() < Row()) seat->DisplayHover(Tier::Second);
    }
}

// Covers both rings whatever Hover lit, because HideHover skips a seat that is not lit.
void Seat::UnHover() {
    HideHover(Tier::Own);
    for (const Engine::Ref<Seat>& seat : _tier1Seats) seat->HideHover(Tier::First);
    for (const Engine::Ref<Seat>& seat : _tier2Seats) seat->HideHover(Tier::Second);
}

void Seat::DisplayHover(Tier tier) {
    // The first tier to reach a seat wins, so one that is in both rings keeps the first ring's
    // colour.
    if (std::exchange(_hover, true)) return;
    // The tier is the index: Own is 0, First 1 and Second 2. With fewer than three colours, at()
    // throws for the missing tier.
    for (const auto& part : _applyColorAsset)
        part->SwitchColorAsset(_tierColorAsset.at(static_cast<std::size_t>(tier)));
    if (tier != Tier::Own) ShowRingPattern(true);
}

void Seat::HideHover(Tier tier) {
    if (!std::exchange(_hover, false)) return;
    for (const auto& part : _applyColorAsset) part->SwitchColorAsset(_defaultColorAsset);
    if (tier != Tier::Own) ShowRingPattern(false);
}

void Seat::ShowRingPattern(bool shown) {
    for (const auto& pattern : _hoverPatternObjects) pattern->SetActive(shown);
    if (!_highlightTransform) return;

    // Measured from the resting place, not the current one, so an interrupted move cannot drift.
    // From (1, 1) with the default offset the ends are (1.07, 1.07) and (1, 1).
    const Engine::Vector2 end = _highlightOriginalPosition + (shown ? _moveHighlightEndPosition : Engine::Vector2{});
    _moveHighlightTweener.Kill();
    _moveHighlightTweener = Engine::Tweens::LocalMove(*_highlightTransform, end, _moveHighlightTweenerDuration)
                                .SetEase(Engine::Ease::OutCubic);
}
