/*
 * Keeps a list of which entity holds which cell of a waiting area, and turns world and screen
 * positions into those cells. Both ways of adding end in Take, which appends a record and sends
 * the entity to its cell, so the list stays in order of arrival. GetFirstEntity depends on that
 * order. Records with an empty reference may stay in the list: the count and the searches by cell
 * or for the first entity pass over them, so their cells are free again.
 */
#include "game/MovePerson/SideWalk.h"

#include <algorithm>
#include <array>

#include "engine/Data/Template.h"
#include "engine/Graphics/Camera.h"
#include "engine/Physics/CellGrid.h"
#include "engine/Physics/Physics.h"
#include "engine/Scene/Fields.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/MovePerson/PlaceTags.h"
#include "game/People/MovableEntity.h"
#include "game/Pointer/VirtualMouseHandler.h"
#include "game/Utils/Lists.h"
#include "game/Utils/Locators.h"

namespace MovePerson {

using Engine::Vector2;
using Engine::Vector2Int;
using People::MovableEntity;

void SideWalk::Describe(Engine::Fields& fields) {
    fields.Required("allPositions", _allPositions);
    fields.Required("layerMask", _layerMask);
    fields.Required("mainCameraLocator", _mainCameraLocator);
    fields.Required("grid", _grid);
    fields.Required("peopleQueue", _peopleQueue);
    fields.Required("highlight", _highlight);
    fields.Required("highlightParent", _highlightParent);
    fields.Optional("offset", _offset);
    fields.Optional("arrowOffset", _arrowOffset);
    fields.Optional("highlightOffset", _highlightOffset);
    fields.Optional("touchOffset", _touchOffset);
    fields.Optional("radius", _radius);
}

void SideWalk::OnStart() {
    // One highlight is made for each cell under a common parent, so switching that parent shows or
    // hides them together.
    for (const Vector2Int cell : _allPositions) {
        _highlight->Instantiate(_grid->CellCenter(cell) + _highlightOffset, _highlightParent.Get());
    }
    DisableHighlights();
}

void SideWalk::EnableSideWalk() {
    _peopleQueue->AddSideWalk(*this);
}

void SideWalk::AddMovableEntity(MovableEntity& entity) {
    const Vector2Int underfoot = GetGridPosition(entity.Owner().Position());
    // IsFree is false for a taken cell and also for one outside the area, so an entity that
    // arrives from elsewhere goes on to the loop and gets the first free cell in list order.
    if (IsFree(underfoot)) return Take(underfoot, entity);
    for (const Vector2Int cell : _allPositions) {
        if (IsFree(cell)) return Take(cell, entity);
    }
}

void SideWalk::AddMovableEntity(Vector2Int cell, MovableEntity& entity) {
    const Vector2Int nearest = GetNearestMapPosition(cell);
    // Only the nearest cell is tried; if it is taken, nothing is recorded and the entity is not
    // moved. With no cells at all, the nearest is the given cell itself, which IsFree then
    // rejects.
    if (IsFree(nearest)) Take(nearest, entity);
}

bool SideWalk::IsFree(Vector2Int cell) const {
    return Utils::Contains(_allPositions, cell) && !GetEntity(cell);
}

void SideWalk::Take(Vector2Int cell, MovableEntity& entity) {
    // Expects a cell that IsFree has accepted, since nothing is checked here.
    _dictionary.push_back({cell, entity});
    entity.MoveTo(GetWorldPosition(cell, false));
}

std::vector<SideWalk::Occupant>::const_iterator SideWalk::Find(const MovableEntity& entity) const {
    return std::find_if(_dictionary.begin(), _dictionary.end(),
                        [&entity](const Occupant& occupant) { return occupant.entity == &entity; });
}

Vector2Int SideWalk::RemoveEntity(const MovableEntity& entity) {
    const auto found = Find(entity);
    // The answer (0, 0) can also be a real cell, so a caller that must tell the two apart asks
    // IsWaiting first.
    if (found == _dictionary.end()) return {};
    // Copied out first, because erasing the record invalidates the iterator.
    const Vector2Int cell = found->cell;
    _dictionary.erase(found);
    return cell;
}

int SideWalk::PeopleInSideWalk() const {
    const auto exists = [](const Occupant& occupant) { return static_cast<bool>(occupant.entity); };
    return static_cast<int>(std::count_if(_dictionary.begin(), _dictionary.end(), exists));
}

MovableEntity* SideWalk::GetEntity(Vector2Int cell) const {
    for (const Occupant& occupant : _dictionary) {
        if (occupant.entity && occupant.cell == cell) return occupant.entity.Get();
    }
    return nullptr;
}

MovableEntity* SideWalk::GetFirstEntity() const {
    for (const Occupant& occupant : _dictionary) {
        if (occupant.entity) return occupant.entity.Get();
    }
    return nullptr;
}

bool SideWalk::IsValidForMovableEntity(const MovableEntity* entity) const {
    return Accepts(Owner(), entity);
}

Vector2 SideWalk::GetWorldPosition(Vector2Int cell, bool isArrow) const {
    return _grid->CellCenter(cell) + (isArrow ? _arrowOffset : _offset);
}

Vector2Int SideWalk::GetGridPosition(Vector2 position) const {
    // Takes off the offset that GetWorldPosition adds for entities: with the default 0.2, one
    // placed at y 3.2 on a cell centred at 3 is looked up at 3 again.
    return _grid->WorldToCell(position - _offset);
}

Vector2Int SideWalk::GetNearestMapPosition(Vector2Int cell) const {
    const auto nearest =
        std::min_element(_allPositions.begin(), _allPositions.end(), [cell](Vector2Int a, Vector2Int b) {
            // Squared lengths order the cells just as distances would. On a tie the cell listed
            // first wins: for (2, 0), both (1, 0) and (3, 0) score 1.
            return (a - cell).ToVector2().SquaredLength() < (b - cell).ToVector2().SquaredLength();
        });
    return nearest == _allPositions.end() ? cell : *nearest;
}

std::optional<Vector2Int> SideWalk::GetSelectedMapPosition(Vector2 pointer) const {
    Vector2 point = _mainCameraLocator->Camera()->ScreenToWorldPoint(pointer);
    // A finger would hide the cell it points at.
    if (Pointer::VirtualMouseHandler::IsTouch()) point += _touchOffset;

    // One slot is enough, as only whether something was hit matters. The cell comes from the point
    // itself and is then moved to the nearest waiting cell, since a hit within the radius may lie
    // beside them.
    std::array<Engine::Physics::Hit, 1> results;
    if (Engine::Physics::OverlapCircle(point, _radius, _layerMask, results) == 0) return std::nullopt;
    return GetNearestMapPosition(_grid->WorldToCell(point));
}

}  // namespace MovePerson
