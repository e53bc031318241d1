/*
 * These tests follow limited-time packs from their first showing through running out, coming back
 * and being bought. A pack is addressed by its position in DataManager's list, and its progress is
 * kept in saved values, so the tests replace that list, move the clock and ask GameEventManager
 * for the seconds left. The popup tests then fill one SpecialPackPopup with a pack, read its texts
 * and report a purchase to see what is granted. The last test works on the shipped list instead.
 */
#include "core/popups/ui_controller.h"
#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/offers/special_iap_pack.h"
#include "data/player_prefs_manager.h"
#include "economy/offers/game_event_manager.h"
#include "economy/offers/special_iap_pack_manager.h"
#include "economy/offers/special_pack_popup.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

class SpecialPacksTest : public GameTest {
protected:
    // The database offers just these packs, in this order.
    void Offer(std::initializer_list<std::string_view> packs) {
        std::vector<Ref<SpecialIAPPack>>& offered = DataManager::Instance().specialIAPPacks;
        offered.clear();
        for (const std::string_view members : packs) {
            // The size before the push is the pack's position, so Pack0 has id 0 and Pack1 id 1.
            // The path is the title too, which keeps the packs' stored keys apart.
            const std::string path = fmt::format("Pack{}", offered.size());
            Resources::Define(path, fmt::format(R"({{"asset": "SpecialIAPPack", "title": "{}", {},
                "iapData": {{"asset": "IAPData", "gold": 100}}}})",
                                                path, members));
            offered.push_back(Resources::Require<SpecialIAPPack>(path));
        }
    }
    static void PassMinutes(double minutes) { Clock::Advance(minutes * kSecondsPerMinute); }

    // Made anew for each test, as it is a member of the fixture.
    Ref<GameEventManager> events = Make<GameEventManager>();
};

TEST_F(SpecialPacksTest, APackRunsOutAfterItsFirstShowingAndARepeatingOneReturns) {
    Offer({R"("vanishedTime": 30, "isRepeat": true, "loopTime": 2)", R"("vanishedTime": 60)"});
    // The first check starts Pack0's countdown and returns all of it: 30 minutes, or 1800 seconds.
    EXPECT_EQ(events->CheckSpecialPack(), 30 * kSecondsPerMinute);
    EXPECT_EQ(events->GetCurrentSpecialPackID(), 0);
    PassMinutes(10);
    EXPECT_EQ(GameEventManager::CheckSpecialPackTime(0), 20 * kSecondsPerMinute);

    // 35 minutes after the first showing, so the 30 minutes are over.
    PassMinutes(25);
    EXPECT_EQ(events->CheckSpecialPack(), -1)
        << "the first pack, gone but not yet marked, holds back the next";
    // With Pack0 set as the current pack, the next time check finds it run out, marks it as gone
    // and puts the current id back to -1. Asked again, it answers a plain -1, and Pack1 can start.
    Saved::CurrentSpecialPackId.Set(0);
    EXPECT_LE(GameEventManager::CheckSpecialPackTime(0), 0);
    EXPECT_EQ(Saved::CurrentSpecialPackId(), -1);
    EXPECT_EQ(GameEventManager::CheckSpecialPackTime(0), -1);
    EXPECT_EQ(events->CheckSpecialPack(), 60 * kSecondsPerMinute);
    EXPECT_EQ(events->GetCurrentSpecialPackID(), 1);

    // Pack1 started at minute 35 and ended at 95. The clock is now at 125, past Pack0's loop of 2
    // hours (120 minutes), so Pack0 returns with its full 30 minutes.
    PassMinutes(90);
    EXPECT_EQ(events->CheckSpecialPack(), 30 * kSecondsPerMinute) << "two hours after its first showing";
    EXPECT_EQ(events->GetCurrentSpecialPackID(), 0);
    EXPECT_EQ(GameEventManager::CheckSpecialPackTime(7), -1) << "no such pack";
}

TEST_F(SpecialPacksTest, TheManagerNamesTheEarlyPlaneStillToGetAndWhetherAnyPetIsOwned) {
    const std::string plane = Saved::SecondRuleKey(SpecialPackCounter::NotGotPlane);
    const std::string pet = Saved::SecondRuleKey(SpecialPackCounter::NotGotAnyPet);
    const struct {
        int level;
        int ownedPlane;
        int counter;
    } cases[] = {{12, -1, 2}, {12, 2, -1}, {13, 2, 3}, {14, 3, -1}, {15, -1, -1}};
    // The rows build on each other, because a plane marked as owned stays owned: in the last two
    // rows both 2 and 3 are. An ownedPlane of -1 adds none. The counter holds the id of the plane
    // still to get, 2 at level 12 and 3 at level 13, or -1 when there is none to name.
    for (const auto& [level, ownedPlane, counter] : cases) {
        Saved::playerMaxLevel.Set(level);
        if (ownedPlane >= 0) Saved::planeState[ownedPlane].Set(1);
        SpecialIAPPackManager::Instance()->CheckNotHavePackage();
        EXPECT_EQ(Saved::GetIntValue(plane), counter) << level;
    }
    // 1 means that no pet is owned. Any one pet, here number 4, turns it to -1 at the next check.
    EXPECT_EQ(Saved::GetIntValue(pet), 1);
    Saved::petState[4].Set(1);
    SpecialIAPPackManager::Instance()->checkPetBoughtStatus();
    EXPECT_EQ(Saved::GetIntValue(pet), -1);
}

