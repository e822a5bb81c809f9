#pragma once

#include <vector>

#include "engine/Widgets/PointerListener.h"
#include "game/UI/UIMenu.h"

namespace Levels {
class CityData;
}

namespace UI::LevelSelect {

class LevelCard;

/// An invisible stop for the focus at a page's edge: stepping onto it turns the page.
class FakeUIMenuElement : public Engine::Component, public Engine::PointerListener {
public:
    void OnSelect() override { FakeUIElementSelected.Fire(); }

    Engine::Signal<> FakeUIElementSelected;
};

/// One town's page of the map. When shown it plays what has changed on its cards, and then takes the focus.
class CityMap : public UIMenu {
public:
    Levels::CityData& CityData() const { return *_cityData; }

    /// Remembers that level's card for the focus, unless it is locked.
    void SelectLevel(int id);
    void ReselectButton(bool goingLeft, bool firstOpen);
    void GoRight() { GoRightEvent.Fire(); }
    void GoLeft() { GoLeftEvent.Fire(); }

    void Describe(Engine::Fields& fields) override;

    Engine::Signal<> GoRightEvent;
    Engine::Signal<> GoLeftEvent;

private:
    using Cards = std::vector<Engine::Ref<LevelCard>>;

    void OnEnable() override {}
    void OnStart() override;
    /// Unlike other menus, a page keeps its selection.
    void OnDisable() override { FireUIClosedMenu(); }

    Engine::Ref<LevelCard> FindCard(int levelId) const;
    Engine::Routine AnimateLevels(Cards changedLevels, Cards changedEpilogues);
    void LightEpilogueStars(Engine::Ref<LevelCard> card);
    Engine::Routine AnimateCard(Engine::Ref<LevelCard> card, std::function<void()> unlockRoad);

    Engine::Ref<Levels::CityData> _cityData;
    Cards _levels;
    Cards _epilogues;
    Engine::Ref<FakeUIMenuElement> _leftFakeUIMenuElement;
    Engine::Ref<FakeUIMenuElement> _rightFakeUIMenuElement;
    Engine::Ref<Engine::SceneObject> _road;
    float _timeToStart = 0.3F;
    float _timeBetweenLevels = 0.2F;
    float _timeBetweenRoadAndEpilogue = 0.2F;
    float _animationTimeMultiplayer = 0.4F;
    Engine::Ref<Events::IntEvent> _transitionStarted;
    Engine::Ref<Events::IntEvent> _transitionFinished;
};

}  // namespace UI::LevelSelect
