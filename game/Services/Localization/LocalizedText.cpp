/*
 * Fills a label when enabled and again whenever LanguageChanged fires, so a language switched
 * while the component was disabled is picked up by the refresh in OnEnable.
 */
#include "game/Services/Localization/LocalizedText.h"

#include "engine/Scene/Fields.h"
#include "engine/Text/TextBlock.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace Services::Localization {

void LocalizedText::Describe(Engine::Fields& fields) {
    fields.Required("localizeKey", _localizeKey);
}

void LocalizedText::OnEnable() {
    LocalizationUtility::LanguageChanged().Register(this, &LocalizedText::Refresh);
    Refresh();
}

void LocalizedText::OnDisable() {
    LocalizationUtility::LanguageChanged().UnRegister(this, &LocalizedText::Refresh);
}

void LocalizedText::Refresh() {
    auto* label = Owner().GetComponent<Engine::TextHolder>();
    // A missing label is a content mistake, so the error names the object's path and the key.
    if (!label) throw Engine::ContentError(Owner().Path() + " has no label for the text '" + _localizeKey + "'");
    label->SetText(LocalizationUtility::GetValue(_localizeKey));
}

}  // namespace Services::Localization