TEST_F(SpecialPacksTest, ThePopupListsTheRewardsInColourAndGrantsThemOnce) {
    Resources::Define("Rich", R"({"asset": "SpecialIAPPack", "title": "Rookie Boost",
        "content": "Offers/Rookie Boost story", "iapData": {"asset": "IAPData", "gold": 500, "gem": 60,
        "energy": 20, "box": [{"type": "Rare", "value": 2}], "aircraft": [{"type": "Aurora"}],
        "pet": [{"type": "Engineer"}]}})");
    const Ref<SpecialIAPPack> pack = Resources::Require<SpecialIAPPack>("Rich");
    const Ref<SpecialPackPopup> popup = Spawn<SpecialPackPopup>(R"({"base": "offers/SpecialPack"})");
    popup->panel->Show();
    popup->SetData(pack);
    std::vector<std::string> lines;
    // Picks the reward lines out of all the popup's texts by their colour tag. They come in the
    // order of the popup's nodes, so energy leads although the pack's data names gold first.
    for (const Ref<Text> text : popup->node->GetAllInChildren<Text>())
        if (text->text().find("<COLOR") != std::string::npos) lines.push_back(text->text());
    // Plane and pet lines have no amount and so begin with a space. They show the display name,
    // not the type: Aurora reads PETREL and Engineer reads PIP.
    EXPECT_THAT(
        lines, testing::ElementsAre("20 <COLOR=#9ED307FF>ENERGY</COLOR>", "500 <COLOR=#FFD636FF>GOLD</COLOR>",
                                    "60 <COLOR=#00E6F8FF>GEM</COLOR>", "2 <COLOR=#00E6F8FF>RARE</COLOR> BOX",
                                    " <COLOR=#FF2844FF>PETREL</COLOR>", " <COLOR=#FF2844FF>PIP</COLOR>"));
    Localization::SetLanguage("de");
    // Filled again after the switch, so that the title and story are looked up in the new
    // language.
    popup->SetData(pack);
    EXPECT_EQ(popup->node->Find("Window/Ribbon/Label")->Get<Text>()->text(), "ROOKIE-SCHUB");
    EXPECT_EQ(popup->node->Find("Story")->Get<Text>()->text(),
              "EIN VORSPRUNG FÜR ALLE, DIE DREI LEVEL GEWONNEN HABEN.");
    // Set back so that the rest of the test reads English texts again.
    Localization::SetLanguage("en");

    popup->OnBuySucess();
    // A purchase reported twice must pay once: the gold stays at 500, not 1000.
    popup->OnBuySucess();
    Play("wait 1");
    EXPECT_TRUE(pack->hasBought());
    EXPECT_EQ(Saved::gold(), 500);

    // A reward without a coloured line of its own shows its amount, never the line of the pack shown before.
    Resources::Define("Plain", R"({"asset": "SpecialIAPPack", "title": "Rookie Boost",
        "content": "Offers/Rookie Boost story", "iapData": {"asset": "IAPData", "maxEnergy": 5, "ticketGacha": 150000}})");
    // The same popup is used again on purpose, since it still carries the six lines of the rich
    // pack. It has to be open, because the lines below are picked by whether they are active.
    popup->panel->Show();
    popup->SetData(Resources::Require<SpecialIAPPack>("Plain"));
    lines.clear();
    for (const Ref<Text> text : popup->node->Find("Lines")->GetAllInChildren<Text>())
        if (text->node->IsActive()) lines.push_back(text->text());
    // These amounts have no colour tag, so the texts are taken from the Lines node. Large amounts
    // are shortened: 150000 reads 150K.
    EXPECT_THAT(lines, testing::ElementsAre("5", "150K"));
}

TEST_F(SpecialPacksTest, APackThatRunsOutWhileItsPopupIsOpenIsNotGivenAndThePopupGoes) {
    Resources::Define("Brief", R"({"asset": "SpecialIAPPack", "title": "Comeback Kit", "vanishedTime": 30,
        "content": "Offers/Comeback Kit story", "iapData": {"asset": "IAPData", "gold": 100}})");
    DataManager::Instance().specialIAPPacks = {Resources::Require<SpecialIAPPack>("Brief")};
    const Ref<SpecialPackPopup> popup = Spawn<SpecialPackPopup>(R"({"base": "offers/SpecialPack"})");
    // Starts the pack's 30 minutes; without it there would be no countdown to run out.
    events->CheckSpecialPack();
    Saved::CurrentSpecialPackId.Set(0);
    popup->SetData(DataManager::Instance().specialIAPPacks[0]);
    popup->panel->Show();
    PassMinutes(31);
    GameEventManager::CheckSpecialPackTime(0);  // As its countdown does each second.
    // The purchase is reported one minute too late: the popup closes and the 100 gold are not
    // paid.
    popup->OnBuySucess();
    Play("wait 1");
    EXPECT_FALSE(popup->panel->node->IsActive());
    EXPECT_EQ(Saved::gold(), 0);
}

// The title stays English as the stem of the pack's stored keys; what players read are terms.
TEST_F(SpecialPacksTest, EveryShippedPackHasANameAndAStoryToTranslate) {
    // An empty list would let the loop pass without checking anything. The test must not call
    // Offer either, which would replace the shipped packs.
    ASSERT_FALSE(DataManager::Instance().specialIAPPacks.empty());
    for (const Ref<SpecialIAPPack> pack : DataManager::Instance().specialIAPPacks) {
        EXPECT_TRUE(TryLocalize(pack->TitleTerm())) << pack->title;
        EXPECT_TRUE(TryLocalize(pack->content)) << pack->title;
    }
}

}  // namespace
}  // namespace qm
