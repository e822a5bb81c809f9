/*
 * Locks the player's input while transitions are running, as told by two events that carry an
 * instance id. Ids still moving are kept in a list; a new id locks, and the removal of the last
 * one unlocks. The raycasters are reached indirectly: the lock writes a shared boolean variable,
 * and a GraphicRaycasterHandler copies it to its own canvas.
 */
#include "game/UI/TransitionHandler.h"

#include "engine/Input/PlayerInput.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/EventSystem.h"
#include "engine/Widgets/GraphicRaycaster.h"
#include "game/Pointer/VirtualMouseHandler.h"
#include "game/UI/BusSceneManagement.h"

namespace UI {

void TransitionHandler::Describe(Engine::Fields& fields) {
    fields.Required("playerInput", _playerInput);
    fields.Required("transitionStarted", _transitionStarted);
    fields.Required("transitionFinished", _transitionFinished);
    fields.Required("cursorImage", _cursorImage);
    fields.Required("graphicRaycasterEnabled", _graphicRaycasterEnabled);
}

void TransitionHandler::OnCreate() {
    _transitionStarted->Register(this, &TransitionHandler::TransitionStarted);
    _transitionFinished->Register(this, &TransitionHandler::TransitionFinished);
}

void TransitionHandler::OnStart() {
    // The change of scene that brought this handler here was announced to the one before it.
    if (const std::optional<int> sceneChange = BusSceneManagement::OpenTransition()) TransitionStarted(*sceneChange);
}

void TransitionHandler::TransitionStarted(int instanceID) {
    // An id is held once however often it is announced, so one finish releases it. With 7 and 9
    // moving, the end of 7 keeps the lock and the end of 9 opens it.
    if (std::ranges::count(_instancesTransitioning, instanceID) > 0) return;
    _instancesTransitioning.push_back(instanceID);
    Lock();
}

void TransitionHandler::TransitionFinished(int instanceID) {
    // An id that was not in the list erases nothing, and so cannot cause an unlock.
    if (std::erase(_instancesTransitioning, instanceID) > 0 && !IsLocked()) Unlock();
}

void TransitionHandler::Lock() {
    _cursorImage->SetActive(false);
    _playerInput->DeactivateInput();
    SetInterfaceResponsive(false);
}

void TransitionHandler::Unlock() {
    // Under touch the cursor image stays hidden, as Lock left it.
    if (!Pointer::VirtualMouseHandler::IsTouch()) _cursorImage->SetActive(true);
    _playerInput->ActivateInput();
    SetInterfaceResponsive(true);
}

void TransitionHandler::SetInterfaceResponsive(bool responsive) {
    if (auto* eventSystem = Engine::EventSystem::Current()) eventSystem->SetSendNavigationEvents(responsive);
    _graphicRaycasterEnabled->SetValue(responsive);
}

void GraphicRaycasterHandler::Describe(Engine::Fields& fields) {
    fields.Required("graphicRaycaster", _graphicRaycaster);
    fields.Required("graphicRaycasterEnabled", _graphicRaycasterEnabled);
}

void GraphicRaycasterHandler::OnStart() {
    // Applied by hand because the registration below serves later changes; a canvas that starts
    // during a lock must be shut at once.
    ValueChanged(_graphicRaycasterEnabled->Value());
    _graphicRaycasterEnabled->ValueChanged()->Register(this, &GraphicRaycasterHandler::ValueChanged);
}

void GraphicRaycasterHandler::ValueChanged(bool enabled) {
    _graphicRaycaster->SetEnabled(enabled);
}

}  // namespace UI
