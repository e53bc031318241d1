/*
 * Gathers the templates that a stage can bring on and has their pictures made ahead of need.
 * StageTemplates takes the enemies and bullets from the stage's StageStock and adds the pickups
 * that Drops finds possible. PreloadFight joins the caller's own roots to these and follows them
 * all to what they reach, while the pieces in `shown` go to PreloadPictures as they are, without
 * being followed.
 */
#include "battle/flow/fight_art.h"

#include <algorithm>

#include "battle/flow/init_pool.h"
#include "core/pools/pooled_object.h"
#include "data/data_manager.h"
#include "data/stage/stage_data.h"
#include "engine/assets/resources.h"
#include "engine/engine.h"
#include "engine/render/render_queue.h"
#include "engine/ui/image.h"

namespace qm {
namespace {

// An enemy's own drop, a rate's place in the stage's odds, or a scripted drop; one that carries "Random"
// may drop any.
std::vector<PowerUpType> Drops(const StageDiff& diff) {
    std::vector<PowerUpType> drops;
    for (const auto& wave : diff.waves) {
        for (const StageEnemy& enemy : wave->planes) drops.push_back(enemy.item);
    }
    // The rate at index k belongs to the power-up whose value is k + 1, so index 0 speaks for
    // value 1. The bound stops a longer list from being cast to values past the last kind.
    for (int k = 0; k < std::min(Count(diff.itemRate), PowerUpRate::kCount); ++k) {
        if (diff.itemRate[k].rate > 0) drops.push_back(static_cast<PowerUpType>(k + 1));
    }
    for (const DropItems& rule : diff.dropItems)
        drops.insert(drops.end(), rule.powerUp.begin(), rule.powerUp.end());
    return drops;
}

// The sprites' sheets, and those of the screen's own pictures, which are no sprites.
void PreloadPictures(const Node& root) {
    PreloadArt(root);
    for (const Ref<Image>& image : root.GetAllInChildren<Image>(Search::IncludeInactive))
        image->picture().Preload();
}

}  // namespace

std::vector<Ref<Node>> StageTemplates(const StageDiff& diff) {
    const DataManager& data = DataManager::Instance();
    const StageStock stock(diff);
    std::vector<Ref<Node>> templates;
    for (const auto& [id, most] : stock.enemiesInDiff) templates.push_back(data.getEnemyById(id));
    for (const Ref<PooledObject>& bullet : stock.bulletInDiff) {
        if (bullet) templates.push_back(bullet->node);
    }
    const std::vector<PowerUpType> drops = Drops(diff);
    // The loop runs over the pickups and not over the drops, so a kind that many enemies carry is
    // still added once.
    for (const auto& [type, pickup] : data.powerUps) {
        const bool dropped = std::ranges::find(drops, type) != drops.end() ||
                             std::ranges::find(drops, PowerUpType::Random) != drops.end();
        if (dropped && pickup) templates.push_back(pickup.get());
    }
    return templates;
}

void PreloadFight(const StageDiff& diff, const std::vector<Ref<Node>>& more,
                  const std::vector<Ref<Node>>& shown) {
    // This comes first so that a run without a window does not even gather the templates.
    if (Engine::IsHeadless()) return;
    std::vector<Ref<Node>> roots = StageTemplates(diff);
    roots.insert(roots.end(), more.begin(), more.end());
    for (const Ref<Node>& reached : TemplatesReachedFrom(roots)) PreloadPictures(*reached);
    PreloadSights(shown);
}

void PreloadSights(const std::vector<Ref<Node>>& shown) {
    if (Engine::IsHeadless()) return;
    for (const Ref<Node>& piece : shown) {
        if (piece) PreloadPictures(*piece);
    }
}

}  // namespace qm
