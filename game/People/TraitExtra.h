#pragma once

#include <string>
#include <vector>

#include "engine/Core/Object.h"

namespace Engine {
class Fields;
}
namespace Seats {
class Food;
}

namespace People {

class MovableEntity;
class PersonShape;
namespace Traits {
class Trait;
}

/// One trait of one passenger, with whatever that trait is about.
struct TraitExtra {
    Engine::Ref<Traits::Trait> Trait;
    Engine::Ref<MovableEntity> Person;
    std::vector<Engine::Ref<MovableEntity>> MovableEntities;
    Engine::Ref<PersonShape> Shape;
    Engine::Ref<Seats::Food> Food;
    int Number = 0;

    void Describe(Engine::Fields& fields);
};

/// One line of a passenger's card.
struct TraitInfo {
    /// The key of the line. With `ExtraInfo`, its "{0}" stands for `ExtraText`.
    std::string LocalizedText;
    bool ExtraInfo = false;
    /// `ExtraText` is a key to look up.
    bool IsLocalized = false;
    std::string ExtraText;
    bool IsCompleted = false;
};

}  // namespace People
