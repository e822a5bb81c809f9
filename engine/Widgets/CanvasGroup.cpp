/*
 * Reads the opacity that `CanvasTree` multiplies into the whole branch.
 */
#include "engine/Widgets/CanvasGroup.h"

#include "engine/Scene/Fields.h"

namespace Engine {

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", _alpha);
}

}  // namespace Engine
