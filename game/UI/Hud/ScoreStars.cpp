/*
 * Spreads the score's share of the maximum over a row of stars, tweening each image and triggering
 * the animators of those that count as earned.
 */
#include "game/UI/Hud/ScoreStars.h"

#include <cstddef>

#include "engine/Motion/Animator.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Image.h"

namespace UI {

void ScoreStars::Describe(Engine::Fields& fields) {
    ScoreWidget::Describe(fields);
    fields.Required("starsImageFill", _starsImageFill);
    fields.Required("starsAnimator", _starsAnimator);
    fields.Optional("fiveStartTolerance", _fiveStartTolerance);
    fields.Optional("fillTweenDuration", _fillTweenDuration);
}

void ScoreStars::ScoreChanged(int score) {
    using Engine::Image;
    // Half the maximum with five stars earns 2.5, so the third star, at index 2, aims at a fill of
    // 0.5.
    const float starsEarned = Share(score) * static_cast<float>(_starsImageFill.size());
    for (std::size_t star = 0; star < _starsImageFill.size(); ++star) {
        const auto before = static_cast<float>(star);
        Engine::Tweens::To(*_starsImageFill[star], &Image::FillAmount, &Image::SetFillAmount, starsEarned - before,
                           _fillTweenDuration)
            .SetEase(Engine::Ease::OutCubic);
        // With a tolerance of 0.1 the first star needs 0.9 and the fifth 4.5, so later stars
        // forgive more; each score change triggers the earned stars again.
        if (starsEarned >= (1 - _fiveStartTolerance) * (before + 1)) _starsAnimator.at(star)->SetTrigger("Completed");
    }
}

}  // namespace UI
