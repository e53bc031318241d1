/*
 * Fills object pools when a play scene is created. In the main play scene a StageStock walks the
 * waves of the selected level and difficulty and works out which enemies and bullets to make
 * ready, and how many enemies; other scenes fall back on the template lists set in the scene.
 * Effects, power-ups, utilities and the selected plane's bullets are filled in both cases.
 */
#include "battle/flow/init_pool.h"

#include "battle/player/guns/bullet.h"
#include "battle/player/guns/bullet_spawner.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/stage/stage_data.h"
#include "engine/prelude.h"

namespace qm {
namespace {

void Fill(const InitPool::Templates& templates, int count) {
    for (const Ref<PooledObject>& prefab : templates) {
        if (prefab) prefab->InitPool(count);
    }
}

InitPool::Templates BulletsOf(const StageEnemy& enemy, const Node& prefab) {
    InitPool::Templates bullets;
    for (const auto& gun : enemy.bulletSpawnerDatas) {
        if (!gun->InUse) continue;
        bullets.push_back(
            Resources::As<PooledObject>(DataManager::Instance().getBulletById(gun->BulletTemplateId())));
    }
    // An enemy with gun data of its own overrides the guns on its prefab, even when none of them
    // is in use: the list is then empty, and the prefab is not asked.
    if (!enemy.bulletSpawnerDatas.empty()) return bullets;
    for (const Ref<BulletSpawner>& gun : prefab.GetAllInChildren<BulletSpawner>(Search::IncludeInactive)) {
        if (gun->InUse()) bullets.push_back(gun->bulletPrefab);
    }
    return bullets;
}

}  // namespace

QM_REGISTER(InitPool);

StageStock::StageStock(const StageDiff& diff) {
    for (const auto& wave : diff.waves) {
        OrderedMap<int, int> inWave;
        for (const StageEnemy& enemy : wave->planes) {
            const int id = enemy.TemplateId();
            const Ref<Node> prefab = DataManager::Instance().getEnemyById(id);
            // Skipping ids without a prefab keeps them out of enemiesInDiff, so OnCreate can use
            // getEnemyById unchecked.
            if (!prefab) continue;
            int& most = enemiesInDiff[id];
            // Waves of 3 and then 5 planes with one id leave 5 here, not 8, since inWave starts
            // afresh with each wave.
            most = std::max(most, ++inWave[id]);
            for (const Ref<PooledObject>& bullet : BulletsOf(enemy, *prefab)) {
                if (std::ranges::find(bulletInDiff, bullet) == bulletInDiff.end())
                    bulletInDiff.push_back(bullet);
            }
        }
    }
}

void InitPool::Describe(Fields& fields) {
    fields.Add("bullets", bullets);
    fields.Add("enemies", enemies);
    fields.Add("enemies1", enemies1);
    fields.Add("bosses", bosses);
    fields.Add("effects", effects);
    fields.Add("powerUps", powerUps);
    fields.Add("utils", utils);
    fields.Add("playerBullets", playerBullets);
}

void InitPool::OnCreate() {
    using namespace PlayerPrefsManager;
    if (Scenes::ActiveName() == Constants::SCENE_MAIN_PLAY) {
        const DataManager& data = DataManager::Instance();
        const StageStock stock(data.CampaignLevel(selectedLevel())->diffs.at(selectedLevelDifficulty()));
        for (const auto& [id, count] : stock.enemiesInDiff)
            data.getEnemyById(id)->Get<PooledObject>()->InitPool(count);
        Fill(stock.bulletInDiff, 10);
    } else {
        Fill(bullets, 5);
        Fill(enemies, 5);
        Fill(enemies1, 4);
        Fill(bosses, 1);
    }
    Fill(effects, 10);
    Fill(powerUps, 2);
    Fill(utils, 15);
    // A plane past the end of the list gets no bullets made ready.
    if (selectedAirplane() < Count(playerBullets)) Fill(playerBullets.at(selectedAirplane()), 20);
}

}  // namespace qm
