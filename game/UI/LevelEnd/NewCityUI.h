#pragma once

#include "engine/Motion/AnimatorId.h"
#include "engine/Scene/Component.h"
#include "game/Events/Variables.h"

namespace Engine {
class Animator;
}

namespace UI::LevelEnd {

/// Tells the banner's animator whether the level just won has opened a new town.
class NewCityUI : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    static constexpr Engine::AnimatorId NewCity = "NewCity";

    void OnEnable() override;

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Events::BoolVariable> _newCityUnlocked;
};

}  // namespace UI::LevelEnd
