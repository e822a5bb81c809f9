#include "game/People/MovableEntity.h"

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Random.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Motion/Tweens.h"
#include "engine/Physics/Collider2D.h"
#include "engine/Scene/Fields.h"
#include "game/Audio/FXSingleton.h"
#include "game/People/PersonGoDown.h"
#include "game/Seats/Seat.h"
#include "game/Utils/VariableSortingOrder.h"

namespace People {
namespace {

constexpr float SquashSeconds = 0.18F;
constexpr Engine::Shake Squash{.strength = 0.5F, .vibrato = 22, .randomness = 50, .harmonic = true};

constexpr float HopHeight = 0.4F;
constexpr float HopSeconds = 0.4F;
constexpr float ShrinkDelay = 0.15F;
constexpr float ShrinkSeconds = 0.3F;
constexpr float VanishSeconds = 0.9F;

/// A seat whose right axis has less x than this faces left.
constexpr float FacingLeft = -0.1F;

}  // namespace

void MovableEntity::Describe(Engine::Fields& fields) {
    fields.Optional("name", _name);
    fields.Optional("canBeMoved", _canBeMoved);
    fields.Required("personGoDown", _personGoDown);
    fields.Required("triggerPeopleDown", _triggerPeopleDown);
    fields.Required("personGoDownEvent", _personGoDownEvent);
    fields.Optional("collider2D", _collider2D);

    fields.Optional("audioSource", _audioSource);
    fields.Optional("grabClips", _grabClips);
    fields.Optional("hoverClips", _hoverClips);
    fields.Optional("placeClips", _placeClips);
    fields.Optional("vanishClip", _vanishClip);
    fields.Optional("audioPitchRange", _audioPitchRange);

    fields.Optional("particlesGoDownSmoke", _particlesGoDownSmoke);
    fields.Optional("particlesGoDownStars", _particlesGoDownStars);
    fields.Optional("variableSortingOrder", _variableSortingOrder);
    fields.Optional("variableSortingOrderItem", _variableSortingOrderItem);
    fields.Optional("affectedPersonIndicator", _affectedPersonIndicator);
    fields.Optional("affectedPersonIndicatorNegative", _affectedPersonIndicatorNegative);
}

void MovableEntity::OnCreate() {
    for (const auto& puff : {_particlesGoDownSmoke, _particlesGoDownStars}) {
        if (puff) puff->Owner().SetActive(false);
    }
    _triggerPeopleDown->Register(this, &MovableEntity::PersonDown);
    if (_audioSource) _audioBasePitch = _audioSource->Pitch();
    _basePersonScale = Owner().LocalScale();
    _flippedBasePersonScale = {-_basePersonScale.x, _basePersonScale.y};
}

void MovableEntity::Sit(Seat& seat) {
    _seat = seat;
    Owner().SetPosition(AdjustPosition(seat, seat.SeatPosition()));
}

void MovableEntity::LeaveSeat() {
    if (_seat) _seat->EmptySeat();
    _seat = nullptr;
}

void MovableEntity::MoveTo(Engine::Vector2 position) {
    Owner().SetPosition(position);
}

bool MovableEntity::IsDown() const {
    return _personGoDown->GoDown();
}

void MovableEntity::PersonDown() {
    if (!_seat || !IsDown()) return;
    _personGoDownEvent->Fire(this);
    if (_collider2D) _collider2D->SetEnabled(false);
    _willGoDown = true;
}

void MovableEntity::GoDown() {
    StartRoutine(Vanish());
    if (Seat* seat = OccupiedSeat()) seat->EmptySeat();

    Engine::Tweens::LocalJump(Owner(), Owner().LocalPosition(), HopHeight, HopSeconds);
    Engine::Tweens::Scale(Owner(), 0.0F, ShrinkSeconds).SetDelay(ShrinkDelay);
    for (const auto& puff : {_particlesGoDownSmoke, _particlesGoDownStars}) {
        if (!puff) continue;
        puff->Owner().SetActive(true);
        puff->Play();
    }
    PressSound(_vanishClip);
}

Engine::Routine MovableEntity::Vanish() {
    co_await Engine::Seconds{VanishSeconds};
    Owner().Destroy();
}

Seat* MovableEntity::OccupiedSeat() const {
    return _seat && _seat->GetEntity() == this ? _seat.Get() : nullptr;
}

void MovableEntity::PressAnimation(bool grabbed, bool swapped, bool playSound) {
    if (grabbed) {
        Grabbed();
        if (playSound) PressGrabSound();
        return;
    }

    SetAngle(0);
    if (_seat && !_seat->IsStandingPlace()) {
        Seated();
    } else {
        Standing();
    }

    if (!playSound) return;
    if (swapped) {
        StartRoutine(PlaySwapSound());
    } else {
        PressPlaceSound();
    }
}

void MovableEntity::PressTween() {
    _pressTween.Kill();
    SetMirrored(Flip());
    _pressTween = Engine::Tweens::ShakeScale(Owner(), SquashSeconds, Squash);
}

bool MovableEntity::Flip() const {
    return _seat && _seat->Owner().Right().x < FacingLeft;
}

void MovableEntity::SetMirrored(bool mirrored) {
    Owner().SetLocalScale(mirrored ? _flippedBasePersonScale : _basePersonScale);
}

void MovableEntity::SetAngle(float degrees) {
    Owner().SetRotation(degrees);
}

void MovableEntity::UpdateSortingLayer(Engine::SortingLayer sortingLayerId) {
    for (const auto& sorter : {_variableSortingOrder, _variableSortingOrderItem}) {
        if (sorter) sorter->UpdateSortingLayer(sortingLayerId);
    }
}

void MovableEntity::DisplayAffectedPersonIndicator(bool display, bool positive) {
    if (_affectedPersonIndicator) _affectedPersonIndicator->SetActive(display && positive);
    if (_affectedPersonIndicatorNegative) _affectedPersonIndicatorNegative->SetActive(display && !positive);
}

void MovableEntity::Hover() {
    const Engine::Ref<Audio::FXSingleton> player = Audio::FXSingleton::Get();
    if (!player || _hoverClips.empty()) return;
    player->PlayAudioClipSingleInstance(Engine::Random::Pick(_hoverClips), _audioBasePitch - _audioPitchRange,
                                        _audioBasePitch + _audioPitchRange, 1);
}

void MovableEntity::PressGrabSound() {
    if (!_grabClips.empty()) PressSound(Engine::Random::Pick(_grabClips));
}

void MovableEntity::PressPlaceSound() {
    if (!_placeClips.empty()) PressSound(Engine::Random::Pick(_placeClips));
}

Engine::Routine MovableEntity::PlaySwapSound() {
    PressGrabSound();
    if (!_grabClips.empty()) co_await Engine::Seconds{_grabClips.front()->Length()};
    PressPlaceSound();
}

void MovableEntity::PressSound(Engine::Ref<Engine::AudioClip> clip) {
    if (!_audioSource || !clip) return;
    _audioSource->SetClip(clip);
    _audioSource->SetPitch(Engine::Random::Range(_audioBasePitch - _audioPitchRange, _audioBasePitch + _audioPitchRange));
    _audioSource->Play();
}

}  // namespace People
