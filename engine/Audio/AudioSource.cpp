/*
 * Holds a source's settings and leaves the sounding to `Voices`, which reads volume, pitch and
 * group from it at each update. Loop and clip are read only when a sound starts.
 */
#include "engine/Audio/AudioSource.h"

#include "engine/Audio/Voices.h"
#include "engine/Core/Global.h"
#include "engine/Scene/Fields.h"

namespace Engine {

void AudioSource::Describe(Fields& fields) {
    fields.Optional("clip", _clip);
    fields.Optional("group", _group);
    fields.Optional("volume", _volume);
    fields.Optional("pitch", _pitch);
    fields.Optional("loop", _loop);
    fields.Optional("playOnEnable", _playOnEnable);
    fields.Optional("ignoreListenerPause", _ignoreListenerPause);
    fields.Method("Play", this, &AudioSource::Play);
}

void AudioSource::Play() {
    Global<Voices>().PlayClip(*this);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volume) {
    // The volume given here is multiplied with the source's own, not put in its place.
    Global<Voices>().PlayOneShot(*this, clip, volume);
}

void AudioSource::Stop() {
    Global<Voices>().Stop(*this);
}

bool AudioSource::IsPlaying() const {
    return Global<Voices>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    // `Voices` starts nothing for a disabled source or an inactive object, so both must already
    // count as active when this runs.
    if (_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace Engine
