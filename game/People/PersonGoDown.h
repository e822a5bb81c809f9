#pragma once

#include "engine/Scene/Component.h"

namespace Events {
class IntVariable;
}

namespace People {

/// Knows at which stop a passenger, an item or a block gets off.
class PersonGoDown final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Whether the ride ends at the current stop or has ended before it.
    bool GoDown() const;
    int GetStopDown() const;
    /// The number of stops ridden after boarding at `stop`.
    int GetStopsIn(int stop) const;

private:
    static constexpr int LastStop = -1;

    int _stopDown = LastStop;
    Engine::Ref<Events::IntVariable> _currentStop;
};

}  // namespace People
