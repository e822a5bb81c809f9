/*
 * Holds a colour and a gradient that can be changed while the game runs and put back later. Both
 * changes save the defaults, store the new value and only then fire, so listeners can read it from
 * the asset.
 */
#include "game/Render/ColorAsset.h"

#include "engine/Scene/Fields.h"

namespace Render {

void ColorAsset::Describe(Engine::Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("gradient", _gradient);
}

void ColorAsset::ChangeColor(Engine::Color color) {
    CaptureDefaults();
    _color = color;
    ColorChanged.Fire(color);
}

void ColorAsset::ChangeGradient(const Engine::Gradient& gradient) {
    CaptureDefaults();
    _gradient = gradient;
    GradientChanged.Fire(_gradient);
}

void ColorAsset::ResetColor() {
    if (!_defaultSet) return;
    _gradient = _defaultGradient;
    _color = _defaultColor;
}

void ColorAsset::OnEnable() {
    if (_gradient.colors.empty()) _gradient.colors = {_color};
}

void ColorAsset::CaptureDefaults() {
    // Only the first change saves: after red, blue and green, a reset gives red.
    if (_defaultSet) return;
    _defaultColor = _color;
    _defaultGradient = _gradient;
    _defaultSet = true;
}

void OverrideColorAsset::Describe(Engine::Fields& fields) {
    fields.Required("mainColor", MainColor);
    fields.Required("newColor", NewColor);
}

}  // namespace Render
