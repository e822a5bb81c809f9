#pragma once

#include <algorithm>
#include <vector>

#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"
#include "tests/Support/Player.h"

namespace MovePerson {
class MovePeopleMode;
class PeopleQueue;
}  // namespace MovePerson

/// What a player can see of the running game.
namespace Playtest::Stage {

/// Every `T` that is active now.
template <class T>
std::vector<T*> Active() {
    std::vector<T*> found = Engine::Global<Engine::World>().FindAll<T>();
    std::erase_if(found, [](const T* component) { return !component->Owner().IsActiveInHierarchy(); });
    return found;
}

/// The button in this field of any `T`, if it can be pressed now.
template <class T>
Engine::Button* OfferedButton(const char* field) {
    for (T* holder : Active<T>()) {
        Engine::Button& button = **Engine::FindField<Engine::Ref<Engine::Button>>(*holder, field);
        if (button.Owner().IsActiveInHierarchy() && button.IsInteractable()) return &button;
    }
    return nullptr;
}

bool IsInLevel();
bool IsDialogOpen();
bool IsMenuOpen();
/// Something is on the move, and input is ignored until it has arrived.
bool IsLocked();
MovePerson::PeopleQueue& Queue();
/// The level's way of moving things; none in the menus.
MovePerson::MovePeopleMode* Mode();

/// Where a pointer of this style must be for what it holds to land on `target`.
Testing::Player::Aim DropAim(const Engine::SceneObject& target, Testing::InputStyle style);

}  // namespace Playtest::Stage
