#pragma once

#include "engine/Widgets/Widget.h"

namespace Engine {

/// Hides whatever its descendants have outside its rectangle, from the eye and from the pointer.
class Mask : public Widget {};

}  // namespace Engine
