/*
 * Plays a random talk clip as a typewriter reveals its text. OnCreate prepares the source and
 * subscribes to the typewriter, and from then on each visible character asks for a sound. The
 * request is dropped if the last clip began too recently or is still playing, or if there are no
 * clips.
 */
#include "game/Notifications/TextAnimSound.h"

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "engine/Text/Typewriter.h"

namespace Notifications {

namespace Random = Engine::Random;

void TextAnimSound::Describe(Engine::Fields& fields) {
    fields.Required("typewriterCore", _typewriterCore);
    fields.Required("audioSource", _audioSource);
    fields.Required("talkClips", _talkClips);
    fields.Optional("minSoundDelay", _minSoundDelay);
    fields.Optional("audioPitchRange", _audioPitchRange);
}

void TextAnimSound::OnCreate() {
    _audioSource->SetPlayOnEnable(false);
    _audioSource->SetLoop(false);
    // Read before the first SetPitch, so that random pitches stay centred on the source's own and
    // do not drift.
    _audioBasePitch = _audioSource->Pitch();
    _typewriterCore->CharacterVisible.Register(this, &TextAnimSound::OnCharacterVisible);
    _clipIndex = Random::Range(0, static_cast<int>(_talkClips.size()));
}

void TextAnimSound::OnCharacterVisible() {
    const bool tooSoon = Engine::Time::Now() - _latestTimePlayed <= _minSoundDelay;
    // The check for an empty list also keeps DrawOtherClip from taking a remainder by zero.
    if (tooSoon || _audioSource->IsPlaying() || _talkClips.empty()) return;

    _clipIndex = DrawOtherClip();
    _audioSource->SetClip(_talkClips[static_cast<std::size_t>(_clipIndex)]);
    _audioSource->SetPitch(Random::Range(_audioBasePitch - _audioPitchRange, _audioBasePitch + _audioPitchRange));
    _audioSource->Play();
    _latestTimePlayed = Engine::Time::Now();
}

int TextAnimSound::DrawOtherClip() const {
    const int count = static_cast<int>(_talkClips.size());
    // An offset of at least 1 and below the count skips the current clip: with 4 clips and index
    // 2, the result is 3, 0 or 1. A single clip gives index 0 each time.
    return (_clipIndex + Random::Range(1, count)) % count;
}

}  // namespace Notifications
