#pragma once

#include <unordered_map>

#include "engine/Audio/AudioSource.h"

namespace Audio {

/// Plays sound effects for any component, and survives scene changes.
class FXSingleton final : public Engine::Component {
public:
    static Engine::Ref<FXSingleton> Get();

    void Describe(Engine::Fields& fields) override;
    /// Others play sounds as soon as they are created.
    int CreationOrder() const override { return -100; }

    /// Heard even while the game is paused. The pitch also bends the clips still sounding.
    void PlayAudioClip(Engine::Ref<Engine::AudioClip> audioClip, float minPitch, float maxPitch,
                       float soundEffectVolume);
    /// At most once a frame, on a source of the clip's own, which keeps the volume of the first call.
    void PlayAudioClipSingleInstance(Engine::Ref<Engine::AudioClip> audioClip, float minPitch, float maxPitch,
                                     float soundEffectVolume);

protected:
    void OnCreate() override;

private:
    struct Shared {
        Engine::Ref<FXSingleton> _fxSingleton;
    };

    /// The source of one clip.
    struct AudioSourcePlay {
        Engine::Ref<Engine::AudioSource> AudioSource;
        int LastFrame = 0;

        void SetPitch(float pitch) const { AudioSource->SetPitch(pitch); }
        void Play() const { AudioSource->PlayOneShot(AudioSource->Clip()); }
    };

    Engine::AudioSource& AddSource(Engine::Ref<Engine::AudioClip> clip, float volume);

    Engine::Ref<Engine::AudioSource> _audioSource;
    std::unordered_map<const Engine::AudioClip*, AudioSourcePlay> _audioSources;
};

}  // namespace Audio
