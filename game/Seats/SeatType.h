#pragma once

#include "engine/Scene/Asset.h"

namespace Seats {

/// A kind of place, such as a sofa or a spot to stand in. Compared by identity.
class SeatType final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    bool IsStandingSeat() const { return _isStandingSeat; }

private:
    bool _isStandingSeat = false;
};

}  // namespace Seats
