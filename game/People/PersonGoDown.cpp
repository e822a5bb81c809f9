/*
 * Answers when a ride ends, from either a fixed stop number or the marker for the last stop, which
 * is resolved against the current stop's maximum at each call.
 */
#include "game/People/PersonGoDown.h"

#include <algorithm>

#include "engine/Scene/Fields.h"
#include "game/Events/Variables.h"

namespace People {

void PersonGoDown::Describe(Engine::Fields& fields) {
    fields.Optional("stopDown", _stopDown);
    fields.Required("currentStop", _currentStop);
}

bool PersonGoDown::GoDown() const {
    if (_stopDown == LastStop) return _currentStop->Value() == _currentStop->MaxValue();
    return _currentStop->Value() >= _stopDown;
}

int PersonGoDown::GetStopDown() const {
    return _stopDown == LastStop ? _currentStop->MaxValue() : _stopDown;
}

int PersonGoDown::GetStopsIn(int stop) const {
    // A fixed stop counts as at least one stop ridden: boarding at 2 and leaving at 4 gives 2,
    // boarding at 4 gives 1 rather than 0.
    return _stopDown == LastStop ? _currentStop->MaxValue() - stop : std::max(1, _stopDown - stop);
}

}  // namespace People
