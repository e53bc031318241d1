/*
 * Sends one button press to listeners through two shared signals and a shared action, and keeps a
 * list of targets sorted by distance. MyText subscribes and builds its records in OnStart, then
 * measures, sorts and logs them at each update. Its OnDisable must undo the subscriptions, because
 * the signals belong to no object and outlast it.
 */
#include "tools/editor/debug/test_events.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scenes.h"

namespace qm {

QM_REGISTER(OLVButtonClick);
QM_REGISTER(MyText);

OLVButtonClick::MrRuskButtonClick& OLVButtonClick::OnMrRuskClick() {
    // Created at the first call and shared by all buttons, so a listener can connect before any
    // button exists.
    static MrRuskButtonClick event;
    return event;
}

OLVButtonClick::MrRuskHandler& OLVButtonClick::OnMrRuskHandler() {
    static MrRuskHandler event;
    return event;
}

void OLVButtonClick::Describe(Fields& fields) {
    fields.Operation("MyClick", &OLVButtonClick::MyClick);
}

void OLVButtonClick::MyClick() {
    OnMrRuskClick().Emit();
    OnMrRuskHandler().Emit(this, "test Event");
    if (acHandler) acHandler();
    Scenes::Load(0);
}

void MyText::Describe(Fields& fields) {
    fields.Add("gEnemy", gEnemy);
}

void MyText::OnStart() {
    OLVButtonClick::OnMrRuskClick().Connect(this, [this] { text += "------------"; });
    OLVButtonClick::OnMrRuskHandler().Connect(this, [this](Ref<Object>, std::string said) { text += said; });
    // The action holds a single function, so a later assignment replaces this one, whereas each
    // signal accepts many listeners.
    OLVButtonClick::acHandler = [this] { text += "_+_+_+_+_+_+_+_+_"; };
    lstT = gEnemy;
    lstM.clear();
    for (const Ref<Node>& target : lstT) {
        if (target) lstM.push_back({target, Distance(node->Position(), target->Position())});
    }
    std::ranges::sort(lstM, {}, &MySort::distance);
}

void MyText::Measure() {
    for (MySort& record : lstM) {
        // Targets are matched by name, not by reference. A record whose name is no longer in lstT
        // keeps its last distance and still takes part in the sort.
        const bool listed = std::ranges::any_of(lstT, [&](const Ref<Node>& target) {
            return target && record.g && target->name == record.g->name;
        });
        if (listed) record.distance = Distance(node->Position(), record.g->Position());
    }
    std::ranges::sort(lstM, {}, &MySort::distance);
}

void MyText::OnUpdate() {
    Measure();
    if (!lstM.empty()) Log::Info("{}", NearestLine());
}

// The action would append to a logger that is gone; it goes with the events.
void MyText::OnDisable() {
    OLVButtonClick::OnMrRuskClick().Disconnect(this);
    OLVButtonClick::OnMrRuskHandler().Disconnect(this);
    OLVButtonClick::acHandler = nullptr;
}

std::string MyText::NearestLine() const {
    std::string line;
    // Relies on lstM being sorted already. Six records give the first four with three separators;
    // an empty list gives an empty string.
    for (int i = 0; i < std::min(kNearest, Count(lstM)); ++i) {
        if (i > 0) line += " vs ";
        line += Format("{0}: {1}", lstM[i].g->name, lstM[i].distance);
    }
    return line;
}

}  // namespace qm
