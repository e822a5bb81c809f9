#include "game/Blocks/PlaceObjectDefault.h"

#include "engine/Scene/Fields.h"

namespace Blocks {

void PlaceObjectDefault::Describe(Engine::Fields& fields) {
    fields.Required("gridParent", _gridParent);
    fields.Required("objectParent", _objectParent);
}

void PlaceObjectDefault::OnStart() {
    // A tall block is held by its second row.
    constexpr float SecondRow = 0.6F;
    const Engine::Vector2 lift{0, _objectParent->Height() >= 2 ? SecondRow : 0};
    ObjectParent* pushedOut = nullptr;
    _gridParent->Fill(*_objectParent, Owner().Position() + lift, pushedOut, false);
}

}  // namespace Blocks
