#pragma once

#include <vector>

#include "engine/Scene/Component.h"
#include "game/People/TraitExtra.h"

namespace Events {
class IntVariable;
}

namespace People {

class TraitableEntity;

/// The traits a passenger has from one stop on.
class TraitAndStop {
public:
    void Describe(Engine::Fields& fields);

    const std::vector<TraitExtra>& TraitExtras() const { return _traitExtras; }
    int Stop() const { return _stop; }

private:
    std::vector<TraitExtra> _traitExtras;
    int _stop = 0;
};

/// Changes a passenger's mind along the way.
class SwapTraitsOnStop final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void SwapTraitsIfNecessary(int stop);

    std::vector<TraitAndStop> _traitsAndStop;
    Engine::Ref<Events::IntVariable> _currentStop;
    Engine::Ref<TraitableEntity> _traitableEntity;
    int _previousStop = 0;
};

}  // namespace People
