/*
 * Reads the settings common to graphics; `Image` calls this before reading its own.
 */
#include "engine/Widgets/Graphic.h"

#include "engine/Scene/Fields.h"

namespace Engine {

void Graphic::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("raycastTarget", _raycastTarget);
}

}  // namespace Engine
