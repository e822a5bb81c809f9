/*
 * Shows the chosen option in a caption and unfolds a popup of toggles to choose from. The toggles
 * are made from a template when needed and kept for reuse; each hands its index to `Choose`, which
 * sets the value, folds the list and reports a change. A click, a submit or the event system's
 * cancel signal drives the folding.
 */
#include "engine/Widgets/Dropdown.h"

#include "engine/Data/Template.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/EventSystem.h"
#include "engine/Widgets/ScrollRect.h"
#include "engine/Widgets/Toggle.h"
#include "engine/Widgets/UIText.h"

namespace Engine {
namespace {

/// In canvas units: how near the list may come to the lower edge.
constexpr float EdgeMargin = 16;

}  // namespace

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Required("caption", _caption);
    fields.Required("popup", _popup);
    fields.Required("list", _list);
    fields.Required("scrollRect", _scrollRect);
    fields.Required("entry", _entry);
    fields.Optional("placeholder", _placeholder);
    fields.Optional("maxListHeight", _maxListHeight);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    if (options == _options) return;
    Collapse();
    _options = std::move(options);
    // Checks the old index against the new options without a signal: 4 becomes -1 when only three
    // are left.
    SetValueWithoutNotify(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
    _value = index >= 0 && index < std::ssize(_options) ? index : -1;
    _caption->SetText(_value < 0 ? _placeholder : _options[static_cast<std::size_t>(_value)]);
}

bool Dropdown::IsExpanded() const {
    return _popup->IsActive();
}

void Dropdown::Expand() {
    if (IsExpanded() || _options.empty()) return;
    // The popup must be active first, because the layout covers active objects only. `FitList`
    // then reads the sizes which that layout has settled.
    _popup->SetActive(true);
    FillEntries();
    Rectangle().RebuildLayout();
    FitList();

    // Without a choice the first entry is used; it exists because empty options have returned
    // above.
    Toggle& current = *_entries[static_cast<std::size_t>(std::max(0, _value))];
    _scrollRect->Reveal(current.Rectangle());
    // The focus moves into the list only if it was on the dropdown.
    if (IsSelected()) current.Select();
}

void Dropdown::Collapse() {
    if (!IsExpanded()) return;
    // Asked before the popup is switched off, while its entries are still active.
    const bool hadFocus = std::ranges::any_of(_entries, [](const Ref<Toggle>& entry) { return entry->IsSelected(); });
    _popup->SetActive(false);
    if (hadFocus) Select();
}

void Dropdown::OnSubmit() {
    // An open list can be folded even when the control is not interactable.
    if (IsExpanded()) {
        Collapse();
    } else if (IsInteractable()) {
        Expand();
    }
}

void Dropdown::OnCreate() {
    // `Collapse` does nothing while the list is folded, so the registration can stay in place
    // throughout.
    if (EventSystem* events = EventSystem::Current()) events->Cancelled.Register(this, &Dropdown::Collapse);
}

void Dropdown::OnDisable() {
    _popup->SetActive(false);
}

void Dropdown::AddEntry() {
    const auto index = static_cast<int>(_entries.size());
    const Ref<Toggle> entry = _entry->Instantiate(&_scrollRect->Content().Owner()).GetComponent<Toggle>();
    // The captured index stays right because entries are only ever appended.
    entry->ValueChanged.Register(this, [this, index](bool /*isOn*/) { Choose(index); });
    _entries.push_back(entry);
}

// Surplus entries are switched off and not destroyed: after five options, a set of three leaves
// entries 3 and 4 inactive.
void Dropdown::FillEntries() {
    while (_entries.size() < _options.size()) AddEntry();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        Toggle& entry = *_entries[i];
        entry.Owner().SetActive(i < _options.size());
        if (i >= _options.size()) continue;
        entry.Owner().ForEachComponent<UIText>([&](UIText& label) { label.SetText(_options[i]); });
        entry.SetIsOnWithoutNotify(static_cast<int>(i) == _value);

        Navigation navigation;
        navigation.mode = NavigationMode::Explicit;
        if (i > 0) navigation.up = _entries[i - 1];
        // Bounded by the options and not the entries, so that the last shown entry does not lead
        // to a hidden one.
        if (i + 1 < _options.size()) navigation.down = _entries[i + 1];
        entry.SetNavigation(navigation);
    }
}

void Dropdown::FitList() {
    // What the list takes up beyond its viewport. A list of 120 around a viewport of 100 has 20,
    // so content of 200 asks for 220, up to the maximum.
    const float frame = _list->Size().y - _scrollRect->Viewport().Size().y;
    _list->SetSizeDelta({_list->SizeDelta().x, std::min(_maxListHeight, _scrollRect->Content().Size().y + frame)});
    // Back to its resting place, so that a lift from an earlier opening does not enter the
    // measurement.
    _list->SetAnchoredPosition({});

    const RectTransform& canvas = RectTransform::Of(Owner().GetComponentInParent<Canvas>()->Root().Owner());
    // Positive when the list reaches below the margin: with the canvas edge at -540 and the list's
    // at -560, it is lifted by 36. A negative result leaves the list where it is.
    const float overhang = canvas.LocalRect().min.y + EdgeMargin - canvas.WorldToLocal(_list->WorldRect().min).y;
    _list->SetAnchoredPosition({0, std::max(0.0F, overhang)});
    Rectangle().RebuildLayout();
}

void Dropdown::Choose(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    Collapse();
    // Fired last, so listeners find the list folded and the new value set. Choosing the current
    // option again only folds the list.
    if (_value != before) ValueChanged.Fire(_value);
}

}  // namespace Engine
