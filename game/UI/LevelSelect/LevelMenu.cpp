/*
 * Slides a horizontal strip of town pages to the chosen one and keeps the arrows, dots, colours
 * and new-town mark in step with it. Arrow clicks, page events and dots end in SelectPage, which
 * leaves the old page, changes the index, enters the new page and starts the tween. EnterPage and
 * LeavePage must stay paired around a change of _currentCity, since both act on whichever page
 * that index names. The page gets its selection back when the tween completes.
 */
#include "game/UI/LevelSelect/LevelMenu.h"

#include <utility>

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Button.h"
#include "engine/Widgets/RectTransform.h"
#include "game/Levels/CityData.h"
#include "game/Levels/LevelConfiguration.h"
#include "game/Render/OverrideColorAssetLevelMenu.h"
#include "game/UI/LevelSelect/CityMap.h"
#include "game/UI/LevelSelect/LevelDots.h"

namespace UI::LevelSelect {

using Engine::RectTransform;
using Levels::LevelData;

void LevelMenu::Describe(Engine::Fields& fields) {
    fields.Required("citiesLayoutParent", _citiesLayoutParent);
    fields.Required("mapTransform", _mapTransform);
    fields.Optional("sizeBetweenCities", _sizeBetweenCities);
    fields.Optional("initialPosition", _initialPosition);
    fields.Required("leftButton", _leftButton);
    fields.Required("rightButton", _rightButton);
    fields.Required("levelConfiguration", _levelConfiguration);
    fields.Required("cityMap", _cityMap);
    fields.Optional("tweenDuration", _tweenDuration);
    fields.Optional("ease", _ease);
    fields.Optional("punchDuration", _punchDuration);
    fields.Optional("punchScale", _punchScale);
    fields.Optional("punchVibrato", _punchVibrato);
    fields.Required("levelDots", _levelDots);
    fields.Required("newCityUnlocked", _newCityUnlocked);
    fields.Required("transitionStarted", _transitionStarted);
    fields.Required("transitionFinished", _transitionFinished);
}

void LevelMenu::OnEnable() {
    Levels::LevelConfiguration& catalogue = Catalogue();
    // Whatever a saved file says, there must be something to play.
    if (catalogue.LastUnlockedCityIndex() < 0) catalogue.GetCityDataByIndex(0)->GetFirstLevel()->Unlock();
    // The first enabling opens on the town last pressed; later ones keep the page on which the
    // menu was left.
    if (!std::exchange(_hasStarted, true)) {
        _currentCity = _previousCity = catalogue.GetCityIndex(catalogue.LastCityPressed());
    }
    // Read after the unlock above, because std::clamp needs an upper bound no lower than 0. A
    // remembered index of 4 with a _maxCity of 2 becomes 2.
    _maxCity = catalogue.LastUnlockedCityIndex();
    _currentCity = std::clamp(_currentCity, 0, _maxCity);

    _citiesLayoutParent->SetAnchoredPosition({StripPosition(), 0});
    EnterPage();
    Page().SelectLevel(catalogue.LastLevelPressed());
}

void LevelMenu::OnStart() {
    _leftButton->Clicked.Register(this, &LevelMenu::GoLeftCity);
    _rightButton->Clicked.Register(this, &LevelMenu::GoRightCity);
    _levelDots->NewCitySelected.Register(this, &LevelMenu::SelectPage);
}

// MainMenu calls this once the map is in place; firstOpen tells the page that this is an opening
// and not a step from a neighbouring town.
void LevelMenu::ShowPopup() {
    EnableCurrentPageOnly();
    Page().ReselectButton(/*goingLeft=*/false, /*firstOpen=*/true);
}

void LevelMenu::SelectPage(int nextCity) {
    // The arrow methods pass on their sum unchecked: from page 0, GoLeftCity asks for -1 and is
    // turned away here.
    if (nextCity < 0 || nextCity > _maxCity) return;
    // Must come before the index changes: Page() reads _currentCity, so afterwards the old page
    // would keep its registrations and the new one would lose them.
    LeavePage();
    _previousCity = std::exchange(_currentCity, nextCity);
    EnterPage();
    StartRoutine(EnableCityMaps());
    DoTween();
}

Levels::LevelConfiguration& LevelMenu::Catalogue() const {
    return _levelConfiguration->CurrentConfiguration();
}

// With the default sizes town 0 lies at -647.5 and town 2 at -647.5 - 2 * 1415 = -3477.5, so
// higher towns pull the strip further to the left.
float LevelMenu::StripPosition() const {
    return _initialPosition + _sizeBetweenCities * static_cast<float>(_currentCity);
}

// Expects _currentCity to lie within 0 and _maxCity. When just one town is unlocked both bounds
// are 0 and both arrows disappear.
void LevelMenu::EnterPage() {
    _leftButton->Owner().SetActive(_currentCity != 0);
    _rightButton->Owner().SetActive(_currentCity != _maxCity);
    Page().GoRightEvent.Register(this, &LevelMenu::GoRightCity);
    Page().GoLeftEvent.Register(this, &LevelMenu::GoLeftCity);
    _levelDots->SetCurrentCity(_currentCity);
    SetNewCity();
    Render::OverrideColorAssetLevelMenu::GetInstance()->SetColorCityByIndex(_currentCity);
}

void LevelMenu::LeavePage() {
    Page().GoRightEvent.UnRegister(this);
    Page().GoLeftEvent.UnRegister(this);
}

void LevelMenu::SetNewCity() {
    // The bound is tested first, so the look-up of the next town is skipped on the last unlocked
    // page.
    _newCityUnlocked->SetActive(_currentCity != _maxCity && !_cityMap.at(_currentCity + 1)->CityData().Visited());
}

void LevelMenu::EnableCurrentPageOnly() {
    for (const auto& page : _cityMap) page->SetEnabled(false);
    Page().SetEnabled(true);
}

// The page is looked up after the two waits, so if another town is chosen in the meantime, the
// earlier routine enables that newer page too.
Engine::Routine LevelMenu::EnableCityMaps() {
    co_await Engine::EndOfFrame{};
    co_await Engine::EndOfFrame{};
    EnableCurrentPageOnly();
}

void LevelMenu::DoTween() {
    _transitionStarted->Fire(InstanceId());
    Engine::Tweens::ToX(*_citiesLayoutParent, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                        StripPosition(), _tweenDuration)
        .SetEase(_ease)
        .OnComplete(this, &LevelMenu::TweenCompleted);
    Engine::Tweens::PunchScale(*_mapTransform, _punchScale, _punchDuration, _punchVibrato);
}

void LevelMenu::TweenCompleted() {
    _transitionFinished->Fire(InstanceId());
    // _previousCity is the page SelectPage came from: going from 3 to 1 gives 1 < 3, a move to the
    // left.
    Page().ReselectButton(/*goingLeft=*/_currentCity < _previousCity, /*firstOpen=*/false);
}

// Each level found supplies the town and level ids for the next look-up. The walk ends at the
// first level whose flag is false, or with null when the levels run out, which is why both callers
// test the result.
Engine::Ref<LevelData> LevelMenu::NextLevelNot(bool (LevelData::*flag)() const) const {
    auto level = Catalogue().GetNextLevelData(Catalogue().LastCityPressed(), Catalogue().LastLevelPressed());
    while (level && std::invoke(flag, *level)) level = Catalogue().GetNextLevelData(level->CityId(), level->ID());
    return level;
}

void LevelMenu::UnlockNextLevel() {
    if (const auto level = NextLevelNot(&LevelData::Unlocked)) level->Unlock();
}

void LevelMenu::CompleteNextLevel() {
    if (const auto level = NextLevelNot(&LevelData::Completed)) level->UpdateLevel(1, 1);
}

void LevelMenu::PlayAnimations() {
    Page().ReselectButton(/*goingLeft=*/false, /*firstOpen=*/false);
}

}  // namespace UI::LevelSelect
