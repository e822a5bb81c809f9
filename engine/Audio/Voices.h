#pragma once

#include <memory>

#include "engine/Audio/AudioOutput.h"
#include "engine/Audio/AudioSource.h"

namespace Engine {

/// Every sound under way; reached as `Global<Voices>()`. How far each has got is reckoned from the unscaled
/// clock and never asked of the device, so the game runs the same whether or not anything is heard.
class Voices {
public:
    /// The sound's step of the frame, after everything that may start one.
    void Update();

    /// Has the clip made ready in one of the coming frames, so that playing it first costs no more than playing it
    /// again.
    void Expect(AudioClip& clip) { _expected.emplace_back(clip); }

    void PlayClip(AudioSource& source);
    void PlayOneShot(AudioSource& source, Ref<AudioClip> clip, float volume);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    bool IsPaused() const { return _isPaused; }
    void SetPaused(bool paused) { _isPaused = paused; }

private:
    struct Voice {
        Ref<AudioSource> source;
        Ref<AudioClip> clip;
        float volume = 1;
        bool loop = false;
        bool isOneShot = false;
        float position = 0;
        std::unique_ptr<AudioOutput::Channel> channel;

        bool IsOver() const { return !loop && position >= clip->Length(); }
    };

    void PrepareNextClip();
    void Start(AudioSource& source, Ref<AudioClip> clip, float volume, bool isOneShot);
    AudioOutput::Mix MixOf(const Voice& voice) const;

    PooledVector<Voice> _voices;
    PooledVector<Ref<AudioClip>> _expected;
    bool _isPaused = false;
};

}  // namespace Engine
