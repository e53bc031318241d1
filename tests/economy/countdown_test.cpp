/*
 * Checks the labels that count an offer down, and the manager that tells how long an offer lasts.
 * The first test gives a label a constant remaining time through a subclass, lets the game run for
 * chosen spans, and looks at the text and at whether the offer's node is still active. The others
 * work with saved purchases and with two managers alive at once.
 */
#include "core/popups/ui_controller.h"
#include "data/player_prefs_manager.h"
#include "economy/offers/event_count_down.h"
#include "economy/offers/game_event_manager.h"
#include "engine/ui/text.h"
#include "support/platform_test.h"

namespace qm {

// A label whose offer always has the same time left.
class FixedCountDown : public EventCountDown {
public:
    // Lets the spawned JSON set left; host comes from the base fields, so the base call has to
    // stay.
    void Describe(Fields& fields) override {
        EventCountDown::Describe(fields);
        fields.Add("left", left);
    }
    double RemainTime() override { return left; }

    double left = 0;
};

QM_REGISTER(FixedCountDown);

namespace {

using CountDownTest = PlatformTest;

TEST_F(CountDownTest, ShowsWhatIsLeftAndPutsAGoneOfferAwayASecondLater) {
    // Whole days are dropped from the text: 90061.5 is a day, an hour, a minute and 1.5 seconds,
    // and shows as 1:01:01. Below zero the text stays untouched, and at -1 the offer goes.
    const struct {
        const char* host;
        double left;
        const char* shown;
        bool staysUp;
    } cases[] = {
        {"", 1, "0:00:01", true},
        {"", 90061.5, "1:01:01", true},
        {"", 86400, "0:00:00", true},
        {"", -0.5, "before", true},
        {"", -1, "before", false},
        {R"("UIController": {},)", -1, "before", false},
    };
    for (const auto& [host, left, shown, staysUp] : cases) {
        const Ref<Node> offer = Spawn(fmt::format(R"({{{} "children": {{"Timer": {{"Text": {{"text": "before"}},
            "FixedCountDown": {{"host": "..", "left": {}}}}}}}}})", host, left));
        const Ref<Text> label = offer->Find("Timer")->Get<Text>();
        int animatedOut = 0;
        if (const Ref<UIController> panel = offer->Get<UIController>())
            panel->onWillHide.Connect(WholeRun(), [&] { ++animatedOut; });
        // Short of one second, so even the offers at -1 must still be up.
        RunFor(0.9);
        EXPECT_EQ(label->text(), shown) << left;
        EXPECT_TRUE(offer->IsActiveSelf()) << left;
        RunFor(2);
        EXPECT_EQ(offer->IsActiveSelf(), staysUp) << host << left;
        // An offer with a UIController has to leave through its hide, exactly once.
        EXPECT_EQ(animatedOut, offer->Get<UIController>() ? 1 : 0);
    }
}

TEST_F(CountDownTest, TheStarterDiscountRunsUntilTheVipPackIsTaken) {
    const Ref<Node> offer = Spawn(R"({"children": {"Timer": {"Text": {}, "StarterDiscountCountDown": {"host": ".."}}}})");
    RunFor(3);
    EXPECT_EQ(offer->Find("Timer")->Get<Text>()->text(), "0:00:01");
    PlayerPrefsManager::vipPack.Set(true);
    RunFor(2.1);
    EXPECT_FALSE(offer->IsActiveSelf());

    EXPECT_EQ(GameEventManager::CheckStarterPack(), std::numeric_limits<double>::max());
    PlayerPrefsManager::starterPack.Set(true);
    EXPECT_EQ(GameEventManager::CheckStarterPack(), GameEventManager::NOT_AVAILABLE);
    EXPECT_EQ(GameEventManager::CheckNaviPack(), GameEventManager::NOT_AVAILABLE);
}

TEST_F(CountDownTest, ALaterManagerGivesWayToTheFirst) {
    const Ref<GameEventManager> first = Spawn<GameEventManager>(R"({"GameEventManager": {}})");
    const Ref<GameEventManager> second = Spawn<GameEventManager>(R"({"GameEventManager": {}})");
    RunFrames();
    EXPECT_EQ(GameEventManager::Instance, first);
    // A Ref whose component is gone tests false.
    EXPECT_FALSE(second);
}

}  // namespace
}  // namespace qm
