/*
 * Grows two rings from nothing to their end sizes and starts the particles with them. Each ring
 * has its own tween handle, so a replay can stop a growth that is still running.
 */
#include "game/MovePerson/TouchSelectedAppearAnimation.h"

#include "engine/Motion/ParticleSystem.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"

namespace MovePerson {

using namespace Engine;

namespace {

// The handle is taken by reference, so the new tween is the one that the next call stops.
void Grow(Tween& tween, SceneObject& ring, Vector2 scale, float duration) {
    // Without this, an earlier tween could go on writing the same scale as the new one.
    tween.Kill();
    ring.SetLocalScale({});
    tween = Tweens::Scale(ring, scale, duration).SetEase(Ease::OutCubic);
}

}  // namespace

void TouchSelectedAppearAnimation::Describe(Fields& fields) {
    fields.Required("particles", _particles);
    fields.Required("transformInside", _transformInside);
    fields.Required("transformOutside", _transformOutside);
    fields.Optional("durationInside", _durationInside);
    fields.Optional("durationOutside", _durationOutside);
    fields.Optional("scaleEndValueInside", _scaleEndValueInside);
    fields.Optional("scaleEndValueOutside", _scaleEndValueOutside);
}

void TouchSelectedAppearAnimation::PlayAnimation() {
    Owner().SetActive(true);
    Grow(_scaleTweenInside, *_transformInside, _scaleEndValueInside, _durationInside);
    Grow(_scaleTweenOutside, *_transformOutside, _scaleEndValueOutside, _durationOutside);
    _particles->Play();
}

}  // namespace MovePerson
