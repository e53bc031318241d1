#include "economy/offers/game_event_manager.h"

#include <limits>

#include "data/offers/special_iap_pack.h"
#include "data/player_prefs_manager.h"

namespace qm {

QM_REGISTER(GameEvent);
QM_REGISTER(GameEventManager);

void GameEvent::Describe(Fields& fields) {
    fields.Add("duration", duration);
    fields.Add("packId", packId);
}

void GameEventManager::Describe(Fields& fields) {
    fields.Add("starterDiscount", starterDiscount);
    fields.Add("navi", navi);
}

void GameEventManager::OnCreate() {
    if (Instance) return Destroy(node);
    Instance = this;
    Scenes::KeepAcrossLoads(node);
}

double GameEventManager::CheckStarterPack() {
    return PlayerPrefsManager::starterPack() ? NOT_AVAILABLE : std::numeric_limits<double>::max();
}

double GameEventManager::CheckStarterPackDiscount() {
    return PlayerPrefsManager::vipPack() ? NOT_AVAILABLE : 1;
}

double GameEventManager::CheckNaviPack() {
    return NOT_AVAILABLE;
}

}  // namespace qm
