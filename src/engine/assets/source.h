#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/function_ref.h"
#include "engine/base/json.h"

namespace qm {

class CompactDocument;
class Fields;
class Node;
class Object;

// Where a document comes from, and how it is to be read.
struct SourceContext {
    std::string_view origin;  // Named in errors.
    Node* scope = nullptr;    // Node names are looked up from here.
    bool lenient = false;     // Unknown fields are skipped, as befits stored and downloaded records.
};

// A JSON value on its way into a field. It knows its place, so that every complaint names file and field.
// A child borrows from its parent: keep the parent in a variable while the child is in use.
class Source {
public:
    Source(const Json& json, SourceContext context) : value(&json), context(context) {}
    // A document of the content library, which it borrows.
    static Source Of(const CompactDocument& document, SourceContext context);

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    bool Bool() const;
    int Int() const;
    int64_t Int64() const;
    double Number() const;
    const std::string& Text() const;

    size_t ListSize() const;
    void ExpectListSize(size_t size) const;
    Source Item(size_t index) const;

    bool Has(std::string_view key) const;
    Source Member(std::string_view key) const;
    void ForEachMember(FunctionRef<void(const std::string& key, const Source& member)> visit) const;

    // Reads this value into anything that can be a field (see fields.h).
    template <class T>
    void Into(T& target) const;
    template <class T>
    T As() const {
        T target{};
        Into(target);
        return target;
    }
    // Reads an object into the fields that `describe` lists. Keys in `except` are left to the caller.
    void IntoFields(FunctionRef<void(Fields&)> describe,
                    std::initializer_list<std::string_view> except = {}) const;

    // What a reference names: a node or one of its components, a template or an asset. Null stays null.
    Object* Resolve(bool (*accepts)(Object*), const std::type_info& wanted, bool isAsset) const;

    // Another value that is reported as standing in this one's place, or under `key` within it.
    Source Substitute(const Json& json) const;
    Source Child(const Json& json, std::string_view key) const;
    Source WithScope(Node* scope) const;

    [[noreturn]] void Reject(std::string_view why) const;

    // The value as a Json. Of a library document it is made on first use and kept with the document.
    const Json& json() const;
    Node* scope() const { return context.scope; }
    std::string_view origin() const { return context.origin; }

private:
    std::string Place() const;
    Source CompactChild(uint32_t at, std::string_view key) const;

    const Json* value;
    const CompactDocument* compact = nullptr;  // When set, `value` is unused and `cell` is the value.
    uint32_t cell = 0;
    SourceContext context;
    const Source* parent = nullptr;
    std::string_view key;
    size_t index = 0;
};

// A JSON value that a field is being written to.
class Sink {
public:
    explicit Sink(Json& json) : value(&json) {}

    void SetBool(bool flag) const;
    void SetInt(int64_t number) const;
    void SetFloat(float number) const;
    void SetDouble(double number) const;
    void SetText(std::string_view text) const;
    void MakeList() const;
    void MakeObject() const;
    Sink Append() const;
    Sink Member(std::string_view key) const;
    // A member that the object is known not to have yet, which is added without looking for it through the
    // others: a wide object written member by member costs no more than its members.
    Sink NewMember(std::string_view key) const;

    // Writes anything that can be a field, references aside (see fields.h).
    template <class T>
    void From(const T& field) const;
    void FromFields(FunctionRef<void(Fields&)> describe) const;

private:
    Json* value;
};

namespace detail {

void ReadText(std::string_view text, SourceContext context, FunctionRef<void(const Source&)> read);
std::string WriteText(FunctionRef<void(const Sink&)> write);

}  // namespace detail
}  // namespace qm
