/*
 * Delivers a value to the listeners subscribed to its type, by calling their OnEvent inside
 * TriggerEvent. A class inherits EventListener for a type, then starts and stops listening through
 * it, which passes the listener to EventManager. Each type has its own list in the run's state,
 * called in the order of subscription.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/object.h"
#include "engine/base/run_state.h"

namespace qm {

// Implemented by an Object that wants every event of type T.
template <class T>
class EventListener {
public:
    virtual void OnEvent(const T& eventType) = 0;

    void EventStartListening();
    void EventStopListening();

protected:
    // Protected and not virtual, so a listener cannot be deleted through this interface.
    ~EventListener() = default;
};

// An event bus on which the type of the value names the event. A listener is subscribed at most once.
class EventManager {
public:
    template <class T>
    static void AddListener(EventListener<T>* listener) {
        if (!SubscriptionExists(listener)) Subscribers<T>().push_back(listener);
    }

    // Raises unless the listener is subscribed.
    template <class T>
    static void RemoveListener(EventListener<T>* listener) {
        if (Subscribers<T>().empty()) {
            Fail("Removing listener \"{0}\", but the event type \"{1}\" isn't registered.",
                 TypeName(typeid(*listener)), TypeName(typeid(T)));
        }
        if (std::erase(Subscribers<T>(), Ref(listener)) == 0) {
            Fail("Removing listener, but the supplied receiver isn't subscribed to event type \"{0}\".",
                 TypeName(typeid(T)));
        }
    }

    template <class T>
    static void TriggerEvent(const T& newEvent) {
        // A listener that died without unsubscribing leaves an empty Ref behind, which is dropped
        // here before the next delivery.
        std::erase_if(Subscribers<T>(), [](const auto& listener) { return !listener; });
        // The walk uses a copy because OnEvent may subscribe or unsubscribe, which would
        // invalidate iterators into the list itself. A listener added meanwhile first hears the
        // next event, and one removed meanwhile still hears this one. The test inside skips those
        // destroyed by an earlier listener.
        for (const auto snapshot = Subscribers<T>(); const auto& listener : snapshot) {
            if (listener) listener->OnEvent(newEvent);
        }
    }

    template <class T>
    static bool SubscriptionExists(EventListener<T>* receiver) {
        return std::count(Subscribers<T>().begin(), Subscribers<T>().end(), Ref(receiver)) > 0;
    }

private:
    template <class T>
    static std::vector<Ref<EventListener<T>>>& Subscribers() {
        return RunState<std::vector<Ref<EventListener<T>>>>();
    }
};

template <class T>
void EventListener<T>::EventStartListening() {
    EventManager::AddListener(this);
}

template <class T>
void EventListener<T>::EventStopListening() {
    EventManager::RemoveListener(this);
}

}  // namespace qm
