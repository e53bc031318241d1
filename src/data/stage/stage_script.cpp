/*
 * Expands a stage script into one full StageDiff for each difficulty it names. A single Difficulty
 * object lives through the whole script: reading lays a difficulty's changes over what the earlier
 * ones left, and Expand then takes a snapshot. Waves are addressed by name while changes are
 * applied, and become positions in the expanded adjustment tables. A name that fits no wave is
 * rejected at the place that used it.
 */
#include "data/stage/stage_script.h"

#include <algorithm>

#include "data/stage/script_wave.h"

namespace qm {
namespace {

using script::Enemy;
using script::Group;
using script::Gun;
using script::OneOrMore;
using script::Wave;

// One entry of an adjustment table, with its waves by name.
struct Adjustment {
    OneOrMore<std::string> waves;  // None means all.
    OneOrMore<Enemy> enemy;
    // The two lists start empty and are filled by AdjustmentTable, once the order of the waves is
    // known.
    DDAWaveInfo info{.waveIndex = {}, .enemyId = {}, .bulletLevel = 1};

    void Describe(Fields& fields) {
        fields.Add("waves", waves);
        fields.Add("enemy", enemy);
        fields.Add("hpPercent", info.hpPercent);
        fields.Add("damPercent", info.damPercent);
        fields.Add("speedBulletPercent", info.speedBulletPercent);
        fields.Add("concurrentBulletPercent", info.concurrentBulletPercent);
        fields.Add("bulletLevel", info.bulletLevel);
    }
};

// A difficulty as the script has it so far. Reading lays the next difficulty's changes over it.
class Difficulty {
public:
    void Read(const Source& source) {
        // The names listed here are not plain fields; the steps below handle them one by one.
        source.IntoFields([&](Fields& fields) { Describe(fields); },
                          {"waves", "remove", "swapEnemies", "swapGuns", "change", "add"});
        if (source.Has("waves")) {
            // "waves" replaces what was inherited, while "add" below appends to it.
            waves.clear();
            AddWaves(source.Member("waves"));
        }
        // The order matters. A removed wave can no longer be changed, and since additions come
        // last, swaps and changes do not touch the waves added by the same difficulty.
        if (source.Has("remove")) Remove(source.Member("remove"));
        if (source.Has("swapEnemies")) SwapEnemies(source.Member("swapEnemies"));
        if (source.Has("swapGuns")) SwapGuns(source.Member("swapGuns"));
        if (source.Has("change")) Change(source.Member("change"));
        if (source.Has("add")) AddWaves(source.Member("add"));
        // Waves of equal time keep their order. Sorting has to be finished before Expand, because
        // adjustment tables refer to waves by position.
        std::ranges::stable_sort(waves, {}, &Wave::time);
    }

    // Shares nothing with the other difficulties, which the editor changes separately.
    StageDiff Expand(const Source& place) const {
        StageDiff diff;
        diff.background = background;
        diff.HPMultiplier = hpMultiplier;
        diff.ATKMultiplier = atkMultiplier;
        diff.mission = mission;
        diff.itemRate = ItemRates();
        // Copying a DropItems shares its lists, so each list is cloned as well.
        for (DropItems drop : dropItems) {
            drop.enemyID = drop.enemyID.Clone();
            drop.noPassCount = drop.noPassCount.Clone();
            drop.powerUp = drop.powerUp.Clone();
            diff.dropItems.push_back(drop);
        }
        // Expanding a wave is handed the difficulty's own stat table, which starts empty here.
        for (const Wave& wave : waves) diff.waves.push_back(wave.Expand(diff.StatSets));
        for (int playerClass = 0; playerClass < Count(adjust); ++playerClass) {
            diff.dDADatas.push_back(AdjustmentTable(playerClass, place));
        }
        diff.applyDDA = !adjust.empty();
        return diff;
    }

private:
    void Describe(Fields& fields) {
        fields.Add("background", background);
        fields.Add("HPMultiplier", hpMultiplier);
        fields.Add("ATKMultiplier", atkMultiplier);
        fields.Add("mission", mission);
        fields.Add("itemRate", itemRate);
        fields.Add("dropItems", dropItems);
        fields.Add("adjust", adjust);
    }

    void AddWaves(const Source& list) {
        // A wave is read with the time of the one before it in the same list. An "add" list
        // therefore starts from 0 again, not from the last wave already present.
        float previousTime = 0;
        for (size_t index = 0; index < list.ListSize(); ++index) {
            waves.emplace_back().Read(list.Item(index), previousTime);
            previousTime = waves.back().time;
        }
    }

    void ExpectWave(const std::string& name, const Source& place) const {
        // An empty name is refused even if there are waves without a name, so those cannot be
        // addressed.
        if (name.empty() || std::ranges::count(waves, name, &Wave::name) == 0) {
            place.Reject(fmt::format("there is no wave \"{}\"", name));
        }
    }

