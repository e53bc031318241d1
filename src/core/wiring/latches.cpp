/*
 * Registers the latches and defines the one on a node, which raises its own event instead of a
 * channel.
 */
#include "core/wiring/latches.h"

namespace qm {

QM_REGISTER(EventLatchSO);
QM_REGISTER(EventStringLatchSO);
QM_REGISTER(TriggerLatch);

void TriggerLatch::Describe(Fields& fields) {
    Latch::Describe(fields);
    fields.Add("OnConditionMet", OnConditionMet);
    fields.Operation("Signal", &TriggerLatch::Signal);
}

void TriggerLatch::Signal() {
    // Later signals take the count below zero and raise nothing until a Reset.
    if (CountDown()) OnConditionMet.Emit();
}

}  // namespace qm
