#include "engine/Core/Signal.h"

namespace Engine {

template class Signal<>;

}  // namespace Engine
