/*
 * Declares a component that remembers the index and start time of its last clip between
 * characters, which is how it spaces its sounds and varies them.
 */
#pragma once

#include <vector>

#include "engine/Audio/AudioSource.h"

namespace Engine {
class Typewriter;
}

namespace Notifications {

/// Babbles along with a typewriter, never the same syllable twice running.
class TextAnimSound final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnCharacterVisible();
    int DrawOtherClip() const;

    Engine::Ref<Engine::Typewriter> _typewriterCore;
    Engine::Ref<Engine::AudioSource> _audioSource;
    std::vector<Engine::Ref<Engine::AudioClip>> _talkClips;
    float _minSoundDelay = 0.07F;
    float _audioPitchRange = 0;

    // Below zero, so that a character shown at time 0 passes the delay: 0 - (-1) is 1, more than
    // 0.07.
    double _latestTimePlayed = -1;
    float _audioBasePitch = 1;
    int _clipIndex = 0;
};

}  // namespace Notifications
