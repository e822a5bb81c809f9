#pragma once

#include "engine/Scene/Component.h"
#include "game/Platforms/BasePlatform.h"

namespace Platforms {

/// Creates the one platform of the run, which then outlives every scene.
class PlatformHolder : public Engine::Component {
public:
    /// There is one from the creation of the first holder on.
    static NoPlatform::BasePlatform& Current();
    /// Makes this the current platform and starts it. A build for another store calls it before its first scene.
    static void Hold(std::unique_ptr<NoPlatform::BasePlatform> platform);

    int CreationOrder() const override { return BeforeItsUsers; }

private:
    static constexpr int BeforeItsUsers = -1000;

    void OnCreate() override;
};

}  // namespace Platforms
