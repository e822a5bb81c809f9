/*
 * Fills a dropdown from the entries a subclass supplies, hands the player's choice to its Choose,
 * and blocks going back for as long as the list is open.
 */
#include "game/Settings/BaseDropdown.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/Dropdown.h"
#include "game/UI/PressButtonWithInputAction.h"

namespace Settings {
namespace {

constexpr int FramesToSettle = 4;

}  // namespace

void BaseDropdown::Describe(Engine::Fields& fields) {
    fields.Required("dropdown", _dropdown);
}

void BaseDropdown::OnEnable() {
    Rebuild();
    _dropdown->ValueChanged.Register(this, &BaseDropdown::Choose);
}

void BaseDropdown::OnUpdate() {
    const bool expanded = _dropdown->IsExpanded();
    // exchange stores the new state and returns the old, so the back button is touched only in the
    // frame where the list opens or closes.
    if (std::exchange(_wasExpanded, expanded) == expanded) return;
    UI::BackButtonPressButtonWithInputAction::SetCanGoBack(!expanded);
}

void BaseDropdown::OnDisable() {
    _dropdown->ValueChanged.UnRegister(this);
    // Turning the page takes an open list away with it.
    if (std::exchange(_wasExpanded, false)) UI::BackButtonPressButtonWithInputAction::SetCanGoBack(true);
}

void BaseDropdown::Rebuild() {
    _dropdown->SetOptions(BuildOptions());
    Reselect();
}

void BaseDropdown::Reselect() {
    // Selecting silently keeps a refresh from calling Choose.
    _dropdown->SetValueWithoutNotify(CurrentEntry());
}

Engine::Routine BaseDropdown::WaitAndRebuild() {
    for (int frame = 0; frame < FramesToSettle; ++frame) co_await Engine::EndOfFrame{};
    Rebuild();
}

}  // namespace Settings
