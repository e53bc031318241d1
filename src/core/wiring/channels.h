#pragma once

#include "core/util/observable_dictionary.h"
#include "core/wiring/big_integer.h"
#include "engine/assets/asset.h"
#include "engine/scene/component.h"

// Channels let content connect things that know nothing of each other. One side invokes a channel; a listener
// component on the other side passes that on to calls wired in its own scene.
namespace qm {

template <class T, class Base>
class Variable;

// A data asset that raises an event without a value.
class EventSO : public Asset {
public:
    void Describe(Fields& fields) override;
    void Invoke() { Listeners.Emit(); }

    Signal<> Listeners;
};

// Raises an event that carries a T. As a data asset it reaches across scenes; as a component, one node tree.
template <class T, class Base = Asset>
class Channel : public Base {
public:
    void Describe(Fields& fields) override {
        fields.Add("Listeners", Listeners);
        if constexpr (PlainField<T> || kIsRef<T> || std::is_same_v<T, BigInteger>) {
            fields.Operation("Invoke", &Channel::Invoke);
        }
        if constexpr (PlainField<T>) {
            fields.Operation("InvokeWith",
                             [this](Ref<Variable<T, Base>> variable) { Invoke(variable->Value()); });
        }
    }
    void Invoke(const T& value) { Listeners.Emit(value); }

    Signal<const T&> Listeners;
};

using EventBoolSO = Channel<bool>;
using EventIntSO = Channel<int>;
using EventFloatSO = Channel<float>;
using EventStringSO = Channel<std::string>;
using EventBigIntegerSO = Channel<BigInteger>;
using EventObjectSO = Channel<Ref<Object>>;
using EventTransformsSO = Channel<std::vector<Ref<Node>>>;
using EventListChangedEventArgsSO = Channel<ListChangeArgs>;
using EventNotifyCollectionChangedEventArgsSO = Channel<CollectionChangeArgs>;
using EventIntComp = Channel<int, Component>;

// Raises its own Event whenever one of its Sources is invoked, from creation to destruction, enabled or not.
template <class SourceChannel>
class ChannelListener : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("Sources", Sources);
        fields.Add("Event", Event);
    }
    void OnCreate() override {
        for (const Ref<SourceChannel>& source : Sources) {
            if (source)
                source->Listeners.Connect(this, [this](const auto&... value) { Event.Emit(value...); });
        }
    }

    std::vector<Ref<SourceChannel>> Sources;
    decltype(SourceChannel::Listeners) Event;
};

using EventInstance = ChannelListener<EventSO>;
using EventBoolInstance = ChannelListener<EventBoolSO>;
using EventIntInstance = ChannelListener<EventIntSO>;
using EventFloatInstance = ChannelListener<EventFloatSO>;
using EventStringInstance = ChannelListener<EventStringSO>;
using EventBigIntegerInstance = ChannelListener<EventBigIntegerSO>;

// Holds one value, and invokes its OnChange channel, if it has one, when that changes.
template <class T, class Base = Asset>
class Variable : public Base {
public:
    void Describe(Fields& fields) override {
        fields.Add("Value", value);
        fields.Add("OnChange", OnChange);
        fields.Operation("Set", &Variable::Set);
        fields.Operation("SetWithoutEvent", &Variable::SetWithoutEvent);
        fields.Operation("SetForceEvent", &Variable::SetForceEvent);
        fields.Operation("SetFrom", [this](Ref<Variable> other) { Set(other->Value()); });
        if constexpr (kIsNumber) {
            fields.Operation("Change", [this](T delta) { Change(delta); });
            fields.Operation("ChangeBy", [this](Ref<Variable> other) { Change(other->Value()); });
        }
    }

    const T& Value() const { return value; }
    void Set(T newValue) {
        const bool bothNaN = !(value == value) && !(newValue == newValue);
        if (!(value == newValue) && !bothNaN) SetForceEvent(std::move(newValue));
    }
    void SetWithoutEvent(T newValue) { value = std::move(newValue); }
    // Raises the event even when the value is the same.
    void SetForceEvent(T newValue) {
        value = newValue;
        if (OnChange) OnChange->Invoke(newValue);
    }
    void Change(const T& delta) {
        if constexpr (std::is_same_v<T, int>) {
            Set(SaturatingAdd(value, delta));
        } else {
            Set(value + delta);
        }
    }

    Ref<Channel<T, Base>> OnChange;

private:
    static constexpr bool kIsNumber = !std::is_same_v<T, bool> && !std::is_same_v<T, std::string>;

    T value{};
};

using VariableBool = Variable<bool>;
using VariableInt = Variable<int>;
using VariableFloat = Variable<float>;
using VariableString = Variable<std::string>;
using VariableBigInteger = Variable<BigInteger>;

// An int variable that lives and dies with its node.
class VariableIntComp : public Variable<int, Component> {
public:
    void Describe(Fields& fields) override;
    // Gives the variable a channel of its own, unless it has one.
    void GenerateEvent();
};

}  // namespace qm
