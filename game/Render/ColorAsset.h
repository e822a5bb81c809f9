#pragma once

#include "engine/Core/Color.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Asset.h"

namespace Render {

/// One colour of the palette. Changing it recolours everything that applies it.
class ColorAsset : public Engine::Asset {
public:
    Engine::Signal<Engine::Color> ColorChanged;
    Engine::Signal<const Engine::Gradient&> GradientChanged;

    void Describe(Engine::Fields& fields) override;

    Engine::Color Color() const { return _color; }
    /// For particles; the plain colour unless the designer gave one.
    const Engine::Gradient& Gradient() const { return _gradient; }

    /// Announces the colour even if it is no change.
    void ChangeColor(Engine::Color color);
    void ChangeGradient(const Engine::Gradient& gradient);
    /// Goes back to the colour and gradient from before the first change, without telling anybody.
    void ResetColor();

private:
    void OnEnable() override;
    void CaptureDefaults();

    Engine::Color _defaultColor;
    Engine::Gradient _defaultGradient;
    Engine::Color _color;
    Engine::Gradient _gradient;
    bool _defaultSet = false;
};

/// Says that, in one town, a palette colour takes the colour and gradient of another.
struct OverrideColorAsset {
    Engine::Ref<ColorAsset> MainColor;
    Engine::Ref<ColorAsset> NewColor;

    void Describe(Engine::Fields& fields);
};

}  // namespace Render
