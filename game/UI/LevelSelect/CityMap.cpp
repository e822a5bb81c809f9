/*
 * Runs one town's page of the level map: which card gets the focus, and how the cards catch up
 * with what has changed. ReselectButton gathers the changed cards and either reports the menu open
 * at once or starts AnimateLevels. That routine fires the transition events around the play, takes
 * main levels before epilogues, and reports the menu open only at its end.
 */
#include "game/UI/LevelSelect/CityMap.h"

#include <algorithm>

#include "engine/Scene/Fields.h"
#include "game/Levels/CityData.h"
#include "game/UI/LevelSelect/LevelCard.h"
#include "game/UI/Menu/MenuSelector.h"

namespace UI::LevelSelect {
namespace {

using Engine::Ref;

/// Coming from a level, the curtain has yet to open.
constexpr float TimeToStartAfterLevel = 1;

// Works on its own copy, so the page's list stays whole and the result is a snapshot that later
// changes to the cards do not shorten.
std::vector<Ref<LevelCard>> Changed(std::vector<Ref<LevelCard>> cards) {
    std::erase_if(cards, [](const auto& card) { return !card->HasChanges(); });
    return cards;
}

}  // namespace

void CityMap::Describe(Engine::Fields& fields) {
    UIMenu::Describe(fields);
    fields.Required("cityData", _cityData);
    fields.Required("levels", _levels);
    fields.Optional("epilogues", _epilogues);
    fields.Optional("leftFakeUIMenuElement", _leftFakeUIMenuElement);
    fields.Optional("rightFakeUIMenuElement", _rightFakeUIMenuElement);
    fields.Required("road", _road);
    fields.Optional("timeToStart", _timeToStart);
    fields.Optional("timeBetweenLevels", _timeBetweenLevels);
    fields.Optional("timeBetweenRoadAndEpilogue", _timeBetweenRoadAndEpilogue);
    fields.Optional("animationTimeMultiplayer", _animationTimeMultiplayer);
    fields.Required("transitionStarted", _transitionStarted);
    fields.Required("transitionFinished", _transitionFinished);
}

void CityMap::OnStart() {
    if (_leftFakeUIMenuElement) _leftFakeUIMenuElement->FakeUIElementSelected.Register(this, &CityMap::GoLeft);
    if (_rightFakeUIMenuElement) _rightFakeUIMenuElement->FakeUIElementSelected.Register(this, &CityMap::GoRight);
    _road->SetActive(_cityData->AreEpiloguesUnlocked());
}

void CityMap::SelectLevel(int id) {
    const Ref<LevelCard> card = FindCard(id);
    // An id found on none of the cards falls back to the default object, while a locked card
    // leaves the last selection as it was.
    if (!card) {
        _lastSelectedObject = _defaultObject;
    } else if (const auto& level = card->LevelData();
               level.Unlocked() || (level.OldState() && level.OldState()->Unlocked)) {
        _lastSelectedObject = card->Owner();
    }
}

Ref<LevelCard> CityMap::FindCard(int levelId) const {
    for (const Cards* cards : {&_levels, &_epilogues}) {
        for (const auto& card : *cards) {
            if (card->LevelData().ID() == levelId) return card;
        }
    }
    return nullptr;
}

void CityMap::ReselectButton(bool goingLeft, bool firstOpen) {
    _cityData->SetVisited(true);
    // Turning left enters the page from its right end, so the last card becomes the default, and
    // turning right takes the first. The first opening keeps the default it has.
    if (!firstOpen && !_levels.empty()) ChangeDefaultObject(&(goingLeft ? _levels.back() : _levels.front())->Owner());
    const Cards levels = Changed(_levels);
    const Cards epilogues = Changed(_epilogues);
    if (levels.empty() && epilogues.empty()) {
        FireUIOpenedMenu();
    } else {
        StartRoutine(AnimateLevels(levels, epilogues));
    }
}

Engine::Routine CityMap::AnimateLevels(Cards changedLevels, Cards changedEpilogues) {
    _transitionStarted->Fire(InstanceId());
    co_await Engine::UnscaledSeconds{Menu::MENU_TO_LOAD() == Menu::MainMenuName ? _timeToStart : TimeToStartAfterLevel};
    for (const auto& card : changedLevels) {
        // This must come before AnimateCard. PlayAnimation brings the old state up to date, and
        // the card then no longer reports that it was perfected.
        LightEpilogueStars(card);
        co_await AnimateCard(card, nullptr);
    }
    const std::function<void()> unlockRoad = [this] { _road->SetActive(true); };
    for (const auto& card : changedEpilogues) co_await AnimateCard(card, unlockRoad);
    _transitionFinished->Fire(InstanceId());
    // The page may have been disabled while the cards played, and then it must not report itself
    // open.
    if (IsEnabled()) FireUIOpenedMenu();
}

void CityMap::LightEpilogueStars(Ref<LevelCard> card) {
    const LevelCard::Changes changes = card->GetAnimationTime();
    if (!changes.isNowPerfected) return;
    // A card's place in _levels is also its star's place on each epilogue, so the two lists must
    // keep the same order.
    const auto index = static_cast<int>(std::ranges::find(_levels, card) - _levels.begin());
    for (const auto& epilogue : _epilogues) epilogue->UnlockStar(changes.isNowUnlocked, index);
}

Engine::Routine CityMap::AnimateCard(Ref<LevelCard> card, std::function<void()> unlockRoad) {
    // Read before the card starts, since PlayAnimation updates the state this is worked out from.
    // With the defaults, a card both newly unlocked and newly perfected gives 0.6, so the wait
    // below is 0.2 + 0.6 * 0.4 = 0.44 seconds.
    const float time = card->GetAnimationTime().time;
    // Started, not awaited: the next card begins while this one is still moving.
    StartRoutine(card->PlayAnimation(unlockRoad));
    co_await Engine::Seconds{_timeBetweenLevels + time * _animationTimeMultiplayer};
}

}  // namespace UI::LevelSelect
