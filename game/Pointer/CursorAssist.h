/*
 * Declares a component that acts on two signals of the virtual mouse handler: the start of a
 * movement fills the fields at the end, and its stop reads them to choose where to glide.
 */
#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {
class InputAction;
}
namespace Events {
class BoolVariable;
}
namespace MovePerson {
class MovePeopleMode;
}
namespace Utils {
class MainCameraLocator;
}

namespace Pointer {

class CursorAssistElement;
class CursorAssistElementRepository;
class VirtualMouseHandler;

/// Glides a steered pointer onto a target when the stick comes to rest: after a flick the next one that way,
/// otherwise the nearest.
class CursorAssist : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void CursorAssistEnabled(bool enabled);
    bool IsPersonSelected() const;
    void OnStartMoving();
    void OnStopMoving(bool fastMove);
    CursorAssistElement* FindTarget(bool fastMove) const;
    Engine::Routine MoveToPosition(Engine::Vector2 finalPosition, Engine::Vector2 mousePosition);

    Engine::Ref<VirtualMouseHandler> _virtualMouseHandler;
    Engine::Ref<MovePerson::MovePeopleMode> _movePeopleMode;
    Engine::Ref<MovePerson::MovePeopleMode> _moveBlocksPeopleMode;
    Engine::Ref<CursorAssistElementRepository> _cursorAssistElementRepository;
    Engine::Ref<Utils::MainCameraLocator> _mainCameraLocator;
    Engine::Ref<Engine::InputAction> _pointerPosition;
    Engine::Ref<Events::BoolVariable> _cursorAssist;
    // In world units and exclusive: an element exactly 3 away is not taken.
    float _minDistance = 3;
    // Added to the pointer's travel to give a flick's reach: after a travel of 2 it is 3.5.
    float _minDistanceAutoAim = 1.5F;
    float _lerpTime = 1;

    // Null after a stop that found nothing.
    Engine::Ref<CursorAssistElement> _lastFocusedElement;
    // In screen coordinates, unlike the distances above.
    Engine::Vector2 _initialPosition;
    double _timeToStartMoving = 0;
};

}  // namespace Pointer
