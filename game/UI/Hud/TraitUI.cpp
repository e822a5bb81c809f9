/*
 * Fills one line of the card. SetTrait shows the line and writes both text and check mark, while
 * SetOnlyTraitCheck updates just the mark and spares the text lookup.
 */
#include "game/UI/Hud/TraitUI.h"

#include "engine/Core/Format.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/UIText.h"
#include "game/People/TraitExtra.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace UI {

namespace {

using Services::Localization::LocalizationUtility;

Engine::PooledString Description(const People::TraitInfo& info) {
    const std::string_view text = LocalizationUtility::ViewValue(info.LocalizedText);
    if (!info.ExtraInfo) return Engine::PooledString(text);
    // The extra text is either looked up or used as it stands, depending on IsLocalized, and is
    // then filled into the looked-up sentence.
    return Engine::FillIn(text, {info.IsLocalized ? LocalizationUtility::ViewValue(info.ExtraText) : info.ExtraText});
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
