// Components that split the values of channels among several wired reactions.

#include "core/wiring/channels.h"
#include "core/wiring/event_tables.h"

namespace qm {
namespace {

// Takes values from its channels or from wired calls and raises the events of its table that
// match. T is the value's type, Table pairs keys with events, and ChannelBase tells whether the
// channels are assets or components.
template <class T, class Table, class ChannelBase = Asset>
class BranchEvent : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("Sources", Sources);
        fields.Add("Events", Events);
        // Collection changes are not offered as operations unless they count as plain fields; they
        // still arrive through the channels.
        if constexpr (PlainField<T>) {
            fields.Operation("Branch", &BranchEvent::Branch);
            // Goes through no channel, so that only this component reacts.
            fields.Operation("InvokeOnlyThisScene", [this](Ref<Variable<T, ChannelBase>> variable) {
                // The copy keeps the value steady for every matching event, even if one of them
                // sets the variable again.
                Branch(T(variable->Value()));
            });
        }
    }
    void OnCreate() override {
        // Connects at creation, so being disabled does not by itself stop the reactions. Empty
        // entries in the list are skipped.
        for (const auto& source : Sources) {
            if (source) source->Listeners.Connect(this, &BranchEvent::Branch);
        }
    }

private:
    // The type of the table picks the overload: a bool raises one side, while a keyed table raises
    // every match, so 5 fires both 1 to 5 and 3 to 8 if the ranges include their ends.
    void Branch(const T& value) { RaiseMatching(Events, value); }

    std::vector<Ref<Channel<T, ChannelBase>>> Sources;
    Table Events;
};

using BranchEventBool = BranchEvent<bool, BoolEvents>;
using BranchEventString = BranchEvent<std::string, KeyedEvents<std::string>>;
using BranchEventInt = BranchEvent<int, KeyedEvents<IntRange, int>>;
using BranchEventIntComp = BranchEvent<int, KeyedEvents<IntRange, int>, Component>;
using BranchEventFloat = BranchEvent<float, KeyedEvents<FloatRange, float>>;
using BranchEventCollectionChanged =
    BranchEvent<CollectionChangeArgs, KeyedEvents<CollectionChangeAction, CollectionChangeArgs>>;

QM_REGISTER(BranchEventBool);
QM_REGISTER(BranchEventString);
QM_REGISTER(BranchEventInt);
QM_REGISTER(BranchEventIntComp);
QM_REGISTER(BranchEventFloat);
QM_REGISTER(BranchEventCollectionChanged);

}  // namespace
}  // namespace qm
