#pragma once

#include "engine/Widgets/PointerListener.h"
#include "engine/Widgets/Widget.h"

namespace Engine {

class Selectable;

enum class NavigationMode { Automatic, Explicit, None };

constexpr auto NamesOf(NavigationMode) {
    return std::array{"automatic", "explicit", "none"};
}

/// Where the focus goes from a control. A direction without a neighbour leads to the nearest control that way in
/// automatic mode, and nowhere in explicit mode. Without navigation a control is for the pointer only.
struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> up;
    Ref<Selectable> down;
    Ref<Selectable> left;
    Ref<Selectable> right;
};

/// A control that can be pointed at and can hold the focus.
class Selectable : public Widget, public PointerListener {
public:
    void Describe(Fields& fields) override;

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Whether the pointer hits its rectangle.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool takesHits) { _raycastTarget = takesHits; }
    const Navigation& GetNavigation() const { return _navigation; }
    void SetNavigation(const Navigation& navigation) { _navigation = navigation; }

    bool IsHovered() const;
    bool IsPressed() const;
    bool IsSelected() const;
    /// Takes the focus.
    void Select();

    /// While it has the focus: the confirm key was pressed.
    virtual void OnSubmit() {}
    /// While it has the focus: a step along one axis was asked for.
    virtual void OnMove(Vector2 direction);
    void OnPointerDown() override;

private:
    Selectable* Neighbour(Vector2 direction) const;
    Selectable* Nearest(Vector2 direction) const;

    Navigation _navigation;
    bool _interactable = true;
    bool _raycastTarget = true;
};

}  // namespace Engine
