#include "engine/assets/compact_document.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/error.h"

namespace qm {

namespace {

// A longer text's `shortForm` holds this mark and its length.
constexpr uint64_t kLong = uint64_t{0xFF} << 56;

bool IsLong(uint64_t shortForm) {
    return (shortForm & kLong) == kLong;
}

static_assert(std::endian::native == std::endian::little, "the short form reads a text's bytes in place");

uint64_t Word(const char* bytes) {
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Eight bytes at a time, the last eight overlapping the ones before: only ever for texts of eight bytes or
// more. Quicker than the library's hash for the short keys and names that documents are made of, and as good
// for a table that compares the texts themselves.
uint32_t HashLong(std::string_view text) {
    constexpr uint64_t kMix = 0x9E3779B97F4A7C15u;
    uint64_t hash = text.size() * kMix;
    size_t at = 0;
    for (; at + 8 < text.size(); at += 8) hash = std::rotl((hash ^ Word(text.data() + at)) * kMix, 29);
    hash = (hash ^ Word(text.data() + text.size() - 8)) * kMix;
    return static_cast<uint32_t>((hash ^ (hash >> 29)) >> 16);
}

}  // namespace

TextPool::Slot TextPool::Key(std::string_view text) {
    if (text.size() > 7) {
        const uint64_t length = std::min<uint64_t>(text.size(), ~kLong);
        return {.shortForm = kLong | length, .hash = HashLong(text)};
    }
    // The bytes in place, each read once or twice: where two reads overlap they give the same bits.
    const size_t size = text.size();
    const auto byte = [&](size_t i) { return uint64_t{static_cast<uint8_t>(text[i])} << (8 * i); };
    uint64_t bytes = uint64_t{size} << 56;
    if (size >= 4) {
        uint32_t low;
        uint32_t high;
        std::memcpy(&low, text.data(), 4);
        std::memcpy(&high, text.data() + size - 4, 4);
        bytes |= uint64_t{low} | (uint64_t{high} << (8 * (size - 4)));
    } else if (size > 0) {
        bytes |= byte(0) | byte(size / 2) | byte(size - 1);
    }
    return {.shortForm = bytes, .hash = static_cast<uint32_t>((bytes * 0x9E3779B97F4A7C15u) >> 32)};
}

// The slot that holds the text, or the empty one where it would go.
size_t TextPool::SlotOf(std::string_view text, const Slot& key) const {
    const size_t mask = slots.size() - 1;
    for (size_t at = key.hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots[at];
        if (slot.id == kAbsent) return at;
        if (slot.hash != key.hash || slot.shortForm != key.shortForm) continue;
        if (!IsLong(key.shortForm) || texts[slot.id] == text) return at;
    }
}

uint32_t TextPool::Intern(std::string_view text) {
    Slot key = Key(text);
    size_t at = SlotOf(text, key);
    if (slots[at].id != kAbsent) return slots[at].id;
    if (2 * (texts.size() + 1) > slots.size()) {
        std::vector<Slot> old(2 * slots.size());
        old.swap(slots);
        const size_t mask = slots.size() - 1;
        for (const Slot& slot : old) {
            if (slot.id == kAbsent) continue;
            size_t free = slot.hash & mask;
            while (slots[free].id != kAbsent) free = (free + 1) & mask;
            slots[free] = slot;
        }
        at = SlotOf(text, key);
    }
    key.id = static_cast<uint32_t>(texts.size());
    texts.emplace_back(text);
    slots[at] = key;
    return key.id;
}

uint32_t TextPool::Find(std::string_view text) const {
    return slots[SlotOf(text, Key(text))].id;
}

namespace {

// Empties a document from its leaves up. For one of some hundred thousand values this is a good deal quicker
// than the Json's own destruction, which first moves each container's members onto a list of their own.
void LetGo(Json& json) {
    if (json.is_object()) {
        auto& members = json.get_ref<Json::object_t&>();
        for (auto& member : members) LetGo(member.second);
        members.clear();
    } else if (json.is_array()) {
        auto& items = json.get_ref<Json::array_t&>();
        for (Json& item : items) LetGo(item);
        items.clear();
    }
}

}  // namespace

CompactDocument::CompactDocument(const Json& json, std::shared_ptr<TextPool> texts) : pool(std::move(texts)) {
    Add(json, TextPool::kAbsent);
    cells.shrink_to_fit();
    members.shrink_to_fit();
}

CompactDocument::CompactDocument(Json&& json, std::shared_ptr<TextPool> texts)
    : CompactDocument(std::as_const(json), std::move(texts)) {
    LetGo(json);
    json = Json();
}

uint32_t CompactDocument::Add(const Json& json, uint32_t key) {
    constexpr size_t kMostMembers = (1u << 28) - 1;
    const auto at = static_cast<uint32_t>(cells.size());
    Cell& cell = cells.emplace_back();
    cell.key = key;
    switch (json.type()) {
        case Json::value_t::boolean:
            cell.kind = static_cast<uint32_t>(Kind::Bool);
            cell.flag = json.get<bool>();
            break;
        case Json::value_t::number_integer:
            cell.kind = static_cast<uint32_t>(Kind::Int);
            cell.integer = json.get<int64_t>();
            break;
        case Json::value_t::number_unsigned:
            cell.kind = static_cast<uint32_t>(Kind::Unsigned);
            cell.unsignedNumber = json.get<uint64_t>();
            break;
        case Json::value_t::number_float:
            cell.kind = static_cast<uint32_t>(Kind::Float);
            cell.number = json.get<double>();
            break;
        case Json::value_t::string:
            cell.kind = static_cast<uint32_t>(Kind::Text);
            cell.text = pool->Intern(json.get_ref<const std::string&>());
            break;
        case Json::value_t::array:
        case Json::value_t::object: {
            if (json.size() > kMostMembers) throw ContentError("a list or object is too long");
            const bool isObject = json.is_object();
            const auto first = static_cast<uint32_t>(members.size());
            cell.kind = static_cast<uint32_t>(isObject ? Kind::Object : Kind::List);
            cell.count = static_cast<uint32_t>(json.size());
            cell.first = first;
            members.resize(members.size() + json.size());
            // `cell` is not used past here: adding members moves the cells.
            uint32_t index = first;
            if (isObject) {
                for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
                    const uint32_t added = Add(member, pool->Intern(name));
                    members[index++] = added;
                }
            } else {
                for (const Json& member : json.get_ref<const Json::array_t&>()) {
                    const uint32_t added = Add(member, TextPool::kAbsent);
                    members[index++] = added;
                }
            }
            break;
        }
        default:
            cell.integer = 0;  // Null; documents read from text hold nothing else.
            break;
    }
    return at;
}

// Objects are small, so a look along the keys beats hashing the one asked for.
uint32_t CompactDocument::FindMember(uint32_t at, std::string_view key) const {
    const Cell& object = cells[at];
    for (uint32_t i = 0; i < object.count; ++i) {
        const uint32_t member = members[object.first + i];
        if (pool->At(cells[member].key) == key) return member;
    }
    return kNone;
}

Json CompactDocument::Copy(uint32_t at) const {
    const Cell& cell = cells[at];
    switch (static_cast<Kind>(cell.kind)) {
        case Kind::Null: return Json();
        case Kind::Bool: return Json(cell.flag);
        case Kind::Int: return Json(cell.integer);
        case Kind::Unsigned: return Json(cell.unsignedNumber);
        case Kind::Float: return Json(cell.number);
        case Kind::Text: return Json(pool->At(cell.text));
        case Kind::List: {
            Json list = Json::array();
            auto& items = list.get_ref<Json::array_t&>();
            items.reserve(cell.count);
            for (uint32_t i = 0; i < cell.count; ++i) items.push_back(Copy(members[cell.first + i]));
            return list;
        }
        case Kind::Object: {
            Json object = Json::object();
            // Straight onto the end: the keys are known to differ.
            auto& entries = static_cast<Json::object_t::Container&>(object.get_ref<Json::object_t&>());
            entries.reserve(cell.count);
            for (uint32_t i = 0; i < cell.count; ++i) {
                const uint32_t member = members[cell.first + i];
                entries.emplace_back(KeyOf(member), Copy(member));
            }
            return object;
        }
    }
    return Json();
}

const Json& CompactDocument::AsJson(uint32_t at) const {
    std::unique_ptr<const Json>& json = made[at];
    if (!json) json = std::make_unique<const Json>(Copy(at));
    return *json;
}

}  // namespace qm
