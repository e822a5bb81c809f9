#pragma once

#include <vector>

#include "engine/Core/Math.h"
#include "engine/Scene/Asset.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Button;
class Canvas;
}  // namespace Engine
namespace Utils {
class MainCameraLocator;
}

namespace Pointer {

class CursorAssistElementRepository;

/// Marks a place that a steered pointer is drawn to.
class CursorAssistElement : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool Available() const;
    /// The canvas that it is part of, if any.
    Engine::Ref<Engine::Canvas> Canvas() const { return _canvas; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<CursorAssistElementRepository> _cursorAssistElementRepository;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<Engine::Canvas> _canvas;
};

/// The enabled elements, and the searches among them. Positions are in the main camera's world.
class CursorAssistElementRepository : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    void AddElement(CursorAssistElement& element);
    void RemoveElement(const CursorAssistElement& element);

    /// Where the element appears to be, also when another camera draws it.
    Engine::Vector2 PositionOf(const CursorAssistElement& element) const;

    /// The nearest available element that is nearer than `distance`.
    CursorAssistElement* GetClosestElement(Engine::Vector2 cursorPosition, float distance) const;
    /// The element nearest to where a flick began, of those within `maxAngle` degrees of its direction. The farther
    /// the pointer travelled, the farther the search reaches.
    CursorAssistElement* GetClosestElementInDirection(Engine::Vector2 cursorPosition, Engine::Vector2 direction,
                                                      Engine::Vector2 initialPosition, float distance, float maxAngle,
                                                      const CursorAssistElement* lastFocusedElement) const;

private:
    void OnDisable() override { _elements.clear(); }

    Engine::Ref<Utils::MainCameraLocator> _mainCameraLocator;
    std::vector<Engine::Ref<CursorAssistElement>> _elements;
};

}  // namespace Pointer
