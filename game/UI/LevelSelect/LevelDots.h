#pragma once

#include <optional>
#include <vector>

#include "engine/Core/Math.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

namespace Engine {
class Button;
}

namespace Levels {
class CityData;
}

namespace Render {
class ApplyColorAsset;
class ColorAsset;
}  // namespace Render

namespace UI::LevelSelect {

/// One town's dot below the map, coloured by how far the player has come there.
class LevelDot : public Engine::Component {
public:
    void SetSelected(float position, bool selected);
    void Describe(Engine::Fields& fields) override;

    Engine::Signal<LevelDot*> ButtonPressed;

private:
    void OnCreate() override;
    Engine::Ref<Render::ColorAsset> InteriorColor() const;

    Engine::Ref<Engine::Button> _button;
    Engine::Vector2 _selectedSize{60, 60};
    float _duration = 0.2F;
    Engine::Ref<Levels::CityData> _cityData;
    Engine::Ref<Render::ApplyColorAsset> _interior;
    Engine::Ref<Render::ColorAsset> _defaultColor;
    Engine::Ref<Render::ColorAsset> _lockedColor;
    Engine::Ref<Render::ColorAsset> _perfectedColor;
    std::optional<Engine::Vector2> _defaultSize;
};

/// The row of dots, which makes room around the one of the page shown.
class LevelDots : public Engine::Component {
public:
    void SetCurrentCity(int city);
    void PlaceDots(int selectedIndex);
    void TestPlaceDots() { PlaceDots(_mainIndex); }
    void Describe(Engine::Fields& fields) override;

    /// Carries the index of the town whose dot was pressed.
    Engine::Signal<int> NewCitySelected;

private:
    void OnCreate() override;
    void SelectPage(LevelDot* dot);

    std::vector<Engine::Ref<LevelDot>> _levelDots;
    float _spacing = 70;
    float _spacingFromMain = 20;
    int _mainIndex = 0;
};

}  // namespace UI::LevelSelect
