#pragma once

#include "game/Blocks/SidewalkGridLocator.h"
#include "game/Bus/BusStop.h"

namespace Blocks {

/// Makes a stop's platform the current one when the stop's turn comes, and clears it of old luggage on a resume.
class SetStopSidewalk final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;

    void SetStop() { _sidewalkGridLocator->SetGridParent(_gridParent); }
    void CheckItems() { _gridParent->CheckItems(); }

    Engine::Ref<Bus::BusStop> _busStop;
    Engine::Ref<GridParent> _gridParent;
    Engine::Ref<SidewalkGridLocator> _sidewalkGridLocator;
};

}  // namespace Blocks
