/*
 * Works out how many pixels a canvas unit takes, and has the layout rebuilt when the match
 * changes.
 */
#include "engine/Widgets/CanvasScaler.h"

#include "engine/Scene/Fields.h"
#include "engine/Widgets/RectTransform.h"

namespace Engine {

void CanvasScaler::Describe(Fields& fields) {
    fields.Optional("referenceResolution", _referenceResolution);
    fields.Optional("match", _match);
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    _match = match;
    RectTransform::Of(Owner()).RebuildLayout();
}

// A weighted geometric mean: at the default resolution a 3840x1080 view has ratios 2 and 1, so a
// match of 0.5 gives about 1.41.
float CanvasScaler::ScaleFor(Vector2 viewPixels) const {
    const Vector2 ratio = viewPixels / _referenceResolution;
    return std::pow(ratio.x, 1 - _match) * std::pow(ratio.y, _match);
}

}  // namespace Engine
