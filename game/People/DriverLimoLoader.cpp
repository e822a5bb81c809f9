/*
 * Waits a moment after the start, then gives the driver the held smile if the current stop is
 * above zero.
 */
#include "game/People/DriverLimoLoader.h"

#include "engine/Scene/Fields.h"
#include "game/Events/Variables.h"
#include "game/People/BaseDresser.h"
#include "game/People/TraitableEntity.h"

namespace People::Driver {

void DriverLimoLoader::Describe(Engine::Fields& fields) {
    fields.Required("baseDresser", _baseDresser);
    fields.Required("currentStop", _currentStop);
}

Engine::Routine DriverLimoLoader::SmileIfResumed() {
    constexpr float TimeToRestore = 0.2F;
    // The stop is read after this wait, so a value restored within the first 0.2 seconds still
    // counts.
    co_await Engine::Seconds{TimeToRestore};
    if (_currentStop->Value() > 0) _baseDresser->SetFaceState(FaceState::Happy_D);
}

}  // namespace People::Driver
