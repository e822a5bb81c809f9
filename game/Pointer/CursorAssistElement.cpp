/*
 * Keeps a list of the enabled elements and searches it for the one a pointer should go to.
 * Elements enter and leave the list as they are enabled and disabled. Both searches take positions
 * from PositionOf, so that elements on a canvas can be measured against the others.
 */
#include "game/Pointer/CursorAssistElement.h"

#include <algorithm>
#include <limits>

#include "engine/Graphics/Camera.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/Canvas.h"
#include "game/Utils/Lists.h"
#include "game/Utils/Locators.h"

namespace Pointer {

using namespace Engine;

namespace {

/// In degrees, never negative; 0 when either has no direction.
float AngleBetween(Vector2 a, Vector2 b) {
    if (a.Normalized() == Vector2{} || b.Normalized() == Vector2{}) return 0;
    // Rounding can carry the dot product just past 1, where acos gives NaN; a NaN angle would pass
    // the maxAngle test, since it never compares as greater.
    return Degrees(std::acos(std::clamp(Dot(a.Normalized(), b.Normalized()), -1.0F, 1.0F)));
}

}  // namespace

void CursorAssistElement::Describe(Fields& fields) {
    fields.Required("cursorAssistElementRepository", _cursorAssistElementRepository);
    fields.Optional("button", _button);
}

bool CursorAssistElement::Available() const {
    return Owner().IsActiveInHierarchy() && (!_button || _button->IsInteractable());
}

void CursorAssistElement::OnEnable() {
    _canvas = Owner().GetComponentInParent<Engine::Canvas>();
    _cursorAssistElementRepository->AddElement(*this);
}

void CursorAssistElement::OnDisable() {
    _cursorAssistElementRepository->RemoveElement(*this);
}

void CursorAssistElementRepository::Describe(Fields& fields) {
    fields.Required("mainCameraLocator", _mainCameraLocator);
}

void CursorAssistElementRepository::AddElement(CursorAssistElement& element) {
    Utils::AddOnce(_elements, &element);
}

void CursorAssistElementRepository::RemoveElement(const CursorAssistElement& element) {
    std::erase(_elements, &element);
}

Vector2 CursorAssistElementRepository::PositionOf(const CursorAssistElement& element) const {
    const Vector2 position = element.Owner().Position();
    if (!element.Canvas()) return position;
    // Going through the screen finds the world point that the main camera shows at the same place.
    return _mainCameraLocator->Camera()->ScreenToWorldPoint(
        element.Canvas()->GetCamera()->WorldToScreenPoint(position));
}

CursorAssistElement* CursorAssistElementRepository::GetClosestElement(Vector2 cursorPosition, float distance) const {
    CursorAssistElement* closest = nullptr;
    for (const Ref<CursorAssistElement>& element : _elements) {
        const float away = Distance(PositionOf(*element), cursorPosition);
        if (away >= distance || !element->Available()) continue;
        closest = element.Get();
        // The limit shrinks to the best so far: an element at 2 shuts out a later one at 2.5.
        // Equal distances keep the earlier.
        distance = away;
    }
    return closest;
}

CursorAssistElement* CursorAssistElementRepository::GetClosestElementInDirection(
    Vector2 cursorPosition, Vector2 direction, Vector2 initialPosition, float distance, float maxAngle,
    const CursorAssistElement* lastFocusedElement) const {
    // Reach is measured from the pointer's present place, but the ranking from where the flick
    // began. For a flick from (0, 0) to (2, 0) with a distance of 1.5, the reach is 3.5.
    const float reach = distance + Distance(cursorPosition, initialPosition);
    CursorAssistElement* closest = nullptr;
    float shortest = std::numeric_limits<float>::infinity();
    for (const Ref<CursorAssistElement>& element : _elements) {
        const Vector2 position = PositionOf(*element);
        if (element == lastFocusedElement || Distance(position, cursorPosition) > reach) continue;
        const Vector2 way = position - initialPosition;
        // With a maxAngle of 25 and a flick along x from (0, 0), an element at (4, 1) lies 14
        // degrees off and passes, while one at (4, 2) lies 27 off and fails.
        if (AngleBetween(direction, way) > maxAngle || way.Length() >= shortest) continue;
        closest = element.Get();
        shortest = way.Length();
    }
    return closest;
}

}  // namespace Pointer
