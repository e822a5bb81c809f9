/*
 * Keeps a list of voices, one for each clip or one-shot sounding, and follows their progress by
 * the clock whether or not there is an output. Sources add and remove voices at any point of the
 * frame; `Update` then drops the finished ones, sends each channel its current mix, and prepares
 * one expected clip.
 */
#include "engine/Audio/Voices.h"

#include "engine/Audio/LowPassFilter.h"
#include "engine/Core/Global.h"
#include "engine/Core/Time.h"
#include "engine/Scene/SceneObject.h"

namespace Engine {
namespace {

/// At a pitch of 0 a sound would never end.
constexpr float LowestPitch = 0.01F;

}  // namespace

void Voices::Update() {
    // The device runs a little behind the clock, so a sound that is over may still have to ring out.
    std::erase_if(_voices, [](const Voice& voice) {
        // Voices without a source must go before the loop below, since `MixOf` dereferences it.
        return !voice.source || (voice.IsOver() && (!voice.channel || voice.channel->HasEnded()));
    });
    for (Voice& voice : _voices) {
        const AudioOutput::Mix mix = MixOf(voice);
        if (voice.channel) voice.channel->Update(mix);
        // Counted in seconds of the clip: 0.02 seconds at pitch 2 move it on by 0.04. A paused
        // voice holds its place.
        if (!mix.isPaused) voice.position += Time::UnscaledDelta() * mix.pitch;
    }
    PrepareNextClip();
}

void Voices::PrepareNextClip() {
    AudioOutput* output = Globals::Current().Find<AudioOutput>();
    if (!output || _expected.empty()) return;
    // One clip a call, the latest expected first, which spreads the slow opening over many frames.
    output->Prepare(*_expected.back());
    _expected.pop_back();
}

void Voices::PlayClip(AudioSource& source) {
    // One-shots play on. The old clip ends even if the new one cannot start, and its channel is
    // gone before another is opened.
    std::erase_if(_voices, [&source](const Voice& voice) { return voice.source == &source && !voice.isOneShot; });
    Start(source, source.Clip(), 1, false);
}

void Voices::PlayOneShot(AudioSource& source, Ref<AudioClip> clip, float volume) {
    Start(source, clip, volume, true);
}

void Voices::Stop(const AudioSource& source) {
    std::erase_if(_voices, [&source](const Voice& voice) { return voice.source == &source; });
}

bool Voices::IsPlaying(const AudioSource& source) const {
    // Judged by the clock alone, so the answer is the same without a device, and can be false
    // while a channel still rings out.
    return std::ranges::any_of(_voices,
                               [&source](const Voice& voice) { return voice.source == &source && !voice.IsOver(); });
}

void Voices::Start(AudioSource& source, Ref<AudioClip> clip, float volume, bool isOneShot) {
    if (!clip || !source.IsEnabled() || !source.Owner().IsActiveInHierarchy()) return;
    const bool loop = source.Loop() && !isOneShot;
    AudioOutput* output = Globals::Current().Find<AudioOutput>();
    // The channel is opened now but gets its first mix, and so its first sound, at the next
    // `Update`.
    _voices.push_back({source, clip, volume, loop, isOneShot, 0, output ? output->Open(*clip, loop) : nullptr});
}

AudioOutput::Mix Voices::MixOf(const Voice& voice) const {
    const AudioSource& source = *voice.source;
    const auto* filter = source.Owner().GetComponent<LowPassFilter>();
    // The voice, its source and the group chain multiply: 1 * 0.5 * 0.1 = 0.05. The product is
    // held between 0 and 1.
    return {
        .gain = Clamp01(voice.volume * source.Volume() * (source.Group() ? source.Group()->Gain() : 1)),
        .pitch = std::max(source.Pitch(), LowestPitch),
        .trebleGain = filter ? filter->TrebleGain() : 1,
        .isPaused = _isPaused && !source.IgnoreListenerPause(),
    };
}

}  // namespace Engine
