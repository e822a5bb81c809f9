#include "engine/Widgets/Listeners.h"

namespace Engine {

void Notify(const SceneObject* object, void (PointerListener::*hook)()) {
    // By index: a listener may add components to its own object.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component& component = *object->Components()[i];
        auto* listener = dynamic_cast<PointerListener*>(&component);
        if (listener && component.IsActiveAndEnabled()) (listener->*hook)();
    }
}

}  // namespace Engine
