#pragma once

#include "engine/Scene/Component.h"

// Scenes may carry these on every build. They do nothing in this one.

namespace Steam {

/// Marks where a build for Steam starts its client.
class SteamManager : public Engine::Component {
public:
    static constexpr bool Initialized() { return false; }
};

}  // namespace Steam

namespace Platforms::Switch {

/// Marks an object that a build for the Switch leaves out.
class DisableOnSwitch : public Engine::Component {};

}  // namespace Platforms::Switch

namespace Platforms::PlayStation {

/// Marks an object that a build for the PlayStation leaves out.
class DisableOnPlaystation : public Engine::Component {};

}  // namespace Platforms::PlayStation
