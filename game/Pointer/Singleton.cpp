/*
 * Keeps one queue of actions alive across scenes; a component that finds the place taken destroys
 * its own object.
 */
#include "game/Pointer/Singleton.h"

#include "engine/Core/Global.h"
#include "engine/Scene/World.h"

namespace Pointer {

using namespace Engine;

Ref<Singleton> Singleton::Get() {
    return Global<Ref<Singleton>>();
}

void Singleton::OnCreate() {
    if (Get()) return Owner().Destroy();
    Global<Ref<Singleton>>() = this;
    World::KeepAcrossScenes(Owner());
}

void Singleton::OnUpdate() {
    if (_queue.empty()) return;
    // Taken off the queue before it runs, so an action may queue another, which waits for a later
    // frame.
    const std::function<void()> action = std::move(_queue.front());
    _queue.pop();
    action();
}

}  // namespace Pointer
