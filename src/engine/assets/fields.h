#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/source.h"
#include "engine/base/color.h"
#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/operation.h"
#include "engine/base/ordered_map.h"

namespace qm {

class Asset;
class Routine;

// Points the references inside a fresh copy of a node tree at the copies of their targets.
class Relinker {
public:
    Relinker() = default;
    // Shows `seen` every object that the fields refer to, and changes none of them.
    static void ForEachReference(FunctionRef<void(Fields&)> describe, FunctionRef<void(Object*)> seen);

    void Add(const Object* original, Object* copy) { copies[original] = copy; }
    // An object from outside the copied tree stays itself.
    Object* CopyOf(Object* original) const;

    template <class T>
    void Apply(T& field) const;
    void ApplyToFields(FunctionRef<void(Fields&)> describe) const;

private:
    explicit Relinker(FunctionRef<void(Object*)> seen) : seen(seen) {}

    std::unordered_map<const Object*, Object*> copies;
    std::optional<FunctionRef<void(Object*)>> seen;
};

// How a type is read, written and relinked. Flags, numbers, texts, enumerations, Vec2, Color, Ref and the
// containers below work as they are. Any other type becomes a field by having either
//     void Describe(Fields&)                       a record, read from a JSON object, or
//     void Read(const Source&)                     any form it likes, and where needed
//     void Write(const Sink&) const, void Relink(const Relinker&).
template <class T>
struct Codec {
    static constexpr bool kIsRecord = requires(T value, Fields fields) { value.Describe(fields); };

    static void Read(T& value, const Source& source) {
        if constexpr (requires { value.Read(source); }) {
            value.Read(source);
        } else {
            source.IntoFields([&](Fields& fields) { value.Describe(fields); });
        }
    }
    static void Write(const T& value, const Sink& sink) {
        if constexpr (requires { value.Write(sink); }) {
            value.Write(sink);
        } else if constexpr (kIsRecord) {
            sink.FromFields([&](Fields& fields) { const_cast<T&>(value).Describe(fields); });
        } else {
            throw Error("this kind of field cannot be written");
        }
    }
    static void Relink([[maybe_unused]] T& value, [[maybe_unused]] const Relinker& relinker) {
        if constexpr (requires { value.Relink(relinker); }) {
            value.Relink(relinker);
        } else if constexpr (kIsRecord) {
            relinker.ApplyToFields([&](Fields& fields) { value.Describe(fields); });
        }
    }
};

template <class T>
void Source::Into(T& target) const {
    Codec<T>::Read(target, *this);
}
template <class T>
void Sink::From(const T& field) const {
    Codec<T>::Write(field, *this);
}
template <class T>
void Relinker::Apply(T& field) const {
    Codec<T>::Relink(field, *this);
}

// The list that a component, asset or record gives in Describe. It serves loading, copying, relinking,
// writing, and calling operations by name.
class Fields {
public:
    struct Kind {
        void (*read)(void* field, const Source&);
        void (*write)(const void* field, const Sink&);
        void (*assign)(void* field, const void* from);
        void (*relink)(void* field, const Relinker&);
        bool isReference;
    };
    struct Entry {
        std::string_view name;
        void* field;
        const Kind* kind;
        bool required;
    };

    // Collects the fields.
    Fields() = default;
    // Looks for one operation of `owner`, and runs it unless `argument` is null.
    Fields(Object& owner, std::string_view operation, const Argument* argument)
        : owner(&owner), wanted(operation), argument(argument) {}

    // A field that content may leave at its default. The name must be a literal.
    template <class T>
    void Add(std::string_view name, T& field) {
        Record({name, &field, &kKindOf<T>, false});
    }
    // A field that content must give. A reference left out binds to the nearest node of the field's
    // name, capitalised: "titleText" finds "TitleText".
    template <class T>
    void Require(std::string_view name, T& field) {
        Record({name, &field, &kKindOf<T>, true});
    }

    // An operation that content may wire to a signal or an animation event: a member function with at
    // most one parameter, or a lambda.
    template <class Class, class Result, class... Params>
    void Operation(std::string_view name, Result (Class::*method)(Params...)) {
        static_assert(!std::is_same_v<Result, Routine>, "wire a function that runs the routine");
        if (ShouldRun(name)) (static_cast<Class*>(owner)->*method)(argument->As<std::decay_t<Params>>()...);
    }
    template <class Lambda>
    requires std::is_class_v<Lambda>
    void Operation(std::string_view name, const Lambda& lambda) {
        if (ShouldRun(name)) RunLambda(lambda, &Lambda::operator());
    }

    const std::vector<Entry>& entries() const { return collected; }
    bool foundOperation() const { return found; }

private:
    template <class T>
    static constexpr Kind kKindOf{
        [](void* field, const Source& source) { source.Into(*static_cast<T*>(field)); },
        [](const void* field, const Sink& sink) { sink.From(*static_cast<const T*>(field)); },
        [](void* field, const void* from) { *static_cast<T*>(field) = *static_cast<const T*>(from); },
        [](void* field, const Relinker& relinker) { relinker.Apply(*static_cast<T*>(field)); }, kIsRef<T>};

    template <class Lambda, class Result, class... Params>
    void RunLambda(const Lambda& lambda, Result (Lambda::*)(Params...) const) {
        lambda(argument->As<std::decay_t<Params>>()...);
    }

    void Record(const Entry& entry);
    bool ShouldRun(std::string_view name);

