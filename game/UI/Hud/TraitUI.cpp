#include "game/UI/Hud/TraitUI.h"

#include <string>

#include "engine/Core/Format.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/UIText.h"
#include "game/People/TraitExtra.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace UI {

namespace {

using Services::Localization::LocalizationUtility;

std::string Description(const People::TraitInfo& info) {
    std::string text = LocalizationUtility::GetValue(info.LocalizedText);
    if (!info.ExtraInfo) return text;
    return Engine::Format(text, info.IsLocalized ? LocalizationUtility::GetValue(info.ExtraText) : info.ExtraText);
}

}  // namespace

void TraitUI::Describe(Engine::Fields& fields) {
    fields.Required("descriptionText", _descriptionText);
    fields.Required("checkMark", _checkMark);
}

void TraitUI::SetTrait(const People::TraitInfo& info) {
    Owner().SetActive(true);
    _descriptionText->SetText(Description(info));
    SetOnlyTraitCheck(info);
}

void TraitUI::SetOnlyTraitCheck(const People::TraitInfo& info) {
    _checkMark->SetActive(info.IsCompleted);
}

}  // namespace UI
