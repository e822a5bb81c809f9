/*
 * Writes the score with comma-grouped digits next to the maximum, and shakes the text on each
 * change.
 */
#include "game/UI/Hud/ScoreText.h"

#include <cstddef>
#include <string>

#include "engine/Core/Format.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/UIText.h"

namespace UI {

namespace {

constexpr int ShakeVibrato = 10;

std::string WithThousandsSeparators(int number) {
    constexpr std::size_t Group = 3;
    std::string text = std::to_string(number);
    const std::size_t sign = number < 0 ? 1 : 0;
    // Works from the right so that insertions don't shift the positions still to come: 1234567
    // becomes 1234,567 and then 1,234,567. Counting the sign keeps -123 from becoming -,123.
    for (std::size_t end = text.size(); end > sign + Group; end -= Group) text.insert(end - Group, 1, ',');
    return text;
}

}  // namespace

void ScoreText::Describe(Engine::Fields& fields) {
    ScoreWidget::Describe(fields);
    fields.Required("scoreText", _scoreText);
    fields.Optional("scoreFormat", _scoreFormat);
    fields.Optional("tweenShakeStrength", _tweenShakeStrength);
}

void ScoreText::OnStart() {
    ScoreWidget::OnStart();
    // ResetScore leads to ScoreChanged, which needs this scale for its shake.
    _defaultScale = _scoreText->Owner().LocalScale();
    ResetScore();
}

void ScoreText::ScoreChanged(int score) {
    _scoreText->SetText(Engine::Format(_scoreFormat, WithThousandsSeparators(score), MaxScore()));
    Shake(_textShakeTweener, _scoreText->Owner(), _defaultScale, _tweenShakeStrength, ShakeVibrato);
}

}  // namespace UI
