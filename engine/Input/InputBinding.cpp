/*
 * Reads a binding from its node and computes its value from the controls' current ones. A scalar
 * node names one control, whose value passes through unchanged; any other names a composite, and
 * `_controls` then follows the order of its `Parts`, by which `ReadValue` finds them.
 */
#include "engine/Input/InputBinding.h"

#include <algorithm>

#include "engine/Core/Global.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputRegistry.h"

namespace Engine {
namespace {

Control ReadControl(const Node& path) {
    const std::optional<Control> control = FindControl(path.Text());
    if (!control) path.Fail("unknown control '" + path.Text() + "'");
    return *control;
}

}  // namespace

void InputBinding::Read(const Node& node, Reader& /*reader*/) {
    if (node.IsScalar()) {
        _controls = {ReadControl(node)};
        return;
    }
    _composite = Global<InputRegistry>().CreateComposite(node.Get("composite"));
    for (const std::string_view part : _composite->Parts()) _controls.push_back(ReadControl(node.Get(part)));
    // The extra entry is `composite` itself: four directions make five entries, and a sixth fails.
    if (node.Entries().size() != _controls.size() + 1) node.Fail("the composite has no such part");
    _partValues.resize(_controls.size());
}

bool InputBinding::Uses(Control control) const {
    return std::ranges::find(_controls, control) != _controls.end();
}

Vector2 InputBinding::Value() const {
    if (!_composite) return Input::Read(FirstControl());
    // `Read` has already given `_partValues` one element per control, so the transform has room to
    // write.
    std::ranges::transform(_controls, _partValues.begin(), Input::Read);
    return _composite->ReadValue(_partValues);
}

}  // namespace Engine
