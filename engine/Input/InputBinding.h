#pragma once

#include <memory>
#include <vector>

#include "engine/Input/Control.h"
#include "engine/Input/InputComposite.h"

namespace Engine {

class Node;
class Reader;

/// One way to work an action: a control, written "Gamepad/start", or several of one device, written
/// `{composite: Name, part: control, ...}`.
class InputBinding {
public:
    void Read(const Node& node, Reader& reader);

    Control FirstControl() const { return _controls.front(); }
    bool Uses(Control control) const;
    Vector2 Value() const;

private:
    std::vector<Control> _controls;
    std::unique_ptr<InputComposite> _composite;
    mutable std::vector<Vector2> _partValues;  ///< Scratch, so that reading allocates nothing.
};

}  // namespace Engine
