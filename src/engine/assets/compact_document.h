#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/json.h"

namespace qm {

// Texts held once each, at addresses that never move, so that documents may share them.
class TextPool {
public:
    static constexpr uint32_t kAbsent = UINT32_MAX;

    uint32_t Intern(std::string_view text);
    // kAbsent when the pool has never held the text.
    uint32_t Find(std::string_view text) const;
    const std::string& At(uint32_t id) const { return texts[id]; }

private:
    // Open addressing, as a document of the menu asks for some hundred thousand texts.
    // A text of up to seven bytes is told by `shortForm` alone, which holds its bytes and its length.
    struct Slot {
        uint64_t shortForm = 0;
        uint32_t hash = 0;
        uint32_t id = kAbsent;
    };
    static Slot Key(std::string_view text);
    size_t SlotOf(std::string_view text, const Slot& key) const;

    std::deque<std::string> texts;
    std::vector<Slot> slots = std::vector<Slot>(1024);
};

// An expanded document that is read often and never changed, in a small fraction of a Json's memory: each
// value is one cell of 16 bytes, a list or object lists its members' cells, and keys and texts come from a
// shared pool. Reading goes through Source; json() of a part builds that part as a Json once, on demand.
class CompactDocument {
public:
    enum class Kind : uint8_t { Null, Bool, Int, Unsigned, Float, Text, List, Object };
    static constexpr uint32_t kRoot = 0;
    static constexpr uint32_t kNone = UINT32_MAX;

    CompactDocument(const Json& json, std::shared_ptr<TextPool> pool);
    // Lets go of the Json as it goes, which is quicker than destroying it afterwards.
    CompactDocument(Json&& json, std::shared_ptr<TextPool> pool);

    Kind KindOf(uint32_t at) const { return static_cast<Kind>(cells[at].kind); }
    bool Flag(uint32_t at) const { return cells[at].flag; }
    int64_t Integer(uint32_t at) const { return cells[at].integer; }
    uint64_t Unsigned(uint32_t at) const { return cells[at].unsignedNumber; }
    double Float(uint32_t at) const { return cells[at].number; }
    const std::string& Text(uint32_t at) const { return pool->At(cells[at].text); }

    // Of a list or object: how many members, and the cell of one.
    uint32_t Size(uint32_t at) const { return cells[at].count; }
    uint32_t MemberAt(uint32_t at, uint32_t index) const { return members[cells[at].first + index]; }
    // The key of an object's member.
    const std::string& KeyOf(uint32_t member) const { return pool->At(cells[member].key); }
    // An object's member by key, or kNone.
    uint32_t FindMember(uint32_t at, std::string_view key) const;

    // A part as a Json of its own.
    Json Copy(uint32_t at = kRoot) const;
    // The same, kept for as long as the document, for readers that want the Json itself.
    const Json& AsJson(uint32_t at) const;

private:
    struct Cell {
        uint32_t key = TextPool::kAbsent;  // Of an object's member.
        uint32_t kind : 4 = 0;
        uint32_t count : 28 = 0;  // Of a list or object.
        union {
            bool flag;
            int64_t integer;
            uint64_t unsignedNumber;
            double number;
            uint32_t text;
            uint32_t first;  // Of a list or object: where its members start in `members`.
        };
    };

    uint32_t Add(const Json& json, uint32_t key);

    std::shared_ptr<TextPool> pool;
    static_assert(sizeof(Cell) == 16);
    std::vector<Cell> cells;
    std::vector<uint32_t> members;
    mutable std::unordered_map<uint32_t, std::unique_ptr<const Json>> made;
};

}  // namespace qm
