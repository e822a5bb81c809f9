#pragma once

#include "game/InteractiveElements/InteractiveElementBinaryStateListener.h"
#include "game/InteractiveElements/InteractiveElementListener.h"

namespace Achievements {
class AchievementConfig;
}
namespace People {
class PeopleRepository;
}
namespace People::Actions {
class PersonAction;
}

namespace InteractiveElements {

/// Awards an achievement for a tap.
class InteractableElementAchievement : public InteractiveElementListener {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation() override;

private:
    Engine::Ref<Achievements::AchievementConfig> _achievementConfig;
};

/// Awards an achievement for a tap while some passenger is singing.
class InteractableElementAchievementBall : public InteractiveElementListener {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation() override;

private:
    Engine::Ref<People::PeopleRepository> _peopleRepository;
    Engine::Ref<Achievements::AchievementConfig> _achievementConfig;
    Engine::Ref<People::Actions::PersonAction> _singingAction;
};

/// Awards an achievement for building the sand castle up again.
class InteractiveElementSandCastleAchievement : public InteractiveElementBinaryStateListener {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation() override;
    void SetActive(bool active) override { _active = active; }

private:
    void OnCreate() override;

    Engine::Ref<Achievements::AchievementConfig> _achievementConfig;
    bool _enabledStart = true;
};

/// Awards an achievement for a run of quick taps.
class TrashElementAchievement : public InteractiveElementListener {
public:
    void Describe(Engine::Fields& fields) override;

    void PlayAnimation() override;

private:
    Engine::Ref<Achievements::AchievementConfig> _achievementConfig;
    int _num = 10;
    float _maxDelay = 0.02F;
    double _lastTimeStamp = 0;
    int _times = 0;
};

}  // namespace InteractiveElements
