/*
 * Reads content values into fields and writes fields back as JSON. A Source is a light view of
 * either a Json or a cell of a CompactDocument, and its accessors branch on which of the two it
 * has. Children point back to their parents, from which Place spells out where an error stands.
 * IntoFields and FromFields join both directions to Describe: a type lists its fields once, and
 * the entries read or write themselves. ReadText and WriteText wrap this for plain text.
 */
#include "engine/assets/source.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/assets/compact_document.h"
#include "engine/assets/fields.h"

namespace qm {

using Kind = CompactDocument::Kind;

Source Source::Of(const CompactDocument& document, SourceContext context) {
    // `value` has to point at something even when unused; `compact` is tested first everywhere, so
    // this null is not read.
    static const Json kUnused;
    Source source(kUnused, context);
    source.compact = &document;
    source.cell = CompactDocument::kRoot;
    return source;
}

bool Source::IsNull() const {
    return compact ? compact->KindOf(cell) == Kind::Null : value->is_null();
}
bool Source::IsBool() const {
    return compact ? compact->KindOf(cell) == Kind::Bool : value->is_boolean();
}
bool Source::IsNumber() const {
    if (!compact) return value->is_number();
    const Kind kind = compact->KindOf(cell);
    return kind == Kind::Int || kind == Kind::Unsigned || kind == Kind::Float;
}
bool Source::IsText() const {
    return compact ? compact->KindOf(cell) == Kind::Text : value->is_string();
}
bool Source::IsList() const {
    return compact ? compact->KindOf(cell) == Kind::List : value->is_array();
}
bool Source::IsObject() const {
    return compact ? compact->KindOf(cell) == Kind::Object : value->is_object();
}

bool Source::Bool() const {
    if (!IsBool()) Reject("expected true or false");
    return compact ? compact->Flag(cell) : value->get<bool>();
}

int Source::Int() const {
    const int64_t number = Int64();
    if (number != Saturate(number)) Reject("the number is out of range");
    return static_cast<int>(number);
}

// The range is tested on the double first: 9e18 lies below the int64 limit of about 9.22e18, so
// the casts further down cannot overflow. A whole number written as 3.0 passes, 3.5 does not.
int64_t Source::Int64() const {
    constexpr double kLimit = 9e18;
    const double number = Number();
    if (std::abs(number) > kLimit) Reject("the number is out of range");
    if (number != std::floor(number)) Reject("expected a whole number");
    // The value is read again from its own kind, because a double holds whole numbers exactly only
    // up to 2^53 and a large id would lose its last digits.
    if (!compact) return value->get<int64_t>();
    switch (compact->KindOf(cell)) {
        case Kind::Int: return compact->Integer(cell);
        case Kind::Unsigned: return static_cast<int64_t>(compact->Unsigned(cell));
        default: return static_cast<int64_t>(compact->Float(cell));
    }
}

double Source::Number() const {
    if (!IsNumber()) Reject("expected a number");
    if (!compact) return value->get<double>();
    switch (compact->KindOf(cell)) {
        case Kind::Int: return static_cast<double>(compact->Integer(cell));
        case Kind::Unsigned: return static_cast<double>(compact->Unsigned(cell));
        default: return compact->Float(cell);
    }
}

const std::string& Source::Text() const {
    if (!IsText()) Reject("expected a text");
    return compact ? compact->Text(cell) : value->get_ref<const std::string&>();
}

size_t Source::ListSize() const {
    if (!IsList()) Reject("expected a list");
    return compact ? compact->Size(cell) : value->size();
}

void Source::ExpectListSize(size_t size) const {
    if (ListSize() != size) Reject(fmt::format("expected {} entries, found {}", size, ListSize()));
}

// Items get an empty key, by which Place tells them from members.
Source Source::Item(size_t at) const {
    if (at >= ListSize()) Reject(fmt::format("expected at least {} entries", at + 1));
    Source item = compact ? CompactChild(compact->MemberAt(cell, static_cast<uint32_t>(at)), {})
                          : Child((*value)[at], {});
    // Set afterwards, since CompactChild resets the index to 0.
    item.index = at;
    return item;
}

// False for anything that is not an object, where Member would raise.
bool Source::Has(std::string_view name) const {
    if (!IsObject()) return false;
    return compact ? compact->FindMember(cell, name) != CompactDocument::kNone : value->contains(name);
}

Source Source::Member(std::string_view name) const {
    if (!IsObject()) Reject("expected an object");
    if (compact) {
        const uint32_t found = compact->FindMember(cell, name);
        if (found == CompactDocument::kNone) Reject(fmt::format("\"{}\" is required", name));
        // The child keeps only a view of its key, so it takes the document's own string and not
        // `name`, which may be gone sooner.
        return CompactChild(found, compact->KeyOf(found));
    }
    const auto found = value->find(name);
    if (found == value->end()) Reject(fmt::format("\"{}\" is required", name));
    return Child(*found, found.key());
}

void Source::ForEachMember(FunctionRef<void(const std::string&, const Source&)> visit) const {
    if (!IsObject()) Reject("expected an object");
    if (compact) {
        for (uint32_t i = 0, size = compact->Size(cell); i < size; ++i) {
            const uint32_t member = compact->MemberAt(cell, i);
            const std::string& name = compact->KeyOf(member);
            visit(name, CompactChild(member, name));
        }
        return;
    }
    for (auto member = value->begin(); member != value->end(); ++member) {
        visit(member.key(), Child(*member, member.key()));
    }
}

const Json& Source::json() const {
    return compact ? compact->AsJson(cell) : *value;
}

// Checks the keys of the object first, then reads the fields, so an unknown field is reported
// before any target is changed.
void Source::IntoFields(FunctionRef<void(Fields&)> describe,
                        std::initializer_list<std::string_view> except) const {
    Fields fields;
    describe(fields);
    ForEachMember([&](const std::string& name, const Source& member) {
        const bool known = std::ranges::count(fields.entries(), name, &Fields::Entry::name) > 0;
        if (!known && !context.lenient && std::ranges::count(except, name) == 0)
            member.Reject("unknown field");
    });
    // In the order of Describe, so that a field's Read may rely on those before it.
    for (const Fields::Entry& entry : fields.entries()) {
        // A required field that is null counts as left out. For an optional one the null goes on
        // to its reader.
        if (Has(entry.name) && !(entry.required && Member(entry.name).IsNull())) {
            entry.kind->read(entry.field, Member(entry.name));
        } else if (entry.required && entry.kind->isReference && context.scope) {
            // A required reference that is left out falls back to a node named after the field,
            // with a capital: "door" looks for "Door". It needs a scope to search from; without
            // one the field is reported as missing.
            std::string nodeName(entry.name);
            nodeName[0] = static_cast<char>(std::toupper(nodeName[0]));
            // The temporary Json lives until the end of this statement, so the reader must be done
            // with it by then. The key stays the field's name for errors.
            entry.kind->read(entry.field, Child(Json(nodeName), entry.name));
        } else if (entry.required) {
            Reject(fmt::format("\"{}\" is required", entry.name));
        }
    }
}

Source Source::Substitute(const Json& json) const {
    Source other = *this;
    other.value = &json;
    // Must be cleared, or the accessors would go on reading the old cell and ignore `json`.
    other.compact = nullptr;
    return other;
}

Source Source::Child(const Json& json, std::string_view name) const {
    Source child(json, context);
    child.parent = this;
    child.key = name;
    return child;
}

Source Source::CompactChild(uint32_t at, std::string_view name) const {
    // The copy carries the document and the context along; only the cell and the place are set
    // anew.
    Source child = *this;
    child.cell = at;
    child.parent = this;
    child.key = name;
    child.index = 0;
    return child;
}

Source Source::WithScope(Node* scope) const {
    Source scoped = *this;
    scoped.context.scope = scope;
    return scoped;
}

// Builds the path from the root down: the member "delay" of the third item in "waves" gives
// "waves[2].delay". The root adds nothing, and "children" is left out, so that only the index of a
// child shows.
std::string Source::Place() const {
    if (parent == nullptr) return {};
    const std::string outer = parent->Place();
    if (parent->IsList() && key.empty()) return fmt::format("{}[{}]", outer, index);
    if (key == "children") return outer;
    return outer.empty() ? std::string(key) : fmt::format("{}.{}", outer, key);
}

void Source::Reject(std::string_view why) const {
    const std::string place = Place();
    throw ContentError(fmt::format("{}: {}{}{}", context.origin, place, place.empty() ? "" : ": ", why));
}

void Sink::SetBool(bool flag) const {
    *value = flag;
}
void Sink::SetInt(int64_t number) const {
    *value = number;
}

// Through its shortest text, so that 0.1f is written as 0.1 and not with a double's digits.
void Sink::SetFloat(float number) const {
    char text[32];
    double widened = 0;
    // No result is checked, as the 32 characters hold the shortest form of any float.
    std::from_chars(text, std::to_chars(text, std::end(text), number).ptr, widened);
    SetDouble(widened);
}

// JSON has no infinity and no NaN, so those are written as 0.
void Sink::SetDouble(double number) const {
    *value = std::isfinite(number) ? number : 0.0;
}
void Sink::SetText(std::string_view text) const {
    *value = text;
}
void Sink::MakeList() const {
    *value = Json::array();
}
void Sink::MakeObject() const {
    *value = Json::object();
}
// The returned Sink points into the list. Finish writing through it before the next Append, which
// may move the items.
Sink Sink::Append() const {
    return Sink(value->emplace_back());
}
// Finds the member or adds it as null.
Sink Sink::Member(std::string_view key) const {
    return Sink((*value)[std::string(key)]);
}
Sink Sink::NewMember(std::string_view key) const {
    if (!value->is_object()) MakeObject();
    // Goes past the map to the vector beneath it, which does not look for duplicates: a key added
    // twice would stand in the object twice. As with Append, a later member may move the earlier
    // ones.
    auto& members = value->get_ref<Json::object_t&>();
    return Sink(members.Json::object_t::Container::emplace_back(std::string(key), nullptr).second);
}

void Sink::FromFields(FunctionRef<void(Fields&)> describe) const {
    Fields fields;
    describe(fields);
    // Starting from an empty object is what allows NewMember below.
    MakeObject();
    for (const Fields::Entry& entry : fields.entries()) entry.kind->write(entry.field, NewMember(entry.name));
}

void detail::ReadText(std::string_view text, SourceContext context, FunctionRef<void(const Source&)> read) {
    const std::optional<Json> json = TryParseJson(text);
    if (!json) throw ContentError(fmt::format("{}: not JSON", context.origin));
    // The parsed document is local, so `read` must not keep the Source or anything borrowed from
    // it.
    read(Source(*json, context));
}

std::string detail::WriteText(FunctionRef<void(const Sink&)> write) {
    Json json;
    write(Sink(json));
    return DumpJson(json);
}

}  // namespace qm
