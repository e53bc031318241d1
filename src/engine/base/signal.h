#pragma once

#include <array>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/base/callback.h"
#include "engine/base/operation.h"

namespace qm {

// The part of a Signal that does not depend on its arguments: the calls that content has wired to it.
class SignalBase {
public:
    void Read(const Source& source);
    void Relink(const Relinker& relinker);

protected:
    // Tells member functions apart; all zero for a lambda.
    using MethodKey = std::array<char, 2 * sizeof(void*)>;

    template <class F>
    static MethodKey KeyOf([[maybe_unused]] const F& function) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<F>)
            std::memcpy(key.data(), &function, sizeof function);
        return key;
    }
    void RunWired(const Argument& argument) const;

    std::vector<WiredCall> wired;
};

// An event with owner-bound listeners. It dispatches over a snapshot, in the order of connection, after the
// calls wired in content. A listener may be connected twice. Copies keep the wiring but not the listeners.
template <class... Args>
class Signal : public SignalBase {
public:
    Signal() = default;
    Signal(const Signal& other) : SignalBase(other) {}
    Signal(Signal&&) noexcept = default;
    Signal& operator=(const Signal& other) { return SignalBase::operator=(other), *this; }
    Signal& operator=(Signal&&) noexcept = default;

    // `owner` is a pointer or a Ref; `function` a lambda or a member function of the owner.
    template <class Owner, class F>
    void Connect(Owner owner, F function) {
        const MethodKey key = KeyOf(function);
        Add({Callback<Args...>(owner, std::move(function)), key});
    }
    void Connect(Callback<Args...> callback) { Add({std::move(callback), {}}); }

    // Removes the last connection of that member function.
    template <class Method>
    void Disconnect(Ref<Object> owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        if (!listeners) return;
        List& list = Edit();
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i].callback.owner() == owner && list[i].key == KeyOf(method)) {
                list.erase(list.begin() + i);
                return;
            }
        }
    }
    // Removes every connection of an owner.
    void Disconnect(Ref<Object> owner) {
        if (listeners) std::erase_if(Edit(), [&](const Listener& l) { return l.callback.owner() == owner; });
    }
    // Removes every listener; the calls wired in content stay.
    void Clear() {
        if (listeners) Edit().clear();
    }

    bool HasListeners() const { return !wired.empty() || (listeners && !listeners->empty()); }

    // An error in a listener ends the dispatch, along with the caller's operation.
    void Emit(Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners;
        if (!wired.empty()) RunWired(FirstOf(args...));
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) listener.callback(args...);
    }
    // An error ends only the listener that raised it.
    void EmitGuarded(std::string_view what, Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners;
        if (!wired.empty()) Guard(what, [&] { RunWired(FirstOf(args...)); });
        if (!snapshot) return;
        for (const Listener& listener : *snapshot) Guard(what, [&] { listener.callback(args...); });
    }

private:
    struct Listener {
        Callback<Args...> callback;
        MethodKey key;
    };
    using List = std::vector<Listener>;

    static Argument FirstOf() { return {}; }
    static Argument FirstOf(const auto& first, const auto&...) { return Argument::Of(first); }

    // The list is copied only while a dispatch is walking it.
    List& Edit() {
        if (!listeners) listeners = std::make_shared<List>();
        if (listeners.use_count() > 1) listeners = std::make_shared<List>(*listeners);
        return *listeners;
    }
    void Add(Listener listener) {
        if (!listener.callback) return;
        List& list = Edit();
        std::erase_if(list, [](const Listener& l) { return !l.callback; });
        list.push_back(std::move(listener));
    }

    std::shared_ptr<List> listeners;
};

}  // namespace qm
