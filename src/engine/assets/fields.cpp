/*
 * Holds the parts of reading, writing and relinking that can live outside the header's templates.
 * A Describe call either fills Fields with entries, which Relinker walks through each entry's
 * typed function, or, when Fields has an owner, looks for one operation to run. The detail
 * functions convert plain values, enumerations and map keys for the codecs.
 */
#include "engine/assets/fields.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace qm {
namespace {

float ReadFloat(const Source& source) {
    const double number = source.Number();
    // Checked before the cast, which is undefined for a double beyond the range of float, such as
    // 1e39.
    if (std::abs(number) > std::numeric_limits<float>::max()) source.Reject("the number is out of range");
    return static_cast<float>(number);
}

Vec2 ReadVector(const Source& source) {
    if (source.IsNumber()) return Vec2(ReadFloat(source));
    if (source.IsObject()) return {ReadFloat(source.Member("x")), ReadFloat(source.Member("y"))};
    source.ExpectListSize(2);
    return {ReadFloat(source.Item(0)), ReadFloat(source.Item(1))};
}

Color ReadColor(const Source& source) {
    if (source.IsList()) {
        const auto [r, g, b, a] = source.As<std::array<float, 4>>();
        return {r, g, b, a};
    }
    const std::optional<Color> color = Color::Parse(source.Text());
    if (!color) source.Reject("expected a colour such as \"#5fe0ff\"");
    return *color;
}

}  // namespace

Object* Relinker::CopyOf(Object* original) const {
    if (seen && original != nullptr) (*seen)(original);
    const auto found = copies.find(original);
    return found == copies.end() ? original : found->second;
}

// Relinking with no copies points every reference at what it points at already.
void Relinker::ForEachReference(FunctionRef<void(Fields&)> describe, FunctionRef<void(Object*)> seen) {
    Relinker(seen).ApplyToFields(describe);
}

// Describing only gathers the addresses of the fields, so they must stay where they are until the
// loop ends. A nested record comes back here through its own codec.
void Relinker::ApplyToFields(FunctionRef<void(Fields&)> describe) const {
    Fields fields;
    describe(fields);
    for (const Fields::Entry& entry : fields.entries()) entry.kind->relink(entry.field, *this);
}

void Fields::Record(const Entry& entry) {
    constexpr size_t kUsualCount = 16;
    if (owner != nullptr) return;
    collected.reserve(kUsualCount);
    collected.push_back(entry);
}

// The first operation of the wanted name counts as found even when the argument is null, so a
// caller can learn that it exists without running it.
bool Fields::ShouldRun(std::string_view name) {
    if (owner == nullptr || found || name != wanted) return false;
    found = true;
    return argument != nullptr;
}

namespace detail {

template <PlainField T>
void ReadPlain(T& value, const Source& source) {
    if constexpr (std::is_same_v<T, bool>) value = source.Bool();
    if constexpr (std::is_same_v<T, int>) value = source.Int();
    if constexpr (std::is_same_v<T, int64_t>) value = source.Int64();
    if constexpr (std::is_same_v<T, float>) value = ReadFloat(source);
    if constexpr (std::is_same_v<T, double>) value = source.Number();
    if constexpr (std::is_same_v<T, std::string>) value = source.Text();
    if constexpr (std::is_same_v<T, Vec2>) value = ReadVector(source);
    if constexpr (std::is_same_v<T, Color>) value = ReadColor(source);
}

template <PlainField T>
void WritePlain(const T& value, const Sink& sink) {
    if constexpr (std::is_same_v<T, bool>) sink.SetBool(value);
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, int64_t>) sink.SetInt(value);
    if constexpr (std::is_same_v<T, float>) sink.SetFloat(value);
    if constexpr (std::is_same_v<T, double>) sink.SetDouble(value);
    if constexpr (std::is_same_v<T, std::string>) sink.SetText(value);
    // Vec2 and Color go out as lists of two and four numbers, which ReadVector and ReadColor take
    // back.
    if constexpr (std::is_same_v<T, Vec2>) sink.From(std::array{value.x, value.y});
    if constexpr (std::is_same_v<T, Color>) sink.From(std::array{value.r, value.g, value.b, value.a});
}

// The header only declares these two templates, so each type that PlainField admits needs its line
// below, or code that uses its codec elsewhere fails to link.
#define QM_PLAIN_FIELD(T)                       \
    template void ReadPlain(T&, const Source&); \
    template void WritePlain(const T&, const Sink&)
QM_PLAIN_FIELD(bool);
QM_PLAIN_FIELD(int);
QM_PLAIN_FIELD(int64_t);
QM_PLAIN_FIELD(float);
QM_PLAIN_FIELD(double);
QM_PLAIN_FIELD(std::string);
QM_PLAIN_FIELD(Vec2);
QM_PLAIN_FIELD(Color);
#undef QM_PLAIN_FIELD

int ReadEnum(const EnumTable& table, const Source& source) {
    // A number is taken as it is, without a look at the table.
    if (source.IsNumber()) return source.Int();
    if (const std::optional<int> value = table.ValueOf(source.Text())) return *value;
    std::string names;
    for (const EnumTable::Member& member : table.members) names += fmt::format(" {}", member.name);
    source.Reject(fmt::format("\"{}\" is none of:{}", source.Text(), names));
}

// The whole key must be a number that fits: "12" gives 12, while "12a" and "" stay texts, as does
// "12" when `numeric` is false. The Json made here lives only until `read` returns.
void ReadKey(const std::string& key, bool numeric, const Source& place,
             FunctionRef<void(const Source&)> read) {
    int64_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    const bool isNumber = numeric && error == std::errc() && end == key.data() + key.size();
    read(place.Substitute(isNumber ? Json(number) : Json(key)));
}

}  // namespace detail
}  // namespace qm
