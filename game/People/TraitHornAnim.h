#pragma once

#include "engine/Scene/Component.h"

namespace People {

/// Toots a horn every few seconds: the horn jolts while its blast pops out and fades.
class TraitHornAnim : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnStart() override;

private:
    Engine::Ref<Engine::SceneObject> _transformFX;
    Engine::Ref<Engine::SceneObject> _transform;
    float _scaleDuration = 0.3F;
};

}  // namespace People
