/*
 * Drives the hooks of components through lists of references that may have gone null by the time
 * they are read. Enlist fills the start and update lists, and RunEach skips whatever RunStarts has
 * not yet marked as started. Destruction is deferred: doomed components and objects wait until
 * RunDestructions halts them, calls OnDestroy and frees them.
 */
#include "engine/Scene/World.h"

namespace Engine {

SceneObject& World::Create(std::string name, SceneObject* parent) {
    SceneObject::List& siblings = parent ? parent->_children : _roots;
    return *siblings.emplace_back(new SceneObject(std::move(name), parent));
}

void World::KeepAcrossScenes(SceneObject& object) {
    object.SetParent(nullptr);
    object._persistent = true;
}

void World::Enlist(Component& component) {
    if (!component._started) _toStart.emplace_back(component);
    // The _listed flag stays set until RunUpdates drops the component, so stopping and enlisting
    // again in between does not enter it twice.
    if ((component._updates || component._lateUpdates) && !std::exchange(component._listed, true)) {
        _updating.emplace_back(component);
    }
}

void World::RunStarts() {
    // By index, because a start may enable further components, which grows the list.
    for (std::size_t i = 0; i < _toStart.size(); ++i) {
        Component* component = _toStart[i].Get();
        if (!component || !component->_running || component->_doomed || component->Owner().IsDoomed()) continue;
        // A component enlisted twice before its start is in the list twice; setting the flag first
        // makes OnStart run once.
        if (!std::exchange(component->_started, true)) component->Call(&Component::OnStart);
    }
    _toStart.clear();
}

void World::RunUpdates() {
    std::erase_if(_updating, [](const Ref<Component>& component) {
        // Clearing the flag along with the removal lets a stopped component be enlisted again
        // later.
        if (component) component->_listed = component->_running;
        return !component || !component->_listed;
    });
    RunEach(&Component::_updates, &Component::OnUpdate);
}

void World::RunLateUpdates() {
    RunEach(&Component::_lateUpdates, &Component::OnLateUpdate);
}

void World::RunEach(bool Component::* wanted, void (Component::*hook)()) {
    // The count is fixed up front, so a component enlisted by a hook waits for the next pass.
    for (std::size_t i = 0, count = _updating.size(); i < count; ++i) {
        Component* component = _updating[i].Get();
        if (component && component->*wanted && component->_running && component->_started) component->Call(hook);
    }
}

void World::RunDestructions() {
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        DestroyDoomedComponents();
        DestroyDoomedObjects();
    }
}

void World::DestroyDoomedComponents() {
    // The list is emptied before any hook runs. Whatever OnDestroy dooms goes into the new list,
    // which the loop in RunDestructions picks up.
    for (const Ref<Component>& doomed : std::exchange(_doomedComponents, {})) {
        Component* component = doomed.Get();
        if (!component) continue;
        Retire({&component, 1});
        std::erase_if(component->Owner()._components, [component](auto& other) { return other.get() == component; });
    }
}

void World::DestroyDoomedObjects() {
    const std::vector<Ref<SceneObject>> objects = std::exchange(_doomedObjects, {});
    std::vector<Component*> components;
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->ForEachComponent<Component>([&](Component& found) { components.push_back(&found); });
    }
    Retire(components);
    // Checked again, because destroying one object may have taken others in this list with it.
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->Detach().reset();
    }
}

void World::Retire(std::span<Component* const> components) {
    // All are halted before the first OnDestroy, so no hook meets a component of the same batch
    // that is still running.
    for (Component* component : components) {
        component->_doomed = true;
        component->Halt();
    }
    for (Component* component : components) {
        if (std::exchange(component->_created, false)) component->Call(&Component::OnDestroy);
    }
}

void World::UnloadScene() {
    // A hook may leave new objects behind, which belong to the old scene too.
    const auto belongsToScene = [](const auto& root) { return !root->_persistent; };
    do {
        for (const auto& root : _roots) {
            if (belongsToScene(root)) root->Destroy();
        }
        RunDestructions();
    } while (std::ranges::any_of(_roots, belongsToScene));
}

void World::UnloadEverything() {
    // The scene goes first, so that it can still use the services on its way out.
    UnloadScene();
    // Without the flag, the objects that outlived the first unload count as part of the scene for
    // the second.
    for (const auto& root : _roots) root->_persistent = false;
    UnloadScene();
}

}  // namespace Engine
