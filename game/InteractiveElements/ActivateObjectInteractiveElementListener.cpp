/*
 * Swaps two sets of scene objects, so that one shows while the other hides. Tap, restore and
 * enabling all go through Show, which also stores the state: _active is true while the first set
 * shows, so IsEnabled is its inverse. Enabling applies the configured start and fires no signal.
 */
#include "game/InteractiveElements/ActivateObjectInteractiveElementListener.h"

#include "engine/Scene/Fields.h"

namespace InteractiveElements {

void ActivateObjectInteractiveElementListener::Describe(Engine::Fields& fields) {
    InteractiveElementBinaryStateListener::Describe(fields);
    fields.Optional("firstStateObjects", _firstStateObjects);
    fields.Optional("secondStateObjects", _secondStateObjects);
    fields.Optional("isFirstState", _isFirstState);
}

void ActivateObjectInteractiveElementListener::OnEnable() {
    Show(_isFirstState);
}

void ActivateObjectInteractiveElementListener::PlayAnimation() {
    Show(!_active);
    // Show has already flipped _active, so a tap in the first state fires true.
    StateChanged.Fire(IsEnabled());
}

void ActivateObjectInteractiveElementListener::SetActive(bool active) {
    Show(active);
    if (IsEnabled()) {
        StateChanged.Fire(true);
    } else {
        RestoredToFirstState.Fire();
    }
}

void ActivateObjectInteractiveElementListener::Show(bool firstState) {
    _active = firstState;
    for (const auto& object : _firstStateObjects) object->SetActive(firstState);
    for (const auto& object : _secondStateObjects) object->SetActive(!firstState);
}

}  // namespace InteractiveElements
