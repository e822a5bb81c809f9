#pragma once

#include "engine/Widgets/WipeImage.h"

namespace UI::Animations {

/// Passes a size that an animation keys on to the material of a circular wipe.
class WipeController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    /// Late, so that the wipe shows what the animation keyed in this very frame.
    void OnLateUpdate() override { SetCircleSize(_circleSize); }
    void OnDisable() override { SetCircleSize(0); }

private:
    static constexpr std::string_view _circleSizeId = Engine::WipeImage::CircleSize;

    void SetCircleSize(float size) const;

    Engine::Ref<Engine::WipeImage> _wipeImage;
    float _circleSize = 0;
};

}  // namespace UI::Animations
