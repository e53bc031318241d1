/*
 * Reads every limit from the DataManager singleton at the moment of the call. For an empty table
 * the "Last" functions give -1, an index that fits no entry, while the counts give 0.
 */
#include "data/prefs/content_limits.h"

#include "data/data_manager.h"

namespace qm::ContentLimits {

int LastPlane() {
    return Count(DataManager::Instance().playerPlanes) - 1;
}

int LastPet() {
    return Count(DataManager::Instance().pets) - 1;
}

int LastLevel() {
    return LevelCount() - 1;
}

int LevelCount() {
    return Count(DataManager::Instance().gameLevels);
}

int LastDailyQuest() {
    return Count(DataManager::Instance().dailyQuests) - 1;
}

int LastSpecialPack() {
    return Count(DataManager::Instance().specialIAPPacks) - 1;
}

int BaseMaxEnergy() {
    return DataManager::Instance().maxEnergy;
}

int OnlineGiftCount() {
    return Count(DataManager::Instance().onlineGifts);
}

}  // namespace qm::ContentLimits
