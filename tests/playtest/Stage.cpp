#include "tests/playtest/Stage.h"

#include "engine/Data/SceneLoader.h"
#include "engine/Scene/Fields.h"
#include "game/Blocks/Tiles.h"
#include "game/MovePerson/MovePeopleMode.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/MovePerson/PersonSelector.h"
#include "game/UI/BusSceneManagement.h"
#include "tests/Fixtures/SharedAssets.h"

namespace Playtest::Stage {

using namespace Engine;

namespace {

/// A block of even width lands one column further right once the pointer passes the middle of a cell.
constexpr Vector2 LeftHalfOfCell{-0.15F, 0};

}  // namespace

bool IsInLevel() {
    return Global<SceneLoader>().CurrentScene().starts_with("levels/");
}

bool IsDialogOpen() {
    return Testing::Flag("dialog-open").Value();
}

bool IsMenuOpen() {
    return Testing::Flag("menu-open").Value();
}

bool IsLocked() {
    return !Testing::Flag("pointer-hits").Value() || UI::BusSceneManagement::LOADING_GAME();
}

MovePerson::PeopleQueue& Queue() {
    return GetAsset<MovePerson::PeopleQueue>("seating/people-queue");
}

MovePerson::MovePeopleMode* Mode() {
    // Finding it takes a walk through the whole world, so it is remembered for as long as its scene lasts.
    auto& selector = Global<Ref<MovePerson::PersonSelector>>();
    if (!selector && IsInLevel()) selector = Global<World>().FindAll<MovePerson::PersonSelector>().at(0);
    return selector ? &selector->Mode() : nullptr;
}

Testing::Player::Aim DropAim(const SceneObject& target, Testing::InputStyle style) {
    const char* field = style == Testing::InputStyle::Touch ? "touchPositionOffset" : "offset";
    const Vector2 within = target.GetComponent<Blocks::FloorTile>() ? LeftHalfOfCell : Vector2{};
    return Testing::Player::InWorld(target.Position() + within - *FindField<Vector2>(*Mode(), field));
}

}  // namespace Playtest::Stage
