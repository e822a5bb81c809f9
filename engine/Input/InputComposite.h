#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/Core/Math.h"

namespace Engine {

/// Makes one value out of several controls.
class InputComposite {
public:
    virtual ~InputComposite() = default;

    /// The names under which a binding lists its controls.
    virtual std::vector<std::string_view> Parts() const = 0;
    /// `parts` holds the controls' values in the order of `Parts`. The result's length is the binding's actuation.
    virtual Vector2 ReadValue(std::span<const Vector2> parts) const = 0;
};

/// Four buttons that act as a stick.
class DirectionsComposite final : public InputComposite {
public:
    std::vector<std::string_view> Parts() const override { return {"up", "down", "left", "right"}; }

    Vector2 ReadValue(std::span<const Vector2> parts) const override {
        return Vector2{parts[Right].x - parts[Left].x, parts[Up].x - parts[Down].x}.Normalized();
    }

private:
    enum Part { Up, Down, Left, Right };
};

}  // namespace Engine
