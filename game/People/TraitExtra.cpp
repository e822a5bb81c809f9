/*
 * Maps the trait record to its scene fields, where only the trait itself is required, since
 * TraitableEntity dereferences it untested while the other fields depend on the trait.
 */
#include "game/People/TraitExtra.h"

#include "engine/Scene/Fields.h"
#include "game/People/MovableEntity.h"
#include "game/People/PersonShape.h"
#include "game/People/Traits/Trait.h"
#include "game/Seats/Food.h"

namespace People {

void TraitExtra::Describe(Engine::Fields& fields) {
    fields.Required("trait", Trait);
    fields.Optional("person", Person);
    fields.Optional("movableEntities", MovableEntities);
    fields.Optional("shape", Shape);
    fields.Optional("food", Food);
    fields.Optional("number", Number);
}

}  // namespace People
