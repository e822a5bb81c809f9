/*
 * Owns the life of the Galaxy client: one component initializes it, drives it in each frame and
 * shuts it down. The first manager created becomes the shared one, and a later one destroys its
 * owner. The other GOG classes reach the client through the static methods and check IsInitialized
 * before most calls.
 */
#include "game/Platforms/GOG/GogGalaxyManager.h"

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Scene/World.h"
#include "engine/System/StoreClients.h"
#include "game/Platforms/BuildSettings.h"

namespace {

struct Shared {
    Engine::Ref<GogGalaxyManager> singleton;
};

Engine::Ref<GogGalaxyManager>& Singleton() {
    return Engine::Global<Shared>().singleton;
}

}  // namespace

GogGalaxyManager& GogGalaxyManager::Instance() {
    // AddComponent has to run OnCreate, which fills the singleton that the next line dereferences.
    if (!Singleton()) Engine::Global<Engine::World>().Create("GogGalaxyManager").AddComponent<GogGalaxyManager>();
    return *Singleton();
}

bool GogGalaxyManager::IsInitialized() {
    return Singleton() && Singleton()->isInitialized;
}

Engine::GalaxyClient& GogGalaxyManager::Client() {
    return *Engine::Global<Engine::StoreClients>().galaxy;
}

void GogGalaxyManager::OnCreate() {
    // A duplicate leaves before touching the client, and OnDestroy ignores it for the same reason.
    if (Singleton()) return Owner().Destroy();
    Singleton() = this;
    Engine::World::KeepAcrossScenes(Owner());
    InitializeClient();
}

void GogGalaxyManager::InitializeClient() {
    const auto& settings = Engine::Global<Platforms::BuildSettings>();
    try {
        Client().Initialize(settings.galaxyClientId, settings.galaxyClientSecret);
        Engine::Log::Info("Galaxy SDK was initialized");
        // Reached only if Initialize did not throw; otherwise updates and shutdown leave the
        // client alone.
        isInitialized = true;
    } catch (const Engine::GalaxyError& error) {
        Engine::Log::Error("Failed to initialize GOG Galaxy: Error = {0}", error.what());
    }
}

void GogGalaxyManager::OnUpdate() {
    // Galaxy delivers its answers to listeners from within this call, so without it a sign-in
    // would never finish.
    if (isInitialized) Client().ProcessData();
}

void GogGalaxyManager::OnDestroy() {
    if (Singleton() != this) return;
    Singleton() = nullptr;
    if (isInitialized) Client().Shutdown(/*unload=*/true);
}
