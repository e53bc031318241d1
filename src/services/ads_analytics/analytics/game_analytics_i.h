#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums.h"
#include "engine/base/object.h"

namespace qm {

class Giftable;

// clang-format off
// Where a reward came from, and what money went to.
QM_ENUM(SourceCurrencyName, daily_quest, achievement, daily_gift, military, iap, gacha, shop_gem, shop_video,
        endless, world_boss, campaign, sell_equipment = 12, sell_subweapon, energy_recharge = 15, shop_card);
QM_ENUM(CategorizeName, respawn, endless, play_endless, endless_skill, shop_card, world_boss_skill,
        world_boss_ticket = 8, fusion, shop_gem, buy_energy, plane_unlock, plane_upgrade, plane_evole,
        pet_unlock, pet_upgrade, change_name, lucky_wheel_ticket, gacha_open, buy_pre_item, play_campaign);
// clang-format on

QM_ENUM(ReviveType, Free, WatchAds, Currency);

// One offer of a revive: its price, and the share of health it gives back.
struct ReviveStruct {
    ReviveType type = ReviveType::Free;
    int value = 0;
    float hpRatio = 0;

    void Describe(Fields& fields);
};

// How a campaign battle ended.
struct StageFinish {
    int stage = 0;
    int difficult = 0;
    int planeIndex = 0;
    int planeLevel = 0;
    bool pass = false;
    int star = 0;
    bool bossKilled = false;
    int loseCount = 0;
    int healthRemain = 0;
    int enemyCount = 0;
    int totalEnemy = 0;
    int currentWave = 0;
    int maxHP = 0;
    int revive = 0;
    std::string strCountHit = {};
    std::string strLoseDamge = {};
    float healthBoss = 0;
    int loseHealthPlayer = 0;
};

// What the backend rates the player's skill by.
struct SkillFigures {
    int stage = 0;
    bool pass = false;
    int remainedHPpercentage = 0;
    int damageTaken = 0;
    int hitTaken = 0;
    float damageDealPercentage = 0;
    int enemiesDefeatPercentage = 0;
    int bossDamageTakenPercentage = 0;
    int playerATK = 0;
    int playerHP = 0;
};

// The game's own events. A `stage` counts from 1; a `planeLevel` is the stored one, which counts from 0.
namespace GameAnalyticsI {

void LogStartStage(int stage, int difficult, int planeIndex, int planeLevel);
void LogSkipStage(int stage, int difficult, int planeIndex, int planeLevel, int currentWave);
// Afterwards clears the battle's tallies in GameData.
void LogFinishStage(const StageFinish& finish);
void LogFirstTimePass(int stage, int difficult, int loseCount);
void LogReplayStage(int stage, int difficult, int loseCount);
// Stores the class that the backend answers with as GameData::UserClass.
void LogPlayerSkillRating(const SkillFigures& figures);

void LogStartEndless();
void LogFinishEndLess(int bigWave, int smallWave, int killCount, int planeIndex, int maxHP, int healthRemain);
void LogStartWorldBoss();
void LogFinishWorldBoss(int planeIndex, int maxHP, int healthRemain, int deadTime);
void LogEventRevive(const ReviveStruct& reviveData, int time, int campaign);

void LogSkipTutorial(float time);
void LogEventContinueTutorial();
void LogEventStartScene(std::string_view scene);
void LogEventStartDownloadAssetbundle();
void LogEventFinishDownloadAsset(int version);
void LogVersionCampaign(std::string_view versions);
void LogEventApplicationPause();
void LogQuitGame();

void LogLevelUpPlane(std::string_view itemName, int level);
void LogBuyPlane(std::string_view itemName, GameCurrencyType moneyType, int value);
void LogGachaRowMaxIndex(int times);
void LogLoginDay(int day);
void LogXmasAction(std::string_view type, int value);
inline constexpr int kNoStage = -1;
void LogRewardClick(std::string_view screen, bool hasVideo, int levelIndex = kNoStage);

// Sets the user property of gold, diamonds or socks.
void SetUserPropertiesBalance(GameCurrencyType type, int balance);

// These mark where the game could report, and send nothing.
inline void LogSpendVirtualCurrency(GameCurrencyType, std::string_view /*item*/, int /*coins*/, int /*level*/,
                                    CategorizeName) {}
inline void LogGiftAble(SourceCurrencyName, std::string_view /*item*/, int /*level*/,
                        const std::vector<Ref<Giftable>>&) {}
inline void LogShare(std::string_view /*type*/) {}
inline void LogSessionInfo(int /*sessionId*/, int /*shopOpenNumber*/) {}

}  // namespace GameAnalyticsI
}  // namespace qm
