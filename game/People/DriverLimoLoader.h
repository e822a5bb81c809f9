#pragma once

#include "engine/Scene/Component.h"

namespace Events {
class IntVariable;
}
namespace People {
class BaseDresser;
}

namespace People::Driver {

/// Gives a limousine's driver, in a level resumed past its first stop, the smile that the first dialog left.
class DriverLimoLoader : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override { StartRoutine(SmileIfResumed()); }
    Engine::Routine SmileIfResumed();

    Engine::Ref<BaseDresser> _baseDresser;
    Engine::Ref<Events::IntVariable> _currentStop;
};

}  // namespace People::Driver
