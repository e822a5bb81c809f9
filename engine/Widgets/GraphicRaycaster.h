#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// While enabled, lets the pointer hit the canvas on the same object.
class GraphicRaycaster : public Component {};

}  // namespace Engine
