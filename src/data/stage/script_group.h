// The smallest pieces of a stage script: enemies and guns by name, and a group of enemies in formation.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/stage/stage_data.h"

namespace qm::script {

// One value, or a list of them.
template <class T>
struct OneOrMore : std::vector<T> {
    void Read(const Source& source) {
        std::vector<T>& items = *this;
        items = source.IsList() ? source.As<std::vector<T>>() : std::vector<T>{source.As<T>()};
    }
    // The list repeats for as long as it is asked.
    const T& Cycled(int index) const { return this->at(index % this->size()); }
};

// An enemy template, given by its name or its id.
struct Enemy {
    int id = 0;

    void Read(const Source& source);
    bool operator==(const Enemy&) const = default;
};

// The name of a flight path that exists.
struct PathName {
    std::string name;

    void Read(const Source& source);
};

// A preset's name, or an object of gun settings that may start from a "preset".
struct Gun {
    std::string preset;
    BulletSpawnerData data;

    void Read(const Source& source);
};

// How a group's enemies are laid out, before its offset. The middle of the shape lies at 0.
QM_ENUM(Shape, Trail, Row, Vee, Ring);
// Which neighbours in a group are joined by laser beams.
QM_ENUM(Link, None, Chain, Loop);

// Enemies that fly in together.
struct Group {
    OneOrMore<Enemy> enemy;
    OneOrMore<PathName> path;
    OneOrMore<Gun> gun;  // One for each of the enemy's guns.
    int count = 1;
    Shape shape = Shape::Trail;
    Vec2 spacing{1, 1};
    std::vector<Vec2> offsets;  // Take the place of the shape and the count.
    Vec2 offset{0, 0};
    float delay = 0;
    float interval = 0;
    std::optional<PathName> mirror;
    Link link = Link::None;
    std::optional<int> hp;
    std::optional<int> dam;
    std::optional<float> speed;
    int coin = 0;
    PowerUpType item = PowerUpType::None;  // The last enemy carries it.
    int layer = 0;
    std::vector<float> bossGunHP;

    void Describe(Fields& fields);
    // Lays over this group the "formation" that `source` names, if it names one.
    void TakeFormation(const Source& source);
    // Lays the formation and then the members of `source` over this group.
    void Read(const Source& source);

    int Size() const { return offsets.empty() ? count : Count(offsets); }
    // The group's enemies in order; stats that differ from the base ones are entered in `statSets`.
    std::vector<StageEnemy> Expand(SerializableDictionaryIntEnemyStatSets& statSets) const;
    // The same group, flipped left to right, on the `mirror` path.
    std::vector<StageEnemy> ExpandMirrored(SerializableDictionaryIntEnemyStatSets& statSets) const;

private:
    Vec2 PlaceOf(int index) const;
    int StatSetOf(int id, SerializableDictionaryIntEnemyStatSets& statSets) const;
};

// The id of the enemy template with that name; `place` takes the blame when there is none.
int EnemyId(const std::string& name, const Source& place);

}  // namespace qm::script
