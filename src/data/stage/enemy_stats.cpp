/*
 * Loads the stat sets and makes separate copies of them. Plain copies of the dictionary share one
 * table, so stats that must change on their own go through DeepClone or DeepCopyFrom, which create
 * new EnemyStatSet objects.
 */
#include "data/stage/enemy_stats.h"

#include "engine/assets/fields.h"

namespace qm {

void EnemyStatSet::Describe(Fields& fields) {
    fields.Add("dam", dam);
    fields.Add("hp", hp);
    fields.Add("speed", speed);
}

std::shared_ptr<EnemyStatSet> EnemyStatSet::DeepClone() const {
    return std::make_shared<EnemyStatSet>(*this);
}

void EnemyStatSets::Read(const Source& source) {
    std::vector<EnemyStatSet> sets;
    if (source.IsList()) {
        source.Into(sets);
    } else {
        source.IntoFields([&](Fields& fields) { fields.Add("Values", sets); });
    }
    Values.clear();
    for (const EnemyStatSet& set : sets) Values.push_back(set.DeepClone());
}

std::shared_ptr<EnemyStatSets> EnemyStatSets::DeepClone() const {
    auto clone = std::make_shared<EnemyStatSets>();
    for (const auto& set : Values) clone->Values.push_back(set->DeepClone());
    return clone;
}

const std::shared_ptr<EnemyStatSets>& SerializableDictionaryIntEnemyStatSets::operator[](int id) {
    std::shared_ptr<EnemyStatSets>& sets = (*table)[id];
    if (!sets) sets = std::make_shared<EnemyStatSets>();
    return sets;
}

void SerializableDictionaryIntEnemyStatSets::DeepCopyFrom(
    const SerializableDictionaryIntEnemyStatSets& source) {
    // The write goes into the shared table, so each copy of this dictionary sees the new entries.
    for (const auto& [id, sets] : source.entries()) (*table)[id] = sets->DeepClone();
}

void SerializableDictionaryIntEnemyStatSets::Read(const Source& source) {
    // A new table instead of a cleared one: dictionaries that shared the old table keep its
    // entries.
    table = std::make_shared<Table>();
    for (auto& [id, sets] : source.As<OrderedMap<int, EnemyStatSets>>()) *(*this)[id] = std::move(sets);
}

}  // namespace qm
