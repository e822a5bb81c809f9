/*
 * Flips a flag on a click or submit and shows the mark that matches it; ValueChanged fires from
 * OnSubmit alone, so setting the flag from code stays silent.
 */
#include "engine/Widgets/Toggle.h"

#include "engine/Scene/Fields.h"

namespace Engine {

void Toggle::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Optional("isOn", _isOn);
    fields.Optional("onMark", _onMark);
    fields.Optional("offMark", _offMark);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    _isOn = isOn;
    if (_onMark) _onMark->SetActive(isOn);
    if (_offMark) _offMark->SetActive(!isOn);
}

void Toggle::OnSubmit() {
    if (!IsInteractable()) return;
    SetIsOnWithoutNotify(!_isOn);
    ValueChanged.Fire(_isOn);
}

}  // namespace Engine
