/*
 * Finds the middle of a widget and scrolls a view to bring an item there, by comparing both
 * centres in the scroll view's local space.
 */
#include "game/Utils/UIUtils.h"

#include "engine/Widgets/ScrollRect.h"

namespace Utils::UIUtils {

using Engine::RectTransform;
using Engine::Vector2;

Vector2 GetWidgetWorldPoint(const RectTransform& target) {
    return target.WorldRect().Center();
}

void CenterScrollRectOnItem(const RectTransform& target, Engine::ScrollRect& scrollRect,
                            const RectTransform& scrollRectTransform) {
    const Vector2 item = scrollRectTransform.WorldToLocal(GetWidgetWorldPoint(target));
    const Vector2 center = scrollRectTransform.WorldToLocal(GetWidgetWorldPoint(scrollRect.Viewport()));
    const Vector2 overflow = scrollRect.Content().Size() - scrollRectTransform.Size();

    Vector2 position = scrollRect.NormalizedPosition();
    // Content 1000 wide in a 400 view overflows by 600, so an item 150 right of centre adds 0.25.
    // Without overflow the division is skipped.
    if (scrollRect.IsHorizontal() && overflow.x > 0) position.x -= (center.x - item.x) / overflow.x;
    if (scrollRect.IsVertical() && overflow.y > 0) position.y -= (center.y - item.y) / overflow.y;
    scrollRect.SetNormalizedPosition(position);
}

}  // namespace Utils::UIUtils
