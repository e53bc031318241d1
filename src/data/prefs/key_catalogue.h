// Every fixed key of the saved state, with its kind and default. The texts are the save format, misspellings
// and all: renaming one loses the players' data.
#pragma once

#include "data/enums.h"
#include "data/prefs/content_limits.h"
#include "data/prefs/pref_key.h"

namespace qm::PlayerPrefsManager {

// Stamps read as the clock's reading when their text does not read, which at worst makes their wait start
// again; these instead read as never, because a stamp of now would give a paid period for nothing.
inline constexpr StampRule kStartsAPeriod{StampRule::Unreadable::Never};
// The end of the world boss's week, on the universal clock: the server sets it up to a week ahead, and a day
// more is left for the difference of the clocks.
inline constexpr StampRule kEndOfWeek{StampRule::Unreadable::Never, 8.0 * 24 * 60 * 60, true};
// What play can produce, for the keys whose readers count with them or index tables by them.
inline constexpr IntRange kCount = IntRange::AtLeast(0);
inline constexpr IntRange kFlag{0, 1};
// A flag or state that grants something, and is 0 when missing: what is neither 0 nor 1 grants nothing.
inline constexpr IntRange kGrant = kFlag.OrDefault();
inline constexpr IntRange kDifficulty{0, kDifficultyCount - 1};
inline constexpr IntRange kLevel{0, ContentLimits::LastLevel};
inline constexpr IntRange kPlane = IntRange(0, ContentLimits::LastPlane).OrDefault();
inline constexpr IntRange kPlaneOrNone = IntRange(-1, ContentLimits::LastPlane).OrDefault();
inline constexpr IntRange kPetOrNone = IntRange(-1, ContentLimits::LastPet).OrDefault();

// Settings and device.
extern const RuledKey<bool> disableMusic;  // Also switches the music source.
extern const RuledKey<bool> disableSound;  // Also switches the engine noise.
inline constexpr BoolKey disableVibrate{"settings_disable_vibrate"};
extern const RuledKey<float> mapSpeed;  // The pace of the battle; 1 is normal.
inline constexpr FloatKey enemyBulletSpeed{"enemy_bullet_speed", 1};
inline constexpr BoolKey LoginSelected{"login_method_selected"};
// A stamp that does not read still says that the game has run: only a missing one makes a new player.
inline constexpr TimeKey firstRun{"first_run"};
extern const RuledKey<QuickViewScreen> quickViewScreen;  // Deleted when read.

// Campaign.
inline constexpr IntKey selectedLevel{"selected_level", 0, kLevel};
inline constexpr IntKey selectedLevelDifficulty{"selected_level_difficulty", 0, kDifficulty};
// The level whose panel the hangar leads back to; -1 is none.
inline constexpr IntKey viewLevelIndex{"view_level_index", 0,
                                       IntRange(-1, ContentLimits::LastLevel).OrDefault()};
inline constexpr IntKey previousLevel{"previous_level", 0, kCount};
inline constexpr IntKey previousDifficulty{"previous_difficult", 0, kDifficulty};
inline constexpr IntKey playerMaxLevel{"player_max_level", 0,
                                       IntRange(0, ContentLimits::LevelCount)};  // The highest open level.
inline constexpr BoolKey unlockNewLevel{"unlock_new_level"};
extern const RuledKey<int> viewedLevel;  // Deleted when read; `playerMaxLevel` when missing.
inline constexpr IntKey loseContinuous{"lose_continuous", 0, kCount};
inline constexpr IntKey winContinuous{"player_win_continuous", 0, kCount};
inline constexpr IntKey playCount{"play_count", 0, kCount};
inline constexpr IntKey campaignWinCount{"campaign_win_count", 0, kCount};
inline constexpr IntKey winCount{"player_win_count", 0, kCount};
inline constexpr IntKey loseCount{"player_lose_count", 0, kCount};
inline constexpr IntKey receivedWinGift{"player_received_win_gift", 0, kCount};
inline constexpr IntKey DieContinouslyCount{"player_die_continously_count", 0, kCount};
inline constexpr IntKey dropItemEnemyCount{"drop_item_enemy_count", 0, kCount};  // Numbers the spawns.
inline constexpr IntKey ScoreReported{"campaign_socore_reported", 0, kCount};
inline constexpr IntKey bossEventEnableID{"active_event_id", -1};
inline constexpr IntKey bossEventShowInDay{"boss_met_in_a_day", 0, kCount};
inline constexpr IntKey canPlayWithoutEvent{"campaing_play_without_event", 0, kCount};

// Currencies and energy.
extern const RuledKey<int> gold;  // Change balances through AddMoney.
extern const RuledKey<int> diamond;
inline constexpr IntKey purpleMedal{"player_purple_medal", 0, kCount};
inline constexpr IntKey orangeMedal{"player_orange_medal", 0, kCount};
inline constexpr IntKey redMedal{"player_red_medal", 0, kCount};
extern const RuledKey<int> sockPoint;
inline constexpr FloatKey totalSockXmas{"total_sock_xmas"};
inline constexpr IntKey sockVideosToday{"watch_video_sock_xmas"};
extern const RuledKey<int> energy;  // Starts full, and may exceed the cap.
inline constexpr TimeKey lastEnergyTime{"last_energy_time"};
// Read it through maxEnergy(). Play stores only the database's value.
inline constexpr IntKey baseMaxEnergy{"player_max_energy", 0,
                                      IntRange::Exactly(ContentLimits::BaseMaxEnergy)};
extern const RuledKey<int> playerEnergyRecharge;  // A bonus on the energy cap, never below 0.
inline constexpr IntKey playerEnergyLimitBuyCount{"player_energy_limit_buy", 0, kCount};
inline constexpr IntKey energyRechargeCount{"energy_recharge_count", 0, kCount};
// Counts only while a pack that gives it is on record.
inline constexpr TimeKey lastTimeUnlimitedEnergy{"last_time_unlimited_nenergy", kStartsAPeriod};
inline constexpr BoolKey notifyUpgradePlane{"notify_upgrade_plane"};

// Planes.
extern const RuledKey<int> selectedAirplane;  // 0 when it names no plane of the database.
inline constexpr IntKey MultiCard{"player_multicard_", 0, kCount};  // Cards that suit any plane.
inline constexpr IntListKey planeNewList{"plane_new_list", 0, kPlane};
inline constexpr IntKey viewedPlane{"viewed_plane", -1, kPlaneOrNone};

// Pets.
inline constexpr IntKey leftPet{"left_pet", -1, kPetOrNone};  // -1 is no pet.
inline constexpr IntKey rightPet{"right_pet", -1, kPetOrNone};
inline constexpr IntListKey petNewList{"pets_new_list", 0, IntRange(0, ContentLimits::LastPet).OrDefault()};

// Equipment and sub-weapons.
inline constexpr IntKey playerEquipmentMaxIndex{"player_equipment_max_index", 0, kCount};
inline constexpr IntListKey playerEquipmentSort{"player_equipment_sort"};
inline constexpr IntListKey equipmentNewList{"equipment_new_list"};
inline constexpr IntKey viewedEquipment{"viewed_equip"};
inline constexpr IntKey playerSubWeaponMaxIndex{"player_sub_weapon_max_index", 0, kCount};
inline constexpr IntListKey playerSubWeaponSort{"player_sub_weapon_sort"};
inline constexpr IntListKey subweaponNewList{"subweapon_new_list"};
inline constexpr IntKey viewedSubWeapon{"viewed_sub_weapon"};
inline constexpr BoolKey warningCombineItem{"warning_combine_item"};

// Pre-battle items.
inline constexpr IntKey playerPreItemAmmo{"player_preitem_ammo", 0, kCount,
                                          EventID::OnPlayerPreItemAmmoChanged};
inline constexpr IntKey playerPreItemHealth{"player_preitem_health", 0, kCount,
                                            EventID::OnPlayerPreItemHealthChanged};
inline constexpr IntKey playerPreItemSkill{"player_preitem_skill", 0, kCount,
                                           EventID::OnPlayerPreItemSkillChanged};
inline constexpr IntKey playerPreItemGold{"player_preitem_gold", 0, kCount,
                                          EventID::OnPlayerPreItemGoldChanged};
inline constexpr IntKey playerPreItemDrop{"player_preitem_drop", 0, kCount,
                                          EventID::OnPlayerPreItemDropChanged};
inline constexpr IntKey appliedPreItemSupport{"applied_preitem_support", 0, kCount};
inline constexpr IntKey appliedPreItemAmmo{"applied_preitem_ammo", 0, kCount};
inline constexpr IntKey appliedPreItemHealth{"applied_preitem_health", 0, kCount};
inline constexpr IntKey appliedPreItemSkill{"applied_preitem_skill", 0, kCount};
inline constexpr IntKey appliedPreItemGold{"applied_preitem_gold", 0, kCount};
inline constexpr IntKey appliedPreItemDrop{"applied_preitem_drop", 0, kCount};

// Gacha, cards and star rank.
extern const RuledKey<int> gachaRefresh;  // The refill starts at the first use of a full count.
inline constexpr TimeKey lastGachaRefreshTime{"last_gacha_refresh_time"};
inline constexpr BoolKey gachaDailyGift{"gacha_daily_gift"};
inline constexpr IntKey ticket{"player_ticket", 0, kCount};
inline constexpr IntKey luckyPointGachaRow{"lucky_point", 0, kCount};
inline constexpr IntKey luckyPointMaxGachaRow{"lucky_point_max", 0, kCount};
extern const RuledKey<int> gachaRowVideo;  // A gain restarts the refill.
inline constexpr TimeKey lastGachaRowWatchTime{"last_gacha_row_video_time"};
inline constexpr IntKey gachaRowOpenVideo{"gacha_row_open_video", 1, kFlag};
inline constexpr IntListKey gachaRowSuperPrizeItem{"gacha_row_super_prize_item", 6, kFlag};
inline constexpr IntListKey cardShopValue{"card_shop_daily", 6, kFlag};
inline constexpr TimeKey lastTimeBuyCardShop{"last_time_buy_card_shop"};
inline constexpr BoolKey compensationCard{"compensation_card"};
inline constexpr IntKey gemBonusCompensation{"gem_bonus_compensation_card"};
inline constexpr IntKey goldBonusCompensation{"gold_bonus_compensation_card"};
inline constexpr IntKey starBoxProgress{"star_box_progress", 0, kCount};
inline constexpr IntKey starRank{"star_rank"};
inline constexpr BoolKey starRankDailyGift{"star_rank_daily_gift", true};

// Endless mode.
inline constexpr BoolKey extraMember{"endless_extra_member"};
extern const RuledKey<bool> startFromHighScore;  // Deleted when read.
inline constexpr IntListKey selectedPlaneIndexes{"endless_selected_plane_indexes", 0, kPlaneOrNone};
inline constexpr DoubleKey endlessScore{"endless_score", 0, 0};
inline constexpr DoubleKey endlessScoreHighestWave{"endless_score_highest_wave", 0, 0};
inline constexpr IntKey endlessHighestPhase{"endless_highest_wave", 1, IntRange::AtLeast(1)};
inline constexpr IntKey endlessHighestWave{"endless_highest_small_wave", 0, kCount};
inline constexpr IntListKey endlessSkill{"endless_skill", 3, kGrant};
inline constexpr IntKey endlessHighestPoint{"endless_highest_point", 0, kCount};
inline constexpr IntKey endlessDone{"endless_done", 0, kCount};
inline constexpr BoolKey endlessDoneFirst{"endless_done_first"};
inline constexpr IntKey endlessRewardedItem{"endless_rewarded_item", 0, kCount};
inline constexpr BoolKey notifyEndless{"notify_endless_open", true};

// World boss.
inline constexpr IntListKey worldBossSkill{"world_boss_skill", 3, kCount};
inline constexpr IntKey ticketWorldBoss{"ticket_world_boss", 0, kCount};
inline constexpr IntKey ticketWorldBossBonus{"ticket_world_boss_bonus", 0, kCount};
extern const RuledKey<int> ticketBossVideo;  // A gain restarts the refill.
inline constexpr TimeKey lastTicketBossVideoWatchTime{"last_time_ticket_boss_video"};
inline constexpr DoubleKey worldBossScore{"world_boss_score", 0, 0};
inline constexpr IntKey WorldBossWinCount{"world_boss_win_count", 0, kCount};
inline constexpr TimeKey timeEndWorldBoss{"time_end_world_boss", kEndOfWeek};
inline constexpr BoolKey updateTimeWorldBoss{"update_time_world_boss"};
inline constexpr BoolKey takeRewardWorldBoss{"take_reward_world_boss"};
inline constexpr IntKey stoneWorldBoss{"stone_world_boss", 0, kCount};
inline constexpr BoolKey checkAddStoneWorldBoss{"check_add_stone_world_boss"};
inline constexpr BoolKey checkNoticeReward{"notice_reward_world_boss"};
inline constexpr BoolKey notifyWorldBoss{"notify_world_boss_open", true};

// Gifts, login, quests, rating and invites.
extern const RuledKey<double> onlineTime;  // Milliseconds; never more than the day has had since `lastLogin`.
extern const RuledKey<std::vector<int>> receivedOnlineReward;  // Padded to `maxOnlineReward`.
inline constexpr IntKey maxOnlineReward{"player_max_online_reward", 0,
                                        IntRange(0, ContentLimits::OnlineGiftCount)};
inline constexpr IntKey loginDay{"login_day", 1, IntRange::AtLeast(1)};
inline constexpr TimeKey lastLogin{"last_login"};
inline constexpr IntKey receivedLoginReward{"revceived_login_reward", 0, kCount,
                                            EventID::OnPlayerDailyRewardReceived};
inline constexpr BoolKey checkFirstShowDailyGift{"check_first_show_daily_gift"};
inline constexpr IntListKey todayQuests{"today_quests", 0,
                                        IntRange(0, ContentLimits::LastDailyQuest).OrDefault()};
inline constexpr IntKey dailyQuestStageRandom{"daily_quest_random_stage", 0, kLevel};
inline constexpr IntKey ratePoint{"rate_point", 6};
inline constexpr IntKey rateViewDaily{"rate_dialog_view_daily", 0, kCount};
inline constexpr IntKey receivedInviteReward{"player_received_invite_reward", 0, kCount};
inline constexpr TextListKey inviteFriends{"player_invite_friends"};
inline constexpr TextListKey dailyInviteFriends{"player_daily_invite_friends"};
inline constexpr TextKey nextFriends{"player_invite_next_friends"};
inline constexpr TextKey nextInvitableFriends{"player_invite_next_invitable_friends"};
inline constexpr IntKey playerNameChangeCount{"player_name_change", 0, kCount};
inline constexpr IntKey dailyWatchAd{"daily_watch_ad", 0, kCount};
inline constexpr IntKey totalWatchAd{"total_watch_ad", 0, kCount};

// Shop, packs, premium and rewarded videos.
inline constexpr BoolKey hasBuyIAP{"has_buy_iap"};
inline constexpr BoolKey hasBuyGold{"has_buy_gold", false, EventID::OnPurchaseGold};
inline constexpr BoolKey hasBuyDiamond{"has_buy_diamond", false, EventID::OnPurchaseDiamond};
inline constexpr BoolKey hasBuyEnergy{"has_buy_energy", false, EventID::OnPurchaseEnergy};
inline constexpr BoolKey dailyBuyGold{"daily_buy_gold"};
inline constexpr BoolKey dailyBuyDiamond{"daily_buy_diamond"};
inline constexpr BoolKey dailyBuyEnergy{"daily_buy_energy"};
inline constexpr BoolKey noAd{"no_ads"};
inline constexpr BoolKey removeAds{"remove_ads_playerpref"};
inline constexpr IntKey dailyInappPackIndex{"inapp_pack_index"};
inline constexpr BoolKey starterPack{"starter_pack"};
inline constexpr BoolKey aircraftPack{"aircraft_pack"};
inline constexpr BoolKey vipPack{"vip_pack"};
inline constexpr BoolKey airmanPackAlreadyBuy{"airman_pack_already_buy"};
inline constexpr BoolKey airBornePackAlreadyBuy{"airborn_pack_already_buy"};
inline constexpr BoolKey generalPackAlreadyBuy{"general_pack_already_buy"};
inline constexpr BoolKey marshalPackAlreadyBuy{"marshal_pack_already_buy"};
inline constexpr BoolKey xmasPack2Rare{"xmas_pack2_rare"};
inline constexpr IntKey CurrentSpecialPackId{"current_special_pack_id", -1,
                                             IntRange(-1, ContentLimits::LastSpecialPack).OrDefault()};
extern const RuledKey<bool> isPremium;  // Lapses by itself; raises the energy cap while it lasts.
inline constexpr TimeKey lastBuyPremiumTime{"vide_free_premium_last_time", kStartsAPeriod};
inline constexpr TimeKey lastBuyPremiumTimeServer{"player_premium_last_time_server", kStartsAPeriod};
inline constexpr BoolKey premiumRenew{"player_premium_renew"};
inline constexpr BoolKey showPremiumPopup{"show_premium_popup"};
inline constexpr IntKey showPremiumPopupCount{"show_premium_popup_count", 0, kCount};
inline constexpr BoolKey checkPremiumTime{"check_premium_time"};
inline constexpr IntKey freeRespawnPremium{"watch_video_respawn_premium", 0, kCount};
inline constexpr IntKey videoAdsRespawn{"watch_video_respawn_mainplay", 0, kCount};
inline constexpr IntKey videoAdsDailyReward{"watch_video_free_menu", 0, kCount};
extern const RuledKey<int> freeGiftVideoRefresh;  // Running out starts the refill.
inline constexpr TimeKey lastViewVideoGiftTime{"vide_free_menu_last_time"};
inline constexpr DoubleKey videoAdsViewTime{"video_view_time", 0, 0};
inline constexpr IntKey boxVideoShopWatchsTimeAllTime{"box_video_shop_watch_all_time", 0, kCount};
inline constexpr BoolKey checkRestore{"check_restore"};
inline constexpr IntKey restoreCount{"restore_count", 0, kCount};
inline constexpr IntKey numberAllSuggestInDay{"number_all_suggest_in_day", 0, kCount};

// Tutorial.
inline constexpr BoolKey isTutorial{"is_tutorial"};
inline constexpr IntKey tutorialProgress{"tutorial_progress", 0, kCount};
inline constexpr IntKey tutorialUpgradeCount{"tutorial_upgrade_count", 0, kCount};
inline constexpr IntKey tutorialValue{"tutorial_value", 0, kCount};

// Profile, cloud copy and gameplay bundle.
inline constexpr BoolKey ProfileConnected{"profile_connected"};
inline constexpr DateTimeKey ProfileLastSaved{"profiled_last_save_time"};
inline constexpr DateTimeKey ProfileLastSavedSuccess{"profiled_last_save_success_time"};
inline constexpr BoolKey DataMigrateV1{"data_migrate_v1"};
inline constexpr TextKey LastGamePlayBundleUrl{"last_game_play_bundle_url"};
inline constexpr IntKey LastGamePlayBundleVersion{"last_game_play_bundle_version"};
inline constexpr TextKey dataGameHashs{"data_game_hash"};
inline constexpr BoolKey playerScoreUpdated{"player_score_updated"};

// Keys that carry the index of a plane, a pet, a level or a difficulty, or the name of an offer.
inline constexpr IndexedKey<IntKey> planeLevel{"plane_level_"};
inline constexpr IndexedKey<IntKey> planeState{"plane_state_", 0, kGrant};
inline constexpr IndexedKey<BoolKey> planeUnlockSkill{"plane_unlock_skill_"};
inline constexpr IndexedKey<IntKey> planeUniqueCards{"plane_unique_", 0, kCount};
inline constexpr IndexedKey<IntKey> planeEvolveTier{"plane_evolve_tier_", -1, IntRange::AtLeast(-1)};
inline constexpr IndexedKey<IntKey> planeSkillIndex{"skill_index", 0, IntRange(0, kMaxPlaneTier)};
inline constexpr IndexedKey<IntListKey> planeEquipment{"plane_equip_"};
inline constexpr IndexedKey<IntListKey> planeSubWeapons{"plane_sub_weapon_"};
inline constexpr IndexedKey<IntKey> petLevel{"pet_level_"};
inline constexpr IndexedKey<IntKey> petState{"pet_state_", 0, kGrant};
inline constexpr IndexedKey<IntListKey> levelHighScores{"level_highscore_", kDifficultyCount, kCount};
inline constexpr IndexedKey<IntKey> levelStars{"level_star_", 0,
                                               IntRange(0, kDifficultyCount* kMissionsPerDifficulty)};
inline constexpr IndexedKey<TextKey> levelMissions{"level_mission_passed_"};
inline constexpr IndexedKey<IntListKey> levelLoseCounts{"level_diff_lose_count_", kDifficultyCount, kCount};
inline constexpr IndexedKey<IntKey> maxLevelOfDifficulty{"player_max_level_difficult", 0, kCount};
inline constexpr IndexedKey<IntKey> failsOfLevel{"player_fail_level_difficult", 0, kCount};
inline constexpr IndexedKey<IntKey> mapBossCleared{"clear_map_boss_", 0, kGrant};
// The video rows' cooldowns, and the start of each 30-day pack, which counts only with the pack's count.
inline constexpr IndexedKey<TimeKey> videoTime{"last_time_watch_video_"};
inline constexpr IndexedKey<IntKey> videoCount{"watch_times_video_", 0, kCount};
inline constexpr IndexedKey<TextKey> offerLastShown{"time_suggest_package_"};
inline constexpr IndexedKey<IntKey> offerLevelMark{"level_repeat_suggest_", 0, kCount};
inline constexpr IndexedKey<IntKey> offerShowsToday{"number_suggest_in_day_", 0, kCount};

}  // namespace qm::PlayerPrefsManager
