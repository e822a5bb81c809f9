#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// Makes its canvas cover the camera's view, in units that are pixels at the reference resolution.
class CanvasScaler : public Component {
public:
    void Describe(Fields& fields) override;

    /// 0 keeps the reference width, 1 the reference height.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    /// The pixels that one canvas unit takes in a view of this size.
    float ScaleFor(Vector2 viewPixels) const;

private:
    Vector2 _referenceResolution{1920, 1080};
    float _match = 1;
};

}  // namespace Engine
