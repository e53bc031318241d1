#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/base/object.h"

namespace qm {

// A function bound to an owner, and skipped once that is gone. An empty callback does nothing.
// Write one as {this, [this] { ... }} or {this, &Shop::OnReply}; the function may leave out the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class F>
    Callback(Owner* owner, F function) : boundTo(owner) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            if constexpr (std::is_invocable_v<F, Owner*, Args...>) {
                body = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
            } else {
                body = [owner, function](Args...) { (owner->*function)(); };
            }
        } else if constexpr (std::is_invocable_v<F&, Args...>) {
            body = std::move(function);
        } else {
            body = [function = std::move(function)](Args...) mutable { function(); };
        }
    }
    template <class Owner, class F>
    Callback(Ref<Owner> owner, F function) : Callback(owner.get(), std::move(function)) {}

    void operator()(Args... args) const {
        if (*this) body(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(boundTo); }
    Ref<Object> owner() const { return boundTo; }

private:
    Ref<Object> boundTo;
    std::function<void(Args...)> body;
};

using Action = Callback<>;

}  // namespace qm
