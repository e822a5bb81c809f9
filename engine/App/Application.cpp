/*
 * Sets up the engine's shared state, runs the fixed order of a frame, and takes everything down at
 * the end. The caller steps it once a frame and checks the quit flag in between, so a request made
 * during a step lets that step finish. Most of the work lies in the globals, which the steps reach
 * in turn.
 */
#include "engine/App/Application.h"

#include "engine/Audio/Types.h"
#include "engine/Audio/Voices.h"
#include "engine/Core/Guard.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Data/AssetStore.h"
#include "engine/Data/SceneLoader.h"
#include "engine/Data/Template.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Graphics/Types.h"
#include "engine/Input/Input.h"
#include "engine/Input/Types.h"
#include "engine/Motion/Animator.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Motion/Tweens.h"
#include "engine/Motion/Types.h"
#include "engine/Physics/Types.h"
#include "engine/Scene/Scheduler.h"
#include "engine/Scene/TypeRegistry.h"
#include "engine/Scene/World.h"
#include "engine/System/Screen.h"
#include "engine/System/StoreClients.h"
#include "engine/Text/Types.h"
#include "engine/Widgets/Canvases.h"
#include "engine/Widgets/Types.h"

namespace Engine {
namespace {

// Kept as a global so that the static functions can reach it without an application at hand.
struct QuitState {
    bool requested = false;
    Signal<> quitting;
};

void RegisterEngineTypes(TypeRegistry& types) {
    types.AddLoader<Template>(&Template::Load);
    RegisterPhysicsTypes(types);
    RegisterInputTypes(types);
    RegisterGraphicsTypes(types);
    RegisterTextTypes(types);
    RegisterMotionTypes(types);
    RegisterAudioTypes(types);
    RegisterWidgetTypes(types);
}

}  // namespace

Application::Application(const Folders& folders, std::uint64_t seed) {
    // Stored before any asset is loaded, because `AudioClip::Load` builds its paths from it.
    Global<Folders>() = folders;
    Random::Seed(seed);
    RegisterEngineTypes(Global<TypeRegistry>());
}

Application::~Application() {
    // Fired first, while the objects and assets are still there for the listeners.
    Guard([] { Quitting().Fire(); });
    // The objects go before the assets they refer to.
    Global<World>().UnloadEverything();
    Global<AssetStore>().Clear();
}

void Application::Step(float elapsed) {
    auto& world = _globals.Get<World>();
    auto& routines = _globals.Get<Scheduler>();

    // What came from outside since the last frame.
    Time::Advance(elapsed);
    Guard([] { Global<StoreClients>().playGames->DeliverAnswers(); });
    Screen::Update();
    Input::Update();

    // The game's own logic.
    world.RunStarts();
    world.RunUpdates();

    // Everything that runs by the clock.
    routines.ResumeInFrame();
    Tweens::Update();
    Animator::UpdateAll();
    ParticleSystem::UpdateAll();

    // The picture.
    world.RunLateUpdates();
    _globals.Get<Canvases>().LayOut();
    Guard(Renderer::DrawFrame);

    // The frame's end.
    world.RunStarts();
    world.RunDestructions();
    routines.ResumeAtFrameEnd();
    world.RunStarts();
    // After the destructions, so voices whose source has just gone are dropped in this frame, and
    // the mix takes up every change made during it.
    _globals.Get<Voices>().Update();
    _globals.Get<SceneLoader>().Advance();
}

void Application::RequestQuit() {
    Global<QuitState>().requested = true;
}

bool Application::IsQuitRequested() {
    return Global<QuitState>().requested;
}

Signal<>& Application::Quitting() {
    return Global<QuitState>().quitting;
}

}  // namespace Engine
