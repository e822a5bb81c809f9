/*
 * Shows a row of dots for the towns, with the selected one set apart and given its own size. A
 * press travels from a dot's button through ButtonPressed to SelectPage, which only announces the
 * index; the row itself moves when SetCurrentCity is called. PlaceDots works out the positions and
 * each dot tweens itself there. The index is the dot's place in _levelDots, so that order must
 * match the order of the towns.
 */
#include "game/UI/LevelSelect/LevelDots.h"

#include <algorithm>

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/RectTransform.h"
#include "game/Levels/CityData.h"
#include "game/Render/ApplyColorAsset.h"

namespace UI::LevelSelect {

void LevelDot::Describe(Engine::Fields& fields) {
    fields.Required("button", _button);
    fields.Optional("selectedSize", _selectedSize);
    fields.Optional("duration", _duration);
    fields.Required("cityData", _cityData);
    fields.Required("interior", _interior);
    fields.Required("defaultColor", _defaultColor);
    fields.Required("lockedColor", _lockedColor);
    fields.Required("perfectedColor", _perfectedColor);
}

void LevelDot::OnCreate() {
    _button->Clicked.Register(this, [this] { ButtonPressed.Fire(this); });
}

void LevelDot::SetSelected(float position, bool selected) {
    using Engine::RectTransform;
    _interior->SwitchColorAsset(InteriorColor());
    RectTransform& rect = RectTransform::Of(Owner());
    // Taken only at the first placement. Later the dot may have its selected size or be in the
    // middle of a tween, and the original size could no longer be read from it.
    if (!_defaultSize) _defaultSize = rect.SizeDelta();
    const Engine::Vector2 size = selected ? _selectedSize : *_defaultSize;
    Engine::Tweens::ToX(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
                        _duration)
        .SetEase(Engine::Ease::OutCubic);
    Engine::Tweens::To(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, size, _duration)
        .SetEase(Engine::Ease::OutCubic);
}

Engine::Ref<Render::ColorAsset> LevelDot::InteriorColor() const {
    // Being locked is checked first, so a locked town never shows the perfected colour.
    if (!_cityData->IsUnlocked()) return _lockedColor;
    return _cityData->IsPerfected() ? _perfectedColor : _defaultColor;
}

void LevelDots::Describe(Engine::Fields& fields) {
    fields.Required("levelDots", _levelDots);
    fields.Optional("spacing", _spacing);
    fields.Optional("spacingFromMain", _spacingFromMain);
}

void LevelDots::OnCreate() {
    for (const auto& dot : _levelDots) dot->ButtonPressed.Register(this, &LevelDots::SelectPage);
}

void LevelDots::SelectPage(LevelDot* dot) {
    const auto pressed = std::ranges::find(_levelDots, Engine::Ref<LevelDot>(dot));
    NewCitySelected.Fire(static_cast<int>(pressed - _levelDots.begin()));
}

void LevelDots::SetCurrentCity(int city) {
    _mainIndex = city;
    PlaceDots(city);
}

void LevelDots::PlaceDots(int selectedIndex) {
    std::vector<float> positions;
    float length = 0;
    for (int i = 0; i < std::ssize(_levelDots); ++i) {
        // Each dot's spacing lies before it, so extra room for the selected dot and for the one
        // after it opens a gap on both sides. With a spacing of 10, an extra 5 and the middle of
        // three dots selected, the running lengths are 10, 25 and 40. Less half of 40, the dots go
        // to -10, 5 and 20.
        length += _spacing + (i == selectedIndex || i == selectedIndex + 1 ? _spacingFromMain : 0);
        positions.push_back(length);
    }
    for (int i = 0; i < std::ssize(_levelDots); ++i) {
        _levelDots[i]->SetSelected(positions[i] - length / 2, i == selectedIndex);
    }
}

}  // namespace UI::LevelSelect