    std::vector<Entry> collected;
    Object* owner = nullptr;
    std::string_view wanted;
    const Argument* argument = nullptr;
    bool found = false;
};

// A record as compact JSON, with its members in the order of Describe.
template <class T>
std::string ToJsonText(const T& record) {
    return detail::WriteText([&](const Sink& sink) { sink.From(record); });
}

// Reads a stored or downloaded record, skipping unknown members; nothing when the text does not fit.
template <class T>
std::optional<T> FromJsonText(std::string_view text) {
    try {
        T record{};
        detail::ReadText(text, {.origin = "text", .lenient = true}, [&](const Source& s) { s.Into(record); });
        return record;
    } catch (const Error&) {
        return std::nullopt;
    }
}

template <class T>
concept PlainField = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, int64_t> ||
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, Vec2> || std::is_same_v<T, Color>;

namespace detail {

template <PlainField T>
void ReadPlain(T& value, const Source& source);
template <PlainField T>
void WritePlain(const T& value, const Sink& sink);
int ReadEnum(const EnumTable& table, const Source& source);
// The key of a JSON object as a value: a number when it looks like one and `numeric` allows it.
void ReadKey(const std::string& key, bool numeric, const Source& place,
             FunctionRef<void(const Source&)> read);

}  // namespace detail

// A Vec2 is [x, y], or one number for both. A Color is "#rrggbb", "#rrggbbaa" or [r, g, b, a].
template <PlainField T>
struct Codec<T> {
    static void Read(T& value, const Source& source) { detail::ReadPlain(value, source); }
    static void Write(const T& value, const Sink& sink) { detail::WritePlain(value, sink); }
    static void Relink(T&, const Relinker&) {}
};

// Read by name or number, written as a number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(T& value, const Source& source) {
        if constexpr (NamedEnum<T>) {
            value = static_cast<T>(detail::ReadEnum(TableOf(value), source));
        } else {
            value = static_cast<T>(source.Int());
        }
    }
    static void Write(const T& value, const Sink& sink) { sink.SetInt(static_cast<int64_t>(value)); }
    static void Relink(T&, const Relinker&) {}
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& ref, const Source& source) {
        const auto accepts = [](Object* object) { return dynamic_cast<T*>(object) != nullptr; };
        ref = dynamic_cast<T*>(source.Resolve(accepts, typeid(T), std::is_base_of_v<Asset, T>));
    }
    static void Write(const Ref<T>&, const Sink&) { throw Error("a reference cannot be written"); }
    static void Relink(Ref<T>& ref, const Relinker& relinker) {
        ref = dynamic_cast<T*>(relinker.CopyOf(ref.object()));
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Source& source) {
        value.reset();
        if (!source.IsNull()) value = source.As<T>();
    }
    static void Write(const std::optional<T>& value, const Sink& sink) {
        if (value) sink.From(*value);
    }
    static void Relink(std::optional<T>& value, const Relinker& relinker) {
        if (value) relinker.Apply(*value);
    }
};

// A shared record: copies of its holder point at the same one.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& value, const Source& source) {
        value = source.IsNull() ? nullptr : std::make_shared<T>();
        if (value) source.Into(*value);
    }
    static void Write(const std::shared_ptr<T>& value, const Sink& sink) {
        if (value) sink.From(*value);
    }
    static void Relink(std::shared_ptr<T>&, const Relinker&) {}
};

template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void Write(const List& items, const Sink& sink) {
        sink.MakeList();
        for (const Item& item : items) sink.Append().From(item);
    }
    static void Relink([[maybe_unused]] List& items, [[maybe_unused]] const Relinker& relinker) {
        if constexpr (!PlainField<Item>) {
            for (Item& item : items) relinker.Apply(item);
        }
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {
    static void Read(std::vector<T>& items, const Source& source) {
        items.clear();
        for (size_t i = 0, size = source.ListSize(); i < size; ++i) items.push_back(source.Item(i).As<T>());
    }
};

// A table of a fixed length.
template <class T, size_t Size>
struct Codec<std::array<T, Size>> : ListCodec<std::array<T, Size>> {
    static void Read(std::array<T, Size>& items, const Source& source) {
        source.ExpectListSize(Size);
        for (size_t i = 0; i < Size; ++i) source.Item(i).Into(items[i]);
    }
};

// A JSON object whose keys are texts, ints or enumeration members.
template <class Key, class Mapped>
struct Codec<OrderedMap<Key, Mapped>> {
    static void Read(OrderedMap<Key, Mapped>& map, const Source& source) {
        map.clear();
        source.ForEachMember([&](const std::string& name, const Source& member) {
            detail::ReadKey(name, !std::is_same_v<Key, std::string>, member,
                            [&](const Source& key) { member.Into(map[key.As<Key>()]); });
        });
    }
    static void Write(const OrderedMap<Key, Mapped>& map, const Sink& sink) {
        sink.MakeObject();
        // The map's keys differ, and so do their names.
        for (const auto& [key, value] : map) {
            if constexpr (std::is_same_v<Key, std::string>) {
                sink.NewMember(key).From(value);
            } else if constexpr (NamedEnum<Key>) {
                sink.NewMember(ToString(key)).From(value);
            } else {
                sink.NewMember(std::to_string(static_cast<int64_t>(key))).From(value);
            }
        }
    }
    static void Relink(OrderedMap<Key, Mapped>& map, const Relinker& relinker) {
        for (auto& entry : map) relinker.Apply(entry.second);
    }
};

}  // namespace qm
