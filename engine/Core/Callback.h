/*
 * Type erasure over a pooled body: the constructor wraps a fitting callable in a `BodyOf`, and
 * copying and calling go through the virtual `Body`.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Core/Pool.h"

namespace Engine {

/// Like `std::function<void(Args...)>`, but whatever it captures lives in the pool instead of on the heap.
template <class... Args>
class Callback {
public:
    Callback() = default;
    template <class Function>
        requires(!std::is_same_v<Function, Callback> && std::is_invocable_v<Function&, Args...>)
    Callback(Function function) : _body(new BodyOf<Function>(std::move(function))) {}
    // The held function is copied as well, so captures held by value are separate from then on.
    Callback(const Callback& other) : _body(other._body ? other._body->Clone() : nullptr) {}
    Callback(Callback&&) noexcept = default;
    Callback& operator=(Callback&&) noexcept = default;

    explicit operator bool() const { return _body != nullptr; }
    // Needs a held function; where there may be none, test the callback first.
    void operator()(Args... args) const { _body->Call(args...); }

private:
    struct Body : Pooled {
        // Virtual, so that deleting through `Body*` gives the pool the full size of the `BodyOf`.
        virtual ~Body() = default;
        virtual Body* Clone() const = 0;
        virtual void Call(Args... args) = 0;
    };

    template <class Function>
    struct BodyOf final : Body {
        explicit BodyOf(Function held) : function(std::move(held)) {}
        Body* Clone() const override { return new BodyOf(function); }
        void Call(Args... args) override { function(args...); }

        Function function;
    };

    std::unique_ptr<Body> _body;
};

}  // namespace Engine
