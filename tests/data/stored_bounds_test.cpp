/*
 * Writes out-of-range, wrongly typed or garbled values straight into Prefs and checks what the
 * accessors of PlayerPrefsManager make of them. The two table tests share one cycle: clear the
 * store, put a raw value under a key, call one accessor, compare. The raw write matters because it
 * goes past the accessors' own Set, and the clearing keeps the damage of one row out of the next.
 * The last test keeps its store from step to step and looks at what a repair leaves behind it, in
 * the store, in other balances and in level results.
 */
#include <string>
#include <variant>

#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;

// What a damaged file or a cloud copy may hold under a key: any kind, any value.
using Stored = std::variant<int, float, std::string>;

// Each kind goes in through its own setter, so an accessor can meet a key whose stored kind is not
// the one it asks for. Once the two early returns are passed, only a string is left for the
// std::get at the end.
void Store(const char* key, const Stored& value) {
    if (const int* number = std::get_if<int>(&value)) return Prefs::SetInt(key, *number);
    if (const float* number = std::get_if<float>(&value)) return Prefs::SetFloat(key, *number);
    Prefs::SetString(key, std::get<std::string>(value));
}

class StoredBoundsTest : public PlatformTest {
protected:
    const DataManager& data = DataManager::Instance();
    // Both bounds are last valid indices, taken from the loaded tables, so the expectations follow
    // the data when pets or levels are added.
    const int lastPet = Count(data.pets) - 1;
    const int lastLevel = Count(data.gameLevels) - 1;
};

TEST_F(StoredBoundsTest, HostileIntsReadAsTheNearestValueThatPlayCanProduce) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* key;
        Stored stored;
        // A plain function pointer is enough as long as the readers capture nothing; a lambda with
        // a capture would not convert to it.
        int (*read)();
        int expected;
    };
    // selectedLevelDifficulty is an object with a Set and a call operator, not a function, so a
    // lambda wraps it to give the table one signature for its readers.
    const auto difficulty = [] { return selectedLevelDifficulty(); };
    const auto level = [] { return selectedLevel(); };
    const auto left = [] { return leftPet(); };
    const auto right = [] { return rightPet(); };
    const auto plane = [] { return selectedAirplane(); };
    const auto maxLevel = [] { return playerMaxLevel(); };
    const auto money = [] { return gold(); };
    const auto gems = [] { return diamond(); };
    const auto fuel = [] { return energy(); };
    const auto bonus = [] { return playerEnergyRecharge(); };
    const auto cap = [] { return maxEnergy(); };
    const auto medals = [] { return redMedal(); };
    const auto tickets = [] { return ticket(); };
    const auto stones = [] { return stoneWorldBoss(); };
    const auto cards = [] { return GetUniqueCard(1); };
    const auto winGifts = [] { return receivedWinGift(); };
    const auto stars = [] { return levelStars(0); };
    const auto viewed = [] { return viewLevelIndex(); };
    const auto gifts = [] { return maxOnlineReward(); };
    const auto tutorial = [] { return tutorialProgress(); };
    // The state is reached through the assembled pet list rather than a reader of its own, and
    // cast because the table compares ints.
    const auto state = [] { return static_cast<int>(petDataList().at(0).state); };
    const auto pack = [] { return CurrentSpecialPackId(); };
    // Two kinds of repair are mixed here. Ordered quantities go to the nearest end: difficulty 7
    // reads as 2, and a level of kIntMax as lastLevel. Choices that name something go back to the
    // default instead: pet 99 reads as -1, not as lastPet. The ends differ by key too:
    // player_max_level may be one past the last index, and gold may be as large as an int holds.
    const Case cases[] = {
        {"selected_level_difficulty", 7, difficulty, 2},
        {"selected_level_difficulty", -1, difficulty, 0},
        {"selected_level_difficulty", kIntMin, difficulty, 0},
        {"selected_level", kIntMax, level, lastLevel},
        {"selected_level", -1, level, 0},
        {"selected_level", 1e38f, level, 0},  // A float where an int belongs reads as the default.
        {"left_pet", 99, left, -1},
        {"left_pet", -2, left, -1},
        {"right_pet", kIntMax, right, -1},
        {"right_pet", lastPet, right, lastPet},
        {"selected_airplane", 99, plane, 0},
        {"selected_airplane", kIntMin, plane, 0},
        {"player_max_level", -1, maxLevel, 0},
        {"player_max_level", kIntMax, maxLevel, lastLevel + 1},
        {"player_gold", kIntMin, money, 0},
        {"player_gold", kIntMax, money, kIntMax},
        {"player_gold", std::string("{"), money, 0},
        {"player_diamond", -1, gems, 0},
        {"energy", kIntMin, fuel, 0},
        {"player_energy_recharge", kIntMin, bonus, 0},
        {"player_max_energy", kIntMin, cap, data.maxEnergy},
        {"player_max_energy", kIntMax, cap, data.maxEnergy},
        {"player_max_energy", kNaN, cap, data.maxEnergy},  // Not an int: the database's cap.
        {"player_red_medal", kIntMin, medals, 0},
        {"player_ticket", -1, tickets, 0},
        {"stone_world_boss", kIntMin, stones, 0},
        {"plane_unique_1", kIntMin, cards, 0},
        {"player_received_win_gift", -1, winGifts, 0},
        {"level_star_0", 99, stars, 9},
        {"view_level_index", kIntMax, viewed, 0},
        {"player_max_online_reward", kIntMax, gifts, Count(data.onlineGifts)},
        {"tutorial_progress", kIntMin, tutorial, 0},
        {"pet_state_0", 5, state, 0},  // Not a pet that the player owns.
        {"current_special_pack_id", 99, pack, -1},
    };
    for (const Case& test : cases) {
        Prefs::DeleteAll();
        Store(test.key, test.stored);
        // All rows fail at this one line, so the key and the stored value in the message are what
        // tells them apart.
        EXPECT_EQ(test.read(), test.expected) << test.key << " " << testing::PrintToString(test.stored);
    }
}

