#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/base/enum.h"
#include "engine/base/error.h"
#include "engine/base/math.h"
#include "engine/base/object.h"

namespace qm {

class Relinker;
class Source;

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

// The one value that an operation called by name may be given.
class Argument {
public:
    Argument() = default;

    // Wraps a flag, number, enumeration member, text, vector or Ref; anything else gives no argument.
    template <class T>
    static Argument Of(const T& given) {
        Argument argument;
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            argument.value = static_cast<double>(given);
        } else if constexpr (std::is_convertible_v<T, std::string_view>) {
            argument.value = std::string(given);
        } else if constexpr (std::is_same_v<T, Vec2>) {
            argument.value = given;
        } else if constexpr (kIsRef<T>) {
            argument.value = Ref<Object>(given.object());
        }
        return argument;
    }

    // Raises when the argument is missing or of another kind.
    template <class T>
    T As() const {
        if constexpr (std::is_same_v<T, Argument>) {
            return *this;
        } else if constexpr (NamedEnum<T>) {
            return static_cast<T>(Member(TableOf(T{})));
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<T>(Number());
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<T>(ToInt(Number()));
        } else if constexpr (std::is_same_v<T, Vec2>) {
            return Vector();
        } else if constexpr (kIsRef<T>) {
            using Target = std::remove_pointer_t<decltype(T().get())>;
            return dynamic_cast<Target*>(
                Find([](Object* object) { return dynamic_cast<Target*>(object) != nullptr; }));
        } else {
            return T(Text());
        }
    }

    explicit operator bool() const { return value.index() != 0; }
    void Relink(const Relinker& relinker);

private:
    double Number() const;
    int Member(const EnumTable& table) const;
    const std::string& Text() const;
    Vec2 Vector() const;
    // The object itself or, for a node, its first component that `accepts` takes.
    Object* Find(bool (*accepts)(Object*)) const;

    std::variant<std::monostate, double, std::string, Vec2, Ref<Object>> value;
};

// Runs an operation that the target lists in Describe. False when it has none of that name.
bool Invoke(Object& target, std::string_view operation, const Argument& argument = {});
bool HasOperation(Object& target, std::string_view operation);

// A call that content has wired, such as "Hide", "Shop.OpenTab(2)" or "@events/Tap.Raise".
struct WiredCall {
    Ref<Object> target;
    std::string operation;
    Argument argument;

    // `fallback` is passed on when the content gave no argument. A destroyed target is skipped.
    void operator()(const Argument& fallback = {}) const;

    void Read(const Source& source);
    void Relink(const Relinker& relinker);
};

}  // namespace qm
