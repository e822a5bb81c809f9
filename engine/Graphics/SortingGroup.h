#pragma once

#include "engine/Graphics/SortedComponent.h"

namespace Engine {

/// Makes everything on and under its object sort as one; inside it, things sort only against each other.
class SortingGroup final : public SortedComponent {};

}  // namespace Engine
