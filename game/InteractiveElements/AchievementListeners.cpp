/*
 * Completes achievements in response to interactive elements. The listeners share one hook,
 * PlayAnimation, which plays nothing here but checks a condition and marks the configured
 * achievement. The conditions range from none at all, through someone singing or a toggle being
 * switched on, to several uses in quick succession.
 */
#include "game/InteractiveElements/AchievementListeners.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "game/Achievements/AchievementConfig.h"
#include "game/People/PeopleRepository.h"
#include "game/People/PersonAction.h"
#include "game/People/TraitableEntity.h"

namespace InteractiveElements {

void InteractableElementAchievement::Describe(Engine::Fields& fields) {
    InteractiveElementListener::Describe(fields);
    fields.Required("achievementConfig", _achievementConfig);
}

void InteractableElementAchievement::PlayAnimation() {
    _achievementConfig->MarkAsComplete();
}

void InteractableElementAchievementBall::Describe(Engine::Fields& fields) {
    InteractiveElementListener::Describe(fields);
    fields.Required("peopleRepository", _peopleRepository);
    fields.Required("achievementConfig", _achievementConfig);
    fields.Required("singingAction", _singingAction);
}

void InteractableElementAchievementBall::PlayAnimation() {
    const auto isSinging = [this](const auto& person) { return person->HasAction(*_singingAction); };
    // One singer is enough; with nobody in the repository nothing is marked.
    if (std::ranges::any_of(_peopleRepository->GetPeople(), isSinging)) _achievementConfig->MarkAsComplete();
}

void InteractiveElementSandCastleAchievement::Describe(Engine::Fields& fields) {
    InteractiveElementBinaryStateListener::Describe(fields);
    fields.Required("achievementConfig", _achievementConfig);
    fields.Optional("enabledStart", _enabledStart);
}

void InteractiveElementSandCastleAchievement::OnCreate() {
    InteractiveElementBinaryStateListener::OnCreate();
    // The starting state decides which use counts: from off the first one marks the achievement,
    // from on the second.
    _active = _enabledStart;
}

void InteractiveElementSandCastleAchievement::PlayAnimation() {
    _active = !_active;
    if (_active) _achievementConfig->MarkAsComplete();
}

void TrashElementAchievement::Describe(Engine::Fields& fields) {
    InteractiveElementListener::Describe(fields);
    fields.Required("achievementConfig", _achievementConfig);
    fields.Optional("num", _num);
    fields.Optional("maxDelay", _maxDelay);
}

void TrashElementAchievement::PlayAnimation() {
    const double now = Engine::Time::Now();
    // The delay runs from the previous use, not from the first of the series. With a maximum of 1
    // second and 3 uses needed, a series at 10, 10.8 and 11.5 counts 1, 2, 3 and completes, though
    // it spans more than a second. A next use at 13 starts again at 1.
    _times = now - _lastTimeStamp <= _maxDelay ? _times + 1 : 1;
    _lastTimeStamp = now;
    // Further uses within the delay keep the count above the threshold and mark the achievement
    // again.
    if (_times >= _num) _achievementConfig->MarkAsComplete();
}

}  // namespace InteractiveElements
