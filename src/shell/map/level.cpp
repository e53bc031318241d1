/*
 * Draws one campaign node from the player's saved progress. SetLevelData works out whether the
 * level is locked and fills in its number and stars; SetCurrent relies on that lock state, so it
 * has to come second.
 */
#include "shell/map/level.h"

#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "data/stage/stage_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {

QM_REGISTER(Level);

void Level::Describe(Fields& fields) {
    fields.Require("button", button);
    fields.Require("levelImage", levelImage);
    fields.Require("currentLook", currentLook);
    fields.Require("levelUnavailable", levelUnavailable);
    fields.Require("levelText", levelText);
    fields.Require("starImage", starImage);
    fields.Require("starNumberText", starNumberText);
    fields.Require("requiredStar", requiredStar);
    fields.Require("requiredStarText", requiredStarText);
}

void Level::SetLevelData(int index) {
    const DataManager& data = DataManager::Instance();
    int missingStars = 0;
    isLocked = !PlayerPrefsManager::isLevelAvailable(index, missingStars);
    if (isLocked) levelImage->SetPicture(levelUnavailable);
    levelText->SetText(std::to_string(index + 1));

    // The record is read only for levels below the player's furthest one; others show no stars.
    const int stars =
        index < PlayerPrefsManager::playerMaxLevel() ? PlayerPrefsManager::LevelRecord(index).star : 0;
    starImage->SetActive(stars > 0);
    starNumberText->SetText(fmt::format("x{}", stars));

    requiredStar->SetActive(missingStars > 0);
    // The label gives the whole requirement, not the shortfall: needing 20 and holding 15 shows
    // 20.
    if (missingStars > 0) requiredStarText->SetText(std::to_string(data.CampaignLevel(index)->starRequired));
}

void Level::SetCurrent(bool isCurrent) {
    // A locked level keeps its still picture even when it is current.
    currentLook->SetActive(isCurrent && !isLocked);
    levelImage->node->SetActive(!isCurrent || isLocked);
}

}  // namespace qm
