#pragma once

#include "engine/Scene/SceneObject.h"
#include "engine/Widgets/PointerListener.h"

namespace Engine {

/// Calls one hook on every enabled listener of the object.
void Notify(const SceneObject* object, void (PointerListener::*hook)());

/// The first enabled component that is a `Listener`, on the object or its nearest ancestor that has one.
template <class Listener>
Component* NearestListener(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsActiveAndEnabled() && dynamic_cast<Listener*>(component.get())) return component.get();
        }
    }
    return nullptr;
}

}  // namespace Engine
