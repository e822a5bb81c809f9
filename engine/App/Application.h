#pragma once

#include <cstdint>
#include <memory>

#include "engine/Core/Folders.h"
#include "engine/Core/Global.h"
#include "engine/Core/Signal.h"

namespace Engine {

/// One run of the engine, from start to quit. Hand it its devices, register the game's types with
/// `Global<TypeRegistry>()`, load a scene, and step it until it wants to quit.
class Application {
public:
    Application(const Folders& folders, std::uint64_t seed);
    /// Quits: fires `Quitting`, then takes down the scene, the persistent objects and the assets.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Hands over a device, before anything has used it.
    template <class Device>
    Device& Provide(std::shared_ptr<Device> device) {
        return _globals.Provide(std::move(device));
    }

    /// Runs one frame, `elapsed` seconds after the last.
    void Step(float elapsed);

    static void RequestQuit();
    static bool IsQuitRequested();
    static Signal<>& Quitting();

private:
    Globals _globals;
};

}  // namespace Engine
