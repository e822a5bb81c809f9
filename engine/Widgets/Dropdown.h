#pragma once

#include <string>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Widgets/Selectable.h"

namespace Engine {

class ScrollRect;
class Template;
class Toggle;
class UIText;

/// One choice out of a list that unfolds when the control is pressed.
class Dropdown : public Selectable {
public:
    void Describe(Fields& fields) override;

    /// An open list folds up if they differ from its own.
    void SetOptions(std::vector<std::string> options);
    /// The index of the chosen option; -1 for none.
    int Value() const { return _value; }
    void SetValueWithoutNotify(int index);

    bool IsExpanded() const;
    void Expand();
    void Collapse();

    void OnPointerClick() override { OnSubmit(); }
    void OnSubmit() override;

    Signal<int> ValueChanged;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void AddEntry();
    void FillEntries();
    /// Makes the list as tall as its entries need, and lifts it if it would hang off the canvas.
    void FitList();
    void Choose(int index);

    Ref<UIText> _caption;
    std::string _placeholder;
    /// Holds the list and whatever catches clicks beside it; active while the list is unfolded.
    Ref<SceneObject> _popup;
    Ref<RectTransform> _list;
    Ref<ScrollRect> _scrollRect;
    /// A toggle with a text.
    Ref<Template> _entry;
    float _maxListHeight = 400;

    std::vector<std::string> _options;
    std::vector<Ref<Toggle>> _entries;
    int _value = -1;
};

}  // namespace Engine
