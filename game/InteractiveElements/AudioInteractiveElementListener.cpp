/*
 * Plays a sound when the element is tapped or hovered, at a pitch drawn anew around the one the
 * source was set up with.
 */
#include "game/InteractiveElements/AudioInteractiveElementListener.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Random.h"
#include "engine/Scene/Fields.h"
#include "game/InteractiveElements/InteractiveElement.h"

namespace InteractiveElements {

void AudioInteractiveElementListener::Describe(Engine::Fields& fields) {
    fields.Required("interactiveElement", _interactiveElement);
    fields.Required("playAudioSource", _playAudioSource);
    fields.Required("hoverAudioSource", _hoverAudioSource);
    fields.Optional("pitchVariation", _pitchVariation);
}

void AudioInteractiveElementListener::OnStart() {
    // The base pitches are read once, before any sound changes them. Reading them at each play
    // would let the random steps add up.
    _playBasePitch = _playAudioSource->Pitch();
    _hoverBasePitch = _hoverAudioSource->Pitch();
    _interactiveElement->OnPlay.Register(this, [this] { PlayAround(*_playAudioSource, _playBasePitch); });
    _interactiveElement->OnHover.Register(this, [this] { PlayAround(*_hoverAudioSource, _hoverBasePitch); });
}

void AudioInteractiveElementListener::PlayAround(Engine::AudioSource& source, float basePitch) const {
    // A base of 1 with a variation of 0.1 gives 0.9 to 1.1.
    source.SetPitch(Engine::Random::Range(basePitch - _pitchVariation, basePitch + _pitchVariation));
    source.Play();
}

}  // namespace InteractiveElements
