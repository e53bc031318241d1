// The health, damage and speed that stages give their enemies.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/ordered_map.h"

namespace qm {

class Fields;
class Source;

struct EnemyStatSet {
    int dam = 0;  // Of contact and of guns.
    int hp = 0;
    float speed = 0;  // Along the path, in units a second.

    void Describe(Fields& fields);
    std::shared_ptr<EnemyStatSet> DeepClone() const;
    bool operator==(const EnemyStatSet&) const = default;
};

// The sets of one enemy template, among which an enemy's `SetIndex` picks. Content may give the bare list.
struct EnemyStatSets {
    std::vector<std::shared_ptr<EnemyStatSet>> Values;

    void Read(const Source& source);
    std::shared_ptr<EnemyStatSets> DeepClone() const;
};

// Stat sets by enemy template id. Its copies are the same table.
class SerializableDictionaryIntEnemyStatSets {
public:
    using Table = OrderedMap<int, std::shared_ptr<EnemyStatSets>>;

    SerializableDictionaryIntEnemyStatSets() = default;
    // Declared so that a move copies, and no table is ever left without its entries.
    SerializableDictionaryIntEnemyStatSets(const SerializableDictionaryIntEnemyStatSets&) = default;
    SerializableDictionaryIntEnemyStatSets& operator=(const SerializableDictionaryIntEnemyStatSets&) =
        default;

    Table& entries() { return *table; }
    const Table& entries() const { return *table; }
    bool contains(int id) const { return table->contains(id); }
    const std::shared_ptr<EnemyStatSets>& at(int id) const { return table->at(id); }
    // Adds an empty list for an id that has none.
    const std::shared_ptr<EnemyStatSets>& operator[](int id);

    // Replaces the entries that `source` has by copies of them; the others stay.
    void DeepCopyFrom(const SerializableDictionaryIntEnemyStatSets& source);
    void Read(const Source& source);

private:
    std::shared_ptr<Table> table = std::make_shared<Table>();
};

}  // namespace qm
