/*
 * Checks how the offer rules are put together at a start from the built-in data and a scrambled
 * cache in the data folder. StartWith restarts the game state, plants a cache and returns the
 * rules loaded from it. Scrambled makes such a cache with the game's own CacheFile, so the tests
 * need not know its format. Rules changed by SaveContent take effect in two steps: members at
 * once, the index by name at the next start.
 */
#include "core/util/cache_file.h"
#include "data/data_manager.h"
#include "data/offers/condition_data.h"
#include "platform/data_files.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using namespace std::string_literals;

class OfferRulesTest : public PlatformTest {
protected:
    OfferRulesTest() { UseDataFolder(); }

    // The game's rules as a new start finds them, after `cache` has been left in the data folder.
    const ConditionData& StartWith(const std::optional<std::string>& cache) {
        // The cache has to be written after the restart and before Instance is asked for the
        // rules, or they would be loaded without it.
        Restart();
        if (cache) DataFiles::Write(kCacheName, *cache);
        return *DataManager::Instance().conditionGameData;
    }
    static std::string Scrambled(std::string_view text) {
        // Writes through a scratch file and reads the raw bytes back, so the result can be planted
        // under another name.
        CacheFile("scratch", kKey).Write(text);
        return DataFiles::Read("scratch.axc").value();
    }

    static constexpr char kCacheName[] = "0a9048523/2648598679.axc";
    // Must match the key that the rules are read with, or each scrambled cache would count as
    // unreadable.
    static constexpr int kKey = 129;
};

TEST_F(OfferRulesTest, AnUnreadableCacheLeavesTheBuiltInOffers) {
    // A readable cache replaces only the members it names: without listSuggest the interval
    // becomes 9 and the built-in offers stay. Cut JSON, JSON that was never scrambled and stray
    // bytes all leave the interval at 3.
    const struct {
        std::optional<std::string> cache;
        int interval;
        const char* firstOffer;
    } cases[] = {
        {std::nullopt, 3, "starter_first_wins"},
        {Scrambled(R"({"commonIntervalMinutes": 9, "listSuggest": [{"name": "a"}]})"), 9, "a"},
        {Scrambled(R"({"commonIntervalMinutes": 9})"), 9, "starter_first_wins"},
        {Scrambled("{\"commonIntervalMinutes\": 9,"), 3, "starter_first_wins"},
        {R"({"commonIntervalMinutes": 9})", 3, "starter_first_wins"},
        {"\x80\x80"s, 3, "starter_first_wins"},
    };
    for (const auto& [cache, interval, firstOffer] : cases) {
        const ConditionData& rules = StartWith(cache);
        EXPECT_EQ(rules.commonIntervalMinutes, interval) << cache.value_or("none");
        ASSERT_FALSE(ConditionData::Index().empty());
        EXPECT_EQ(ConditionData::Index().begin()->first, firstOffer);
    }
}

TEST_F(OfferRulesTest, TheLastOfOneNameWinsAndADownloadIsIndexedAtTheNextStart) {
    StartWith(Scrambled(R"({"listSuggest": [{"name": "a", "solution": {"iap": {"sku": "first"}}},
        {"name": "a", "solution": {"iap": {"sku": "second"}}}]})"));
    EXPECT_EQ(ConditionData::Index().at("a").solution.iap.sku, "second");
    // The list keeps both entries, as its size of 2 below shows; only the index folds them into
    // one.
    EXPECT_EQ(ConditionData::Index().size(), 1);

    ConditionData& rules = *DataManager::Instance().conditionGameData;
    EXPECT_FALSE(rules.SaveContent(R"({"listSuggest": [{"name": "b"}],)"));
    EXPECT_EQ(rules.listSuggest.size(), 2) << "a bad download changes nothing";
    ASSERT_TRUE(rules.SaveContent(R"({"suggestPopupDelay": 4, "listSuggest": [{"name": "b"}]})"));
    EXPECT_EQ(rules.suggestPopupDelay, 4);
    EXPECT_FALSE(ConditionData::Index().contains("b"));

    // Plants nothing, so the b found now comes from the file that SaveContent wrote.
    StartWith(std::nullopt);
    EXPECT_TRUE(ConditionData::Index().contains("b"));
    EXPECT_FALSE(ConditionData::Index().contains("a"));
}

TEST_F(OfferRulesTest, OnlyTheGamesRulesAreKeptInTheirFolder) {
    ASSERT_TRUE(CreateAsset<ConditionData>("Elsewhere")->SaveContent("{}"));
    // Two characters went in and four bytes follow the prefix, so the prefix is 4 and not 2.
    EXPECT_EQ(DataFiles::Read(".axc"), "\x04\xC3\xBA\xC3\xBC") << "the length counts bytes";
    EXPECT_FALSE(DataFiles::Read(kCacheName));
    ASSERT_TRUE(CreateAsset<ConditionData>("InGameSuggestion")->SaveContent("{}"));
    EXPECT_EQ(DataFiles::Read(kCacheName), Scrambled("{}"));
}

}  // namespace
}  // namespace qm
