#pragma once

#include "engine/assets/fields.h"
#include "engine/base/signal.h"

namespace qm {

// A field that announces its changes. Content gives just the value.
template <class T>
class SerializedObservable {
public:
    explicit SerializedObservable(T initial = {}) : value(std::move(initial)) {}

    const T& Value() const { return value; }
    // Announces a new value, and also any write to a reference that was empty.
    void SetValue(T newValue) {
        bool announce = !(value == newValue);
        if constexpr (kIsRef<T>) announce |= !value;
        value = std::move(newValue);
        if (announce) OnChange.Emit(value);
    }

    Signal<T> OnChange;

    void Read(const Source& source) { source.Into(value); }
    void Write(const Sink& sink) const { sink.From(value); }
    void Relink(const Relinker& relinker) { relinker.Apply(value); }

private:
    T value;
};

using SerializedObservableBool = SerializedObservable<bool>;

}  // namespace qm
