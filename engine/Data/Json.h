#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// Text that is not JSON, or JSON of another shape than was asked for.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One JSON value. The members of an object are written in the order in which they were added.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;
    using Value = std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Array, Object>;

    Json() = default;
    explicit Json(Value value) : _value(std::move(value)) {}

    /// Accepts any bytes: what is not valid UTF-8 JSON of a reasonable depth throws `JsonError`.
    static Json Parse(std::string_view text);

    /// Compact UTF-8 text.
    std::string Text() const;

    const Value& Get() const { return _value; }

    template <class T>
    bool Is() const {
        return std::holds_alternative<T>(_value);
    }

    template <class T>
    const T& As() const {
        if (!Is<T>()) ThrowNotA(Value(std::in_place_type<T>));
        return std::get<T>(_value);
    }

    /// The member of this object with that name, or null.
    const Json* Find(std::string_view name) const;

private:
    [[noreturn]] void ThrowNotA(const Value& wanted) const;

    Value _value;
};

}  // namespace Engine