    void Remove(const Source& names) {
        for (const std::string& name : names.As<OneOrMore<std::string>>()) {
            // The check runs again for each name, so listing a wave twice is rejected: it is gone
            // by the second time.
            ExpectWave(name, names);
            std::erase_if(waves, [&](const Wave& wave) { return wave.name == name; });
        }
    }

    void Change(const Source& changes) {
        changes.ForEachMember([&](const std::string& name, const Source& change) {
            ExpectWave(name, change);
            // Waves may share a name, and a change reaches all that do.
            for (Wave& wave : waves) {
                if (wave.name == name) wave.Change(change);
            }
        });
    }

    // Replaces, in one list of every group, the items whose key the table has. All swaps happen at once.
    template <class Item, class Key>
    void Swap(OneOrMore<Item> Group::*list, Key Item::*key, const OrderedMap<Key, Item>& table) {
        for (Wave& wave : waves) {
            for (Group& group : wave.groups) {
                for (Item& item : group.*list) {
                    // An item is looked up once by the key it had, so a table of 1 to 2 and 2 to 1
                    // exchanges the two enemies instead of making them the same. The replacement
                    // is taken whole and keeps nothing of the old item.
                    if (const Item* replacement = table.Find(item.*key)) item = *replacement;
                }
            }
        }
    }

    void SwapEnemies(const Source& swaps) {
        OrderedMap<int, Enemy> table;
        swaps.ForEachMember([&](const std::string& name, const Source& replacement) {
            replacement.Into(table[script::EnemyId(name, replacement)]);
        });
        Swap(&Group::enemy, &Enemy::id, table);
    }

    void SwapGuns(const Source& swaps) {
        Swap(&Group::gun, &Gun::preset, swaps.As<OrderedMap<std::string, Gun>>());
    }

    std::vector<PowerUpRate> ItemRates() const {
        std::vector<PowerUpRate> rates;
        // Position decides the power-up, so unnamed ones are written out with a rate of 0: a
        // script that gives just number 2 a rate of 30 yields 0, 30, 0, 0, 0, 0, 0. Without rates
        // the list stays empty, which StageDiff also permits.
        for (int number = 1; !itemRate.empty() && number <= PowerUpRate::kCount; ++number) {
            const auto item = static_cast<PowerUpType>(number);
            rates.push_back({item, itemRate.contains(item) ? itemRate.at(item) : 0});
        }
        return rates;
    }

    std::shared_ptr<DDAData> AdjustmentTable(int playerClass, const Source& place) const {
        auto table = std::make_shared<DDAData>();
        table->id = playerClass;
        for (const Adjustment& entry : adjust[playerClass]) {
            auto info = std::make_shared<DDAWaveInfo>(entry.info);
            // Adjustments carry over to later difficulties, so one that names a wave removed since
            // then is rejected here unless "adjust" was given anew.
            for (const std::string& name : entry.waves) ExpectWave(name, place);
            // With waves "a", "b" and "a", an entry for "a" gets positions 0 and 2, and an entry
            // without names gets 0, 1 and 2.
            for (int index = 0; index < Count(waves); ++index) {
                if (entry.waves.empty() || std::ranges::count(entry.waves, waves[index].name) > 0) {
                    info->waveIndex.push_back(index);
                }
            }
            for (const Enemy& enemy : entry.enemy) info->enemyId.push_back(enemy.id);
            table->waveInfos.push_back(info);
        }
        if (table->ListsAWaveTwice()) place.Reject("a wave is adjusted twice");
        return table;
    }

    StageBackground background = StageBackground::Ocean1;
    float hpMultiplier = 1;
    float atkMultiplier = 1;
    std::vector<StageMission> mission;
    OrderedMap<PowerUpType, float> itemRate;
    std::vector<DropItems> dropItems;
    std::vector<OneOrMore<Adjustment>> adjust;  // By player class.
    std::vector<Wave> waves;
};

}  // namespace

std::vector<StageDiff> ExpandStageScript(const Source& source) {
    std::vector<StageDiff> diffs;
    Difficulty difficulty;
    source.ForEachMember([&](const std::string& name, const Source& changes) {
        // The number of difficulties so far tells which one is due. A script may stop early, but
        // Hard straight after Easy is rejected, as one record is there and Normal comes next.
        if (ParseEnum<LevelDiff>(name) != static_cast<LevelDiff>(diffs.size())) {
            changes.Reject("the difficulties are Easy, Normal and Hard, in this order");
        }
        difficulty.Read(changes);
        // Taken before the next difficulty is read, since that reading alters the same object.
        diffs.push_back(difficulty.Expand(changes));
    });
    return diffs;
}

}  // namespace qm
