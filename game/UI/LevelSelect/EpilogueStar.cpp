/*
 * Shows a star as lit or unlit, at once through SetPerfect or as an animation through Perfect. The
 * two reach their opacity differently: SetPerfect writes the colour's alpha, while Perfect leaves
 * the colour alone and raises the image's render alpha.
 */
#include "game/UI/LevelSelect/EpilogueStar.h"

#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/Image.h"

namespace UI::LevelSelect {
namespace {

/// The multiplier must overcome the unlit colour's own faint alpha.
constexpr float LitAlphaMultiplier = 255;

}  // namespace

void EpilogueStar::Describe(Engine::Fields& fields) {
    fields.Required("alphaImage", _alphaImage);
    fields.Optional("perfectScale", _perfectScale);
    fields.Optional("notPerfectScale", _notPerfectScale);
    fields.Optional("perfectAlpha", _perfectAlpha);
    fields.Optional("notPerfectAlpha", _notPerfectAlpha);
    fields.Optional("duration", _duration);
}

void EpilogueStar::SetPerfect(bool perfect) {
    _alphaImage->SetColor(_alphaImage->GetColor().WithAlpha(perfect ? _perfectAlpha : _notPerfectAlpha));
    const float scale = perfect ? _perfectScale : _notPerfectScale;
    Owner().SetLocalScale({scale, scale});
}

void EpilogueStar::Perfect() {
    using Engine::Image;
    Engine::Tweens::Scale(Owner(), _perfectScale, _duration).SetEase(Engine::Ease::OutBounce);
    // With the defaults the target is 1 * 255. Over an unlit colour alpha of 0.2 the product
    // reaches 1 when the render alpha is 5, so the star looks fully lit early in the tween.
    Engine::Tweens::To(*_alphaImage, &Image::RenderAlpha, &Image::SetRenderAlpha, _perfectAlpha * LitAlphaMultiplier,
                       _duration)
        .SetEase(Engine::Ease::Linear);
}

}  // namespace UI::LevelSelect
