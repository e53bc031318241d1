// The keys of the saved state that the cloud copy carries, by kind and in the document's order.
#pragma once

#include "data/enums.h"

namespace qm::CloudKeys {

// The keys made of a prefix and each number from 0 up to, but not including, `count`.
struct Family {
    // Joined to the number with nothing between them, so any underscore belongs to the prefix:
    // "level_star_" gives level_star_0, while "skill_index" gives skill_index0.
    const char* prefix;
    // A count of 20 ends at number 19; a value stored under number 20 would not be copied.
    int count;
};

// Covers the numbers 0 to 99 in each family that uses it. Raising it adds nothing to a document by
// itself, because CollectData leaves out keys that the store does not hold.
inline constexpr int kLevels = 100;
// Shared by the plane, pet and skill_index families, so a change widens or narrows all of them
// together.
inline constexpr int kCraft = 20;  // Planes, or pets.

// clang-format off
inline constexpr const char* stringKeys[] = {
    "first_run", "player_invite_friends", "player_invite_next_friends",
    "player_invite_next_invitable_friends", "endless_selected_plane_indexes", "last_time_ticket_boss_video",
    "player_sub_weapon", "player_equipment_sort", "player_sub_weapon_sort", "vide_free_menu_last_time",
    "video_view_time", "card_shop_daily", "last_time_buy_card_shop", "last_time_unlimited_nenergy",
    "plane_new_list", "equipment_new_list", "subweapon_new_list", "last_energy_time",
    "last_gacha_refresh_time", "last_gacha_row_video_time", "gacha_row_super_prize_item",
    "player_online_time", "player_received_online_reward", "last_login", "today_quests", "endless_score",
    "endless_score_highest_wave", "endless_skill", "world_boss_skill", "world_boss_score",
    "time_end_world_boss", "player_equipment", "pets_new_list", "data_game_hash", "time_suggest_package",
};

// Values kept as text, which CollectData skips when empty. The three level families and two plane
// families make 3 x 100 + 2 x 20 = 340 keys to look up.
inline constexpr Family stringsKeys[] = {
    {"level_highscore_", kLevels}, {"level_mission_passed_", kLevels}, {"level_diff_lose_count_", kLevels},
    {"plane_equip_", kCraft}, {"plane_sub_weapon_", kCraft},
};

// Each entry must equal the stored key letter for letter, or its value is silently left out of the
// copy. player_multicard_ is a whole key here, with no number added. player_gold has to stay in
// the list: HoldsASave looks for it in every copy, and without it each new upload would be judged
// damaged when it is loaded.
inline constexpr const char* intKeys[] = {
    "selected_level", "selected_level_difficulty", "view_level_index", "previous_level",
    "previous_difficult", "player_gold", "player_diamond", "player_multicard_", "selected_airplane",
    "unlock_new_level", "player_max_level", "settings_disable_music", "settings_disable_sound",
    "settings_disable_vibrate", "player_name_updated", "player_score_updated", "left_pet", "right_pet",
    "viewed_level", "lose_continuous", "play_count", "viewed_plane", "viewed_equip", "viewed_sub_weapon",
    "applied_preitem_support", "applied_preitem_ammo", "applied_preitem_health", "applied_preitem_skill",
    "applied_preitem_gold", "applied_preitem_drop", "player_preitem_ammo", "player_preitem_health",
    "player_preitem_skill", "player_preitem_gold", "player_preitem_drop", "player_energy_limit_buy",
    "player_energy_recharge", "player_max_energy", "energy", "gacha_daily_gift", "player_ticket",
    "lucky_point", "lucky_point_max", "gacha_row_video", "gacha_row_open_video", "player_win_count",
    "player_received_win_gift", "campaign_win_count", "world_boss_win_count", "player_max_online_reward",
    "login_day", "revceived_login_reward", "has_buy_gold", "has_buy_diamond", "has_buy_energy",
    "daily_buy_gold", "daily_buy_diamond", "daily_buy_energy", "quick_view_screen", "rate_point",
    "rate_dialog_view_daily", "endless_extra_member", "endless_start_from_highscore",
    "endless_highest_wave", "endless_highest_point", "endless_done", "endless_done_first",
    "endless_highest_small_wave", "endless_rewarded_item", "ticket_world_boss", "ticket_world_boss_bonus",
    "ticket_boss_video", "update_time_world_boss", "take_reward_world_boss", "stone_world_boss",
    "check_add_stone_world_boss", "notice_reward_world_boss", "player_name_change",
    "player_equipment_max_index", "player_sub_weapon_max_index", "energy_recharge_count",
    "current_special_pack_id", "player_die_continously_count", "watch_video_respawn_mainplay",
    "watch_video_free_menu", "vide_free_menu_refresh", "check_first_show_daily_gift", "tutorial_value",
    "tutorial_progress", "tutorial_upgrade_count", "is_tutorial", "drop_item_enemy_count",
    "compensation_card", "gem_bonus_compensation_card", "gold_bonus_compensation_card", "star_box_progress",
    "star_rank", "star_rank_daily_gift", "box_video_shop_watch_all_time", "notify_upgrade_plane",
    "warning_combine_item", "daily_quest_random_stage", "daily_watch_ad", "total_watch_ad",
    "player_lose_count", "player_win_continuous", "level_repeat_suggest", "number_suggest_in_day",
    "number_all_suggest_in_day", "notify_endless_open", "notify_world_boss_open", "data_migrate_v1",
};

// The plane_state_ family supplies plane_state_0, the other key that HoldsASave demands, so it
// must remain here with a count of at least 1. The eight kCraft families and the two kLevels
// families make 8 x 20 + 2 x 100 = 360 keys, plus one for each difficulty.
inline constexpr Family intsKeys[] = {
    {"plane_level_", kCraft}, {"plane_state_", kCraft}, {"plane_unlock_skill_", kCraft},
    {"plane_unique_", kCraft}, {"plane_evolve_tier_", kCraft}, {"skill_index", kCraft},
    {"pet_level_", kCraft}, {"pet_state_", kCraft},
    {"clear_map_boss_", kLevels}, {"level_star_", kLevels}, {"player_max_level_difficult", kDifficultyCount},
};

// Copied into intFields beside the keys above, so a name used here must not stand for something
// else there.
inline constexpr const char* namedCounters[] = {
    "KilledTotal", "CollectedGold", "CollectedStar", "GotLevel", "MaxUpgrade", "ClearedMap", "GotGold",
    "SpentGold", "KilledBoss", "GotEquipment", "FusionTimes", "UsedSupportItem", "PurchaseItem",
    "GotRareEquipment", "GotEpicEquipment", "GotLegendaryEquipment", "GotPet", "UpgradeAircraft",
    "GotAircraft", "UpgradePet", "ClearMapBoss",
};

// Kept apart because the list decides the type: these are read with GetFloat and restored with
// SetFloat. Moving a key to another list would bring it back as another type.
inline constexpr const char* floatKeys[] = {"map_speed", "enemy_bullet_speed"};

// What every save holds from the first start on, before the first flight: the gold and the first plane, which
// a new game is given and never loses. A copy that lacks either of them is not a save.
inline constexpr const char* savedByEveryGame[] = {"player_gold", "plane_state_0"};
// clang-format on

}  // namespace qm::CloudKeys
