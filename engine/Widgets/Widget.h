#pragma once

#include "engine/Widgets/RectTransform.h"

namespace Engine {

/// A component that works on its object's rectangle.
class Widget : public Component {
public:
    RectTransform& Rectangle() const {
        if (!_rectangle) _rectangle = RectTransform::Of(Owner());
        return *_rectangle;
    }

private:
    mutable Ref<RectTransform> _rectangle;
};

}  // namespace Engine
