/*
 * Passes a control's hover and selection on to its menu, and drops the focus when a mouse leaves
 * or releases it. A dropdown entry may first scroll its list, then reports in the same way.
 */
#include "game/UI/UIMenuElement.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/EventSystem.h"
#include "engine/Widgets/ScrollRect.h"
#include "game/Pointer/VirtualMouseHandler.h"
#include "game/UI/UIMenu.h"
#include "game/Utils/UIUtils.h"

namespace UI {

using Engine::RectTransform;
using Pointer::VirtualMouseHandler;

void UIMenuElement::Describe(Engine::Fields& fields) {
    fields.Optional("uiMenu", _uiMenu);
}

void UIMenuElement::Report() {
    // Searched for only until a menu is found, which is then kept.
    if (!_uiMenu) _uiMenu = Owner().GetComponentInParent<UIMenu>();
    if (_uiMenu) _uiMenu->SetLastSelectedObject(&Owner());
}

void UIMenuElement::LetGoOfFocus() {
    Engine::EventSystem* events = Engine::EventSystem::Current();
    // Clears the focus only while it is still on this object, so another control's focus is left
    // alone.
    if (VirtualMouseHandler::IsMouse() && events && events->Selected() == &Owner()) events->Select(nullptr);
}

void UIMenuDropdownElement::Describe(Engine::Fields& fields) {
    UIMenuElement::Describe(fields);
    fields.Optional("scrollRect", _scrollRect);
}

void UIMenuDropdownElement::OnSelect() {
    if (!_scrollRect) _scrollRect = Owner().GetComponentInParent<Engine::ScrollRect>();
    if (!VirtualMouseHandler::IsMouse()) {
        Utils::UIUtils::CenterScrollRectOnItem(RectTransform::Of(Owner()), *_scrollRect, _scrollRect->Rectangle());
    }
    UIMenuElement::OnSelect();
}

}  // namespace UI
