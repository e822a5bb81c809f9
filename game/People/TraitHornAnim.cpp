/*
 * Runs two endless sequences side by side, one jolting the horn and one growing and shrinking its
 * blast, which stay in step because both last equally long.
 */
#include "game/People/TraitHornAnim.h"

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"

namespace People {
namespace {

constexpr float RestTime = 2.5F;
constexpr Engine::Vector2 Punch{0.2F, 0.2F};
constexpr float PunchTime = 0.4F;
constexpr int PunchVibrato = 10;
constexpr float BlastHoldTime = 0.3F;
constexpr float ShrinkShare = 0.4F;

}  // namespace

void TraitHornAnim::Describe(Engine::Fields& fields) {
    fields.Required("transformFX", _transformFX);
    fields.Required("transform", _transform);
    fields.Optional("scaleDuration", _scaleDuration);
}

// Both loops belong to this component and end with it.
void TraitHornAnim::OnStart() {
    namespace Tweens = Engine::Tweens;
    const float shrinkTime = _scaleDuration * ShrinkShare;
    // By default 0.3 + 0.3 + 0.12 = 0.72 seconds, so either loop takes 3.22 with the rest. It must
    // not fall below PunchTime, or the interval after the punch turns negative; that needs a scale
    // duration of about 0.072 or more.
    const float blastTime = _scaleDuration + BlastHoldTime + shrinkTime;

    // Hides the blast during the first rest, before any tween has touched it.
    _transformFX->SetLocalScale({});
    Tweens::NewSequence(*this)
        .AppendInterval(RestTime)
        .Append(Tweens::PunchScale(*_transform, Punch, PunchTime, PunchVibrato).SetEase(Engine::Ease::InOutSine))
        .AppendInterval(blastTime - PunchTime)
        .LoopForever();
    Tweens::NewSequence(*this)
        .AppendInterval(RestTime)
        .Append(Tweens::Scale(*_transformFX, 1, _scaleDuration).SetEase(Engine::Ease::OutBounce))
        .AppendInterval(BlastHoldTime)
        .Append(Tweens::Scale(*_transformFX, 0, shrinkTime).SetEase(Engine::Ease::InOutSine))
        .LoopForever();
}

}  // namespace People
