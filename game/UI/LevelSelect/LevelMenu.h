#pragma once

#include <vector>

#include "engine/Motion/Ease.h"
#include "engine/Scene/SceneObject.h"
#include "game/Events/Events.h"
#include "game/UI/LevelEnd/IShowPopup.h"

namespace Engine {
class Button;
class RectTransform;
}  // namespace Engine

namespace Levels {
class CurrentLevelConfiguration;
class LevelConfiguration;
class LevelData;
}  // namespace Levels

namespace UI::LevelSelect {

class CityMap;
class LevelDots;

/// The map: slides a strip of town pages past, as far as the player has unlocked them.
class LevelMenu : public Engine::Component, public LevelEnd::IShowPopup {
public:
    void ShowPopup() override;
    bool IsShown() const override { return Owner().IsActiveInHierarchy(); }

    /// The index of the page shown.
    int CurrentCity() const { return _currentCity; }
    void GoRightCity() { SelectPage(_currentCity + 1); }
    void GoLeftCity() { SelectPage(_currentCity - 1); }
    /// Ignores a page that is locked or does not exist.
    void SelectPage(int nextCity);

    // For debugging.
    void UnlockNextLevel();
    void CompleteNextLevel();
    void PlayAnimations();

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override { LeavePage(); }

    Levels::LevelConfiguration& Catalogue() const;
    CityMap& Page() const { return *_cityMap.at(_currentCity); }
    float StripPosition() const;
    void EnterPage();
    void LeavePage();
    void SetNewCity();
    void EnableCurrentPageOnly();
    Engine::Routine EnableCityMaps();
    void DoTween();
    void TweenCompleted();
    /// From the level last pressed on, the first that lacks the flag.
    Engine::Ref<Levels::LevelData> NextLevelNot(bool (Levels::LevelData::*flag)() const) const;

    Engine::Ref<Engine::RectTransform> _citiesLayoutParent;
    Engine::Ref<Engine::SceneObject> _mapTransform;
    float _sizeBetweenCities = -1415;
    float _initialPosition = -647.5F;
    Engine::Ref<Engine::Button> _leftButton;
    Engine::Ref<Engine::Button> _rightButton;
    Engine::Ref<Levels::CurrentLevelConfiguration> _levelConfiguration;
    std::vector<Engine::Ref<CityMap>> _cityMap;
    float _tweenDuration = 0.5F;
    Engine::Ease _ease = Engine::Ease::InOutCubic;
    float _punchDuration = 0.3F;
    Engine::Vector2 _punchScale;
    int _punchVibrato = 13;
    Engine::Ref<LevelDots> _levelDots;
    Engine::Ref<Engine::SceneObject> _newCityUnlocked;
    Engine::Ref<Events::IntEvent> _transitionStarted;
    Engine::Ref<Events::IntEvent> _transitionFinished;

    int _currentCity = 0;
    int _previousCity = 0;
    int _maxCity = 0;
    bool _hasStarted = false;
};

}  // namespace UI::LevelSelect
