#pragma once

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// Plays one clip at a time, and any number of one-shots over it. Its volume, pitch and group also apply to what
/// is already sounding. It is silent while disabled, and keeps the same time with or without a sound device.
class AudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts the clip over.
    void Play();
    void PlayOneShot(Ref<AudioClip> clip, float volume = 1);
    /// Ends the clip and the one-shots.
    void Stop();
    /// Whether the clip or a one-shot has yet to end.
    bool IsPlaying() const;

    Ref<AudioClip> Clip() const { return _clip; }
    /// Takes effect at the next `Play`, as does `SetLoop`.
    void SetClip(Ref<AudioClip> clip) { _clip = clip; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    Ref<AudioMixerGroup> Group() const { return _group; }
    void SetGroup(Ref<AudioMixerGroup> group) { _group = group; }
    bool PlayOnEnable() const { return _playOnEnable; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }
    bool IgnoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<AudioClip> _clip;
    Ref<AudioMixerGroup> _group;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _playOnEnable = false;
    bool _ignoreListenerPause = false;
};

}  // namespace Engine
