/*
 * Keeps one dispatcher in the run's state, to which the free PostEvent forwards; clearing empties
 * each event's listeners but keeps the lists.
 */
#include "core/events/event_dispatcher.h"

#include "engine/base/run_state.h"

namespace qm {

EventDispatcher& EventDispatcher::Instance() {
    return RunState<EventDispatcher>();
}

void EventDispatcher::ClearAllListener() {
    for (Listeners& ofOneEvent : listeners) ofOneEvent.Clear();
}

void PostEvent(EventID eventID, const EventParam& param) {
    EventDispatcher::Instance().PostEvent(eventID, param);
}

}  // namespace qm
