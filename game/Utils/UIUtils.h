#pragma once

#include "engine/Core/Math.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

/// Helpers for scroll views.
namespace Utils::UIUtils {

/// The middle of the rectangle, in the world.
Engine::Vector2 GetWidgetWorldPoint(const Engine::RectTransform& target);

/// Scrolls until `target` is in the middle of the viewport, or an end is reached.
void CenterScrollRectOnItem(const Engine::RectTransform& target, Engine::ScrollRect& scrollRect,
                            const Engine::RectTransform& scrollRectTransform);

}  // namespace Utils::UIUtils
