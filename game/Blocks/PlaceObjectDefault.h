#pragma once

#include "game/Blocks/ObjectParent.h"

namespace Blocks {

/// Puts a block on its floor when the level starts, as if it had been dropped at this object.
class PlaceObjectDefault final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;

    Engine::Ref<GridParent> _gridParent;
    Engine::Ref<ObjectParent> _objectParent;
};

}  // namespace Blocks
