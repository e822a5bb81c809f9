/*
 * Watches the current stop and, when it changes, hands the passenger the trait list of the latest
 * swap that has come due.
 */
#include "game/People/SwapTraitsOnStop.h"

#include "engine/Scene/Fields.h"
#include "game/Events/Variables.h"
#include "game/People/TraitableEntity.h"

namespace People {

void TraitAndStop::Describe(Engine::Fields& fields) {
    fields.Required("traitExtras", _traitExtras);
    fields.Required("stop", _stop);
}

void SwapTraitsOnStop::Describe(Engine::Fields& fields) {
    fields.Required("traitsAndStop", _traitsAndStop);
    fields.Required("currentStop", _currentStop);
    fields.Required("traitableEntity", _traitableEntity);
}

void SwapTraitsOnStop::OnCreate() {
    // Swaps are judged from the next change on; a record for the stop at creation is not applied
    // here.
    _previousStop = _currentStop->Value();
    _currentStop->ChangedEvent()->Register(this, &SwapTraitsOnStop::SwapTraitsIfNecessary);
}

void SwapTraitsOnStop::SwapTraitsIfNecessary(int stop) {
    // A resumed level jumps straight to its stop, past any swaps on the way.
    const int firstUnseen = std::min(std::exchange(_previousStop, stop) + 1, stop);
    // Going from 2 to 5 makes 3 to 5 due, and records for 3 and 5 yield only the one for 5. A step
    // back from 5 to 2 considers stop 2 alone. Of two records with the same stop, the first listed
    // wins.
    const TraitAndStop* latest = nullptr;
    for (const TraitAndStop& record : _traitsAndStop) {
        const bool isDue = record.Stop() >= firstUnseen && record.Stop() <= stop;
        if (isDue && (!latest || record.Stop() > latest->Stop())) latest = &record;
    }
    if (latest && _traitableEntity) _traitableEntity->SwapTraits(latest->TraitExtras());
}

}  // namespace People
