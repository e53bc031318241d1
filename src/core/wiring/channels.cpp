/*
 * Registers the channels, listeners and variables that content can use, and defines the few
 * members that are not templates. A variable reports changes only through its OnChange channel, so
 * a component variable without one stays silent until GenerateEvent has run.
 */
#include "core/wiring/channels.h"

namespace qm {

QM_REGISTER(EventSO);
QM_REGISTER(EventBoolSO);
QM_REGISTER(EventIntSO);
QM_REGISTER(EventFloatSO);
QM_REGISTER(EventStringSO);
QM_REGISTER(EventBigIntegerSO);
QM_REGISTER(EventObjectSO);
QM_REGISTER(EventTransformsSO);
QM_REGISTER(EventListChangedEventArgsSO);
QM_REGISTER(EventNotifyCollectionChangedEventArgsSO);
QM_REGISTER(EventIntComp);

QM_REGISTER(EventInstance);
QM_REGISTER(EventBoolInstance);
QM_REGISTER(EventIntInstance);
QM_REGISTER(EventFloatInstance);
QM_REGISTER(EventStringInstance);
QM_REGISTER(EventBigIntegerInstance);

QM_REGISTER(VariableBool);
QM_REGISTER(VariableInt);
QM_REGISTER(VariableFloat);
QM_REGISTER(VariableString);
QM_REGISTER(VariableBigInteger);
QM_REGISTER(VariableIntComp);

void EventSO::Describe(Fields& fields) {
    fields.Add("Listeners", Listeners);
    fields.Operation("Invoke", &EventSO::Invoke);
}

void VariableIntComp::Describe(Fields& fields) {
    Variable::Describe(fields);
    fields.Operation("GenerateEvent", &VariableIntComp::GenerateEvent);
}

void VariableIntComp::GenerateEvent() {
    // An existing channel is kept, since replacing it would cut off the listeners already
    // connected to it. A new one sits on the same node.
    if (!OnChange) OnChange = node->Add<EventIntComp>();
}

}  // namespace qm
