#pragma once

#include <memory>
#include <string>

#include "engine/Scene/Describable.h"
#include "engine/Scene/Routine.h"

namespace Engine {

class SceneObject;

/// One behaviour of a scene object. The hooks run in the order in which they are declared below.
class Component : public Describable {
public:
    /// The object that carries this component.
    SceneObject& Owner() const { return *_owner; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _running; }

    /// Removes the component from its object at the end of the frame.
    void Destroy();

    /// Runs the routine at once, up to its first wait. It ends when the object is deactivated or the component
    /// destroyed; on an inactive object it never begins.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++_routineEpoch; }

    /// Of components that come alive together, those with a lower order are created and started first.
    virtual int CreationOrder() const { return 0; }

    /// Tells components of one type on one object apart: `AudioSource#hover` has the label "hover".
    const std::string& Label() const { return _label; }

    /// Every component is made here, so that only those that override a per-frame hook are called each frame.
    template <class T>
    static std::unique_ptr<T> Make() {
        using Inherited = void (Component::*)();
        auto component = std::make_unique<T>();
        Component& base = *component;
        base._updates = !requires { requires std::same_as<decltype(&T::OnUpdate), Inherited>; };
        base._lateUpdates = !requires { requires std::same_as<decltype(&T::OnLateUpdate), Inherited>; };
        return component;
    }

protected:
    /// Once, when the object is first active. Every field is read by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, after everything that came alive with it was created, and before its first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnDisable() {}
    /// Only if it was created. Objects destroyed along with it can still be reached.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class World;
    friend class RunningRoutine;

    /// Runs whichever of `OnCreate`, `OnEnable` and `OnDisable` the flags now call for.
    void CatchUp();
    void Halt();
    void Call(void (Component::*hook)());

    SceneObject* _owner = nullptr;
    std::string _label;
    int _routineEpoch = 0;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _doomed = false;
    bool _updates = true;
    bool _lateUpdates = true;
    bool _listed = false;
};

}  // namespace Engine
