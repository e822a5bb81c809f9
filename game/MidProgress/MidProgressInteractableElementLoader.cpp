/*
 * Saves one on/off flag, read from the main element, and on load applies it to the main and extra
 * elements alike.
 */
#include "game/MidProgress/MidProgressInteractableElementLoader.h"

#include <memory>

#include "engine/Scene/Fields.h"
#include "game/InteractiveElements/InteractiveElementBinaryStateListener.h"

namespace MidProgress {

using Levels::SaveData::EntitiesSaveData::InteractableObjectSaveState;

void MidProgressInteractableElementLoader::Describe(Engine::Fields& fields) {
    MidProgressLoaderBase::Describe(fields);
    fields.Required("mainElement", _mainElement);
    fields.Optional("extraElements", _extraElements);
}

void MidProgressInteractableElementLoader::Load(const ObjectSaveData& objectSaveData, int /*currentStop*/) {
    const auto* record = dynamic_cast<const InteractableObjectSaveState*>(&objectSaveData);
    // A record of another type is skipped without a log, unlike with Expect.
    if (!record) return;
    _mainElement->SetActive(record->Active);
    for (const auto& element : _extraElements) element->SetActive(record->Active);
}

std::shared_ptr<ObjectSaveData> MidProgressInteractableElementLoader::GetSaveData() const {
    // Makes a record for the off state too, so that a prop the level starts switched on can be
    // restored as off.
    auto record = NewRecord<InteractableObjectSaveState>();
    record->Active = _mainElement->Active();
    return record;
}

}  // namespace MidProgress