TEST_F(StoredBoundsTest, ListsReadAtTheirLengthWithElementsWithinRange) {
    // 200,000 characters for a list of six: the reader has to stop at the list's length, whatever
    // the text holds.
    const std::string longList = [] {
        std::string text;
        for (int i = 0; i < 100'000; ++i) text += "1|";
        return text;
    }();
    struct Case {
        const char* key;
        std::string stored;
        std::vector<int> (*read)();
        std::vector<int> expected;
    };
    const auto shop = [] { return cardShopValue(); };
    const auto endless = [] { return endlessSkill(); };
    const auto boss = [] { return worldBossSkill(); };
    const auto prizes = [] { return gachaRowSuperPrizeItem(); };
    const auto scores = [] { return levelHighScores(0); };
    const auto quests = [] { return todayQuests(); };
    const auto newPlanes = [] { return planeNewList(); };
    // The first four lists have a fixed length: short text is padded with zeros and surplus
    // elements are dropped. What a bad element becomes depends on the key: 5 is lowered to 1 in
    // card_shop_daily but reads as 0 in endless_skill, so "5|1|1|1|" gives 0, 1, 1. The last two
    // lists vary in length and leave bad elements out, so "99999|0|-1|" keeps just the 0.
    const Case cases[] = {
        {"card_shop_daily", "", shop, {0, 0, 0, 0, 0, 0}},
        {"card_shop_daily", "0|", shop, {0, 0, 0, 0, 0, 0}},
        {"card_shop_daily", "-99999999|", shop, {0, 0, 0, 0, 0, 0}},
        {"card_shop_daily", "1|5|", shop, {1, 1, 0, 0, 0, 0}},
        {"card_shop_daily", longList, shop, {1, 1, 1, 1, 1, 1}},
        {"card_shop_daily", "{", shop, {0, 0, 0, 0, 0, 0}},
        {"endless_skill", "1|", endless, {1, 0, 0}},
        {"endless_skill", "5|1|1|1|", endless, {0, 1, 1}},
        {"world_boss_skill", "-5|2147483647|", boss, {0, kIntMax, 0}},
        {"gacha_row_super_prize_item", "", prizes, {0, 0, 0, 0, 0, 0}},
        {"level_highscore_0", "-2147483648|", scores, {0, 0, 0}},
        {"today_quests", "99999|0|-1|", quests, {0}},
        {"plane_new_list", "2147483647|1|-1|", newPlanes, {1}},
    };
    for (const Case& test : cases) {
        Prefs::DeleteAll();
        Prefs::SetString(test.key, test.stored);
        // The cut to 40 characters keeps the long list from flooding the output when its row
        // fails.
        EXPECT_EQ(test.read(), test.expected) << test.key << " " << test.stored.substr(0, 40);
    }
}

TEST_F(StoredBoundsTest, RepairsKeepEverythingElseAndLoseNoResult) {
    // A tier that no play stores is worked out from the plane's level again, not raised to the top.
    Prefs::SetInt("plane_level_0", 0);
    Prefs::SetInt("skill_index0", 99);
    EXPECT_EQ(GetIndexSkill(0), 0);
    // This repair is written back to the store, unlike that of the gold further down.
    EXPECT_EQ(Prefs::GetInt("skill_index0"), 0);

    // The collected flags of the online gifts grow with the gifts, not with a count past the table.
    maxOnlineReward.Set(kIntMax);
    EXPECT_THAT(receivedOnlineReward(), SizeIs(Count(data.onlineGifts)));

    // A win in a difficulty that does not exist is stored in the hardest; a loss likewise.
    playerMaxLevel.Set(1);
    selectedLevelDifficulty.Set(9);
    UpdatePlayerLevelData(700, 3, 0, {0, 0, 0, 0, 0, 0, 1, 1, 1});
    IncreasePlayerLevelLoseCount(0, selectedLevelDifficulty());
    // The 9 reads back as difficulty 2, so both the score and the loss land in the last of three
    // slots, and the two easier ones stay at 0.
    EXPECT_THAT(levelHighScores(0), ElementsAre(0, 0, 700));
    EXPECT_THAT(levelLoseCounts(0), ElementsAre(0, 0, 1));

    // A damaged balance does not touch the others.
    AddMoney(GameCurrencyType::Diamond, 40);
    // Damaged only after the diamonds are credited, so a repair that reset every balance would
    // lose the 40.
    Prefs::SetInt("player_gold", kIntMin);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(diamond(), 40);
    EXPECT_EQ(Prefs::GetInt("player_gold"), kIntMin);  // Repaired on reading; the store keeps what it had.

    // NaN compares false with both ends of a range, so a check built from such comparisons alone
    // can let it through. Both speeds have to come out as 1.
    Prefs::SetFloat("map_speed", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(mapSpeed(), 1);
    Prefs::SetFloat("enemy_bullet_speed", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(enemyBulletSpeed(), 1);
    // No step above sets the card shop, so this is the reading of an absent key.
    EXPECT_THAT(cardShopValue(), Each(0));
}

}  // namespace
}  // namespace qm
