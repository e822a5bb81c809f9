/*
 * Passes each call on to the sidewalk last given to AddSideWalk and keeps no list of its own.
 * Every method tests that reference first. Without a sidewalk, commands do nothing and queries
 * answer zero, false, null or no value, so callers need no check of their own.
 */
#include "game/MovePerson/PeopleQueue.h"

#include "game/MovePerson/SideWalk.h"

namespace MovePerson {

using Engine::Vector2;
using Engine::Vector2Int;
using People::MovableEntity;

// Only the reference changes: entities on the former sidewalk are neither moved nor removed, and
// later calls no longer reach them.
void PeopleQueue::AddSideWalk(SideWalk& sideWalk) {
    _currentSideWalk = sideWalk;
}

// Without a sidewalk the entity is dropped silently; HasFreeCell answers false in that case, so
// asking it first avoids this.
void PeopleQueue::AddMovableEntity(MovableEntity& entity) {
    if (_currentSideWalk) _currentSideWalk->AddMovableEntity(entity);
}

void PeopleQueue::AddMovableEntity(Vector2Int cell, MovableEntity& entity) {
    if (_currentSideWalk) _currentSideWalk->AddMovableEntity(cell, entity);
}

// A zero cell does not prove that the entity was waiting; ask IsWaiting before removing it.
Vector2Int PeopleQueue::RemoveFromQueue(const MovableEntity& entity) {
    return _currentSideWalk ? _currentSideWalk->RemoveEntity(entity) : Vector2Int{};
}

void PeopleQueue::EmptyQueue() {
    if (_currentSideWalk) _currentSideWalk->Empty();
}

int PeopleQueue::PeopleInSideWalk() const {
    return _currentSideWalk ? _currentSideWalk->PeopleInSideWalk() : 0;
}

bool PeopleQueue::HasFreeCell() const {
    return _currentSideWalk && _currentSideWalk->HasFreeCell();
}

bool PeopleQueue::IsWaiting(const MovableEntity& entity) const {
    return _currentSideWalk && _currentSideWalk->IsWaiting(entity);
}

MovableEntity* PeopleQueue::GetMovableEntity(Vector2Int cell) const {
    return _currentSideWalk ? _currentSideWalk->GetEntity(cell) : nullptr;
}

MovableEntity* PeopleQueue::GetFirstMovableEntity() const {
    return _currentSideWalk ? _currentSideWalk->GetFirstEntity() : nullptr;
}

bool PeopleQueue::IsValidValidForSidewalk(const MovableEntity* entity) const {
    return _currentSideWalk && _currentSideWalk->IsValidForMovableEntity(entity);
}

Vector2 PeopleQueue::GetWorldPosition(Vector2Int cell, bool isArrow) const {
    return _currentSideWalk ? _currentSideWalk->GetWorldPosition(cell, isArrow) : Vector2{};
}

Vector2Int PeopleQueue::GetGridPosition(Vector2 position) const {
    return _currentSideWalk ? _currentSideWalk->GetGridPosition(position) : Vector2Int{};
}

// Unlike GetGridPosition, this can tell a miss from cell (0, 0).
std::optional<Vector2Int> PeopleQueue::GetSelectedMapPosition(Vector2 pointer) const {
    return _currentSideWalk ? _currentSideWalk->GetSelectedMapPosition(pointer) : std::nullopt;
}

void PeopleQueue::EnableHighlights() {
    if (_currentSideWalk) _currentSideWalk->EnableHighlights();
}

void PeopleQueue::DisableHighlights() {
    if (_currentSideWalk) _currentSideWalk->DisableHighlights();
}

}  // namespace MovePerson
