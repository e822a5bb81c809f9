#pragma once

#include "engine/Scene/Component.h"
#include "engine/System/GalaxyClient.h"

/// Starts the GOG Galaxy client and lets it work in every frame. It survives scene changes.
class GogGalaxyManager : public Engine::Component {
public:
    /// Makes a manager if there is none.
    static GogGalaxyManager& Instance();
    static bool IsInitialized();
    static Engine::GalaxyClient& Client();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void InitializeClient();

    bool isInitialized = false;
};
