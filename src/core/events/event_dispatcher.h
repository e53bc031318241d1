#pragma once

#include <any>
#include <array>

#include "core/events/event_id.h"
#include "engine/base/signal.h"

namespace qm {

// The argument of an event. It converts to the type that was posted, so a listener just declares that type;
// a posted object or Ref converts to a Ref.
class EventParam {
public:
    EventParam() = default;
    template <class T>
    EventParam(const T& posted) {
        if constexpr (kIsRef<T> || std::is_pointer_v<T>) {
            value = Ref<Object>(posted);
        } else {
            value = posted;
        }
    }

    // Raises when something else was posted.
    template <class T>
    T As() const {
        if constexpr (kIsRef<T>) {
            return dynamic_cast<decltype(T().get())>(std::any_cast<Ref<Object>>(value).get());
        } else {
            return std::any_cast<T>(value);
        }
    }
    template <class T>
    operator T() const {
        return As<T>();
    }

private:
    std::any value;
};

// The game's event bus. Listeners are called inside the post, in the order of registration, and lapse with
// their owner; one that should hear only while enabled removes itself when disabled.
//
//     RegisterListener(EventID::OnChangeWave, this, &Hud::ShowWave);    // void ShowWave(int wave)
//     RegisterListener(EventID::OnNewDay, this, [this] { Refresh(); });
//     PostEvent(EventID::OnChangeWave, 3);
class EventDispatcher {
public:
    static EventDispatcher& Instance();

    template <class Owner, class Function>
    void RegisterListener(EventID eventID, Owner owner, Function callback) {
        if (eventID != EventID::None) ListenersOf(eventID).Connect(owner, std::move(callback));
    }
    // Removes the last registration of a member function.
    template <class Method>
    void RemoveListener(EventID eventID, Ref<Object> owner, Method callback) {
        ListenersOf(eventID).Disconnect(owner, callback);
    }
    // Removes all that an owner has registered for the id.
    void RemoveListener(EventID eventID, Ref<Object> owner) { ListenersOf(eventID).Disconnect(owner); }
    void PostEvent(EventID eventID, const EventParam& param = {}) { ListenersOf(eventID).Emit(param); }
    void ClearAllListener();

private:
    using Listeners = Signal<const EventParam&>;
    static constexpr size_t kEventCount = static_cast<size_t>(EventID::NotifyEquipment) + 1;

    Listeners& ListenersOf(EventID eventID) { return listeners.at(static_cast<size_t>(eventID)); }

    std::array<Listeners, kEventCount> listeners;
};

// Short forms of the same.
template <class Owner, class Function>
void RegisterListener(EventID eventID, Owner owner, Function callback) {
    EventDispatcher::Instance().RegisterListener(eventID, owner, std::move(callback));
}
template <class... Method>
void RemoveListener(EventID eventID, Ref<Object> owner, Method... callback) {
    EventDispatcher::Instance().RemoveListener(eventID, owner, callback...);
}
void PostEvent(EventID eventID, const EventParam& param = {});

}  // namespace qm
