#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class AudioSource;
}

namespace InteractiveElements {

class InteractiveElement;

/// Gives a prop its tap and hover sounds, each at a slightly different pitch every time.
class AudioInteractiveElementListener : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void PlayAround(Engine::AudioSource& source, float basePitch) const;

    Engine::Ref<InteractiveElement> _interactiveElement;
    Engine::Ref<Engine::AudioSource> _playAudioSource;
    Engine::Ref<Engine::AudioSource> _hoverAudioSource;
    float _pitchVariation = 0;
    float _playBasePitch = 1;
    float _hoverBasePitch = 1;
};

}  // namespace InteractiveElements
