#pragma once

#include "engine/Graphics/DrawList.h"
#include "engine/Widgets/Graphic.h"

namespace Engine {

/// A sprite over the rectangle, sliced if it has borders; without a sprite, a plain colour. In a rectangle that was
/// given no size the sprite stands as it was drawn, with its pivot in the middle.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite);
    /// How much of it shows, from 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Draw(DrawList& list, Color color) const override;
    float PreferredSize(Axis axis) const override;

private:
    bool StandsAsDrawn() const;
    Rect Area() const;

    Ref<Sprite> _sprite;
    FillMethod _fillMethod = FillMethod::Horizontal;
    float _fillAmount = 1;
    bool _preserveAspect = false;
    bool _tiled = false;
};

}  // namespace Engine
