/*
 * Feeds scripted server replies to the event manager and checks what the seasonal event takes from
 * them, when its window is open and what its festival screen sells. Each test starts a load,
 * answers it, and then reads the event resource, the saved preferences or the manager, all of
 * which are shared and keep their state from one reply to the next within a test. The window cases
 * therefore also check that a later reply undoes what an earlier one had set.
 */
#include "core/popups/ui_controller.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "live/events/special_event_manager.h"
#include "live/events/xmas_event_data.h"
#include "services/ads_analytics/scripted_server_test.h"
#include "services/backend/rest_client.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// Builds one element of the server's event list. The definition and the data are both added as
// text, so each is a JSON string that itself holds JSON, which the loader has to parse a second
// time.
std::string Entry(std::string_view type, std::string_view startAt, std::string_view endAt) {
    const JsonBody definition = JsonBody()
                                    .Add("type", type)
                                    .Add("decorEnabled", true)
                                    .Add("startAt", startAt)
                                    .Add("endAt", endAt)
                                    .Add("endRewardAt", "2026-03-09 00:00:00 +00:00");
    // The numbers carry the festival test: a gift costs 10 socks and pays 5 gold, a reshuffle
    // costs 20, and the free one is due after 60 seconds. The second gift is empty on purpose, as
    // a board entry with nothing to sell.
    const char* data = R"({"socksReset": 20, "maxSock": 100, "totalResetTime": 60, "allEventGiftResource": [
        {"eventPointRequire": 10, "currencies": [{"type": "Gold", "value": 5}], "gearGrade": "Epic"}, {}]})";
    return JsonBody().Add("definition", definition.text()).Add("data", data).text();
}

// The tests rely on the run's clock standing between these two times.
const char* const kPast = "2026-03-01 00:00:00 +00:00";
const char* const kFuture = "2026-03-05 00:00:00 +00:00";
// A window's time that a server may send: 200 KB of what looks like a date.
const std::string kHugeTime = std::string(200 * 1024, '2') + " 00:00:00 +00:00";

class EventsTest : public ScriptedServerTest {
protected:
    // The load must come first, as the answer is given to the request that it makes.
    void Fetch(int status, std::string body) {
        SpecialEventManager::Instance().LoadDataEventFromServer();
        Answer(status, std::move(body));
    }
    // The entries are spliced into the list as they stand, so the caller writes the commas between
    // them.
    void Serve(const std::string& entries) { Fetch(200, R"({"events": [)" + entries + "]}"); }
    static XmasEventResourceData& Xmas() { return *Resources::Load<XmasEventResourceData>("XmasEvent"); }
};

TEST_F(EventsTest, TheWindowDecidesWhetherTheBossComes) {
    // "shown" is what ApplyWindow returns and "boss" is whether a boss id is saved. They differ
    // for a window that has ended, which is still shown but brings no boss. A start that cannot be
    // read, such as an offset of 25 hours, one without its sign or a 30 February, counts as not
    // open.
    const struct {
        const char* start;
        const char* end;
        bool shown;
        bool boss;
    } cases[] = {{kPast, kFuture, true, true},
                 {kFuture, kFuture, false, false},
                 {kPast, kPast, true, false},
                 {"soon", kFuture, false, false},
                 {"", kFuture, false, false},
                 {kHugeTime.c_str(), kFuture, false, false},
                 {"2026-03-01 00:00:00 +25:00", kFuture, false, false},
                 {"2026-03-01 00:00:00 07:00", kFuture, false, false},
                 {"2026-02-30 00:00:00 +00:00", kFuture, false, false},
                 {kPast, "9999-12-31 23:59:59 -14:00", true, true},
                 {"2026-03-01 00:00:00 -03:30", kFuture, true, true}};
    for (const auto& [start, end, shown, boss] : cases) {
        Serve(Entry("Xmas", start, end));
        EXPECT_EQ(Xmas().ApplyWindow(), shown) << start;
        EXPECT_EQ(Saved::bossEventEnableID() != 0, boss) << start;
    }
    // The last case started at 00:00 with an offset of -03:30, which is 03:30 UTC, and 05:30 at
    // +02:00 is the same moment. The offsets are thus applied and not merely accepted.
    EXPECT_EQ(GameData::Current().startEvent, *ParseEventTime("2026-03-01 05:30:00 +02:00"));
}

TEST_F(EventsTest, FallsBackToTheCacheAndSkipsOtherKinds) {
    // The bare 7 is no event at all and the Regatta comes last with a closed window, so neither
    // may stop or replace the Xmas entry between them.
    Serve("7, " + Entry("Xmas", kPast, kFuture) + "," + Entry("Regatta", kFuture, kFuture));
    for (const auto& [status, body] : {std::pair(200, "<html>"), {200, "{}"}, {503, ""}}) {
        // Emptied before each bad reply, so that an open window afterwards can only come from the
        // cached copy being loaded again.
        Xmas().eventDefinition = {};
        Fetch(status, body);
        EXPECT_TRUE(Xmas().ApplyWindow()) << body;
    }
}

TEST_F(EventsTest, AListsOwnDefinitionIsLaidOverTheSeasonalDataAndEachListCounts) {
    Serve(Entry("Xmas", kPast, kFuture));
    const auto layOver = [&](std::string_view definition) {
        Fetch(200, JsonBody().Add("definition", definition).AddJson("events", "[]").text());
    };
    // The members of a definition are none of the data's own, which the server sends by their names.
    layOver(R"({"endAt": "2000-01-01 00:00:00 +00:00", "stageEnableBoss": 9})");
    EXPECT_EQ(Xmas().eventDefinition.endAt, kFuture);
    EXPECT_EQ(Xmas().data.stageEnableBoss, 0);
    // Only the members named here change: the end moves, while the start and the maxSock of 100
    // stay from the reply before.
    layOver(
        R"({"eventDefinition": {"endAt": "2000-01-01 00:00:00 +00:00"}, "data": {"stageEnableBoss": 9}})");
    EXPECT_EQ(Xmas().eventDefinition.endAt, "2000-01-01 00:00:00 +00:00");
    EXPECT_EQ(Xmas().eventDefinition.startAt, kPast);
    EXPECT_EQ(Xmas().data.stageEnableBoss, 9);
    EXPECT_EQ(Xmas().data.maxSock, 100);
    layOver(R"({"eventDefinition": {"endAt": 5}, "data": {"stageEnableBoss": 2}})");
    EXPECT_EQ(Xmas().data.stageEnableBoss, 9) << "a text that does not fit changes nothing";

    Serve(Entry("Xmas", kPast, kFuture));
    const SpecialEventManager& events = SpecialEventManager::Instance();
    // The two replies that carried an Xmas entry add one each, and the overlays with their empty
    // lists add none, which makes two.
    EXPECT_EQ(events.activeEvents, std::vector(2, SpecialEventType::Xmas));
    EXPECT_EQ(events.activeDecorEvents, std::vector(2, SpecialEventType::Xmas));
}

TEST_F(EventsTest, AShortBoardSellsWhatItHasAndNeverOnCredit) {
    Serve(Entry("Xmas", kPast, kFuture));
    Saved::AddMoney(GameCurrencyType::Sock, 115);
    const Ref<Node> festival = Spawn(R"({"base": "live/Festival", "XmasController": {"enabled": false}})");
    festival->Find("FestivalScreen")->Get<UIController>()->Show();

    // Of 115 socks the gift takes 10 and the plane 100. The 5 left do not cover the 20 for a
    // reshuffle, so the notice has to appear and the 5 must remain.
    Play(
        "press BtnBuy\npress GiftPopup/CloseButton\npress PlaneBox\npress OkButton\npress ResetButton\nuntil "
        "node NotEnoughSock 1");
    EXPECT_EQ(festival->Find("Gifts")->ChildCount(), 1);
    EXPECT_EQ(Saved::gold(), 5);
    EXPECT_EQ(Saved::sockPoint(), 5);
    EXPECT_TRUE(Saved::playerPlaneDataList().at(6).IsAvailable());

    // One second past the 60 of totalResetTime; the frames that follow let the screen act on it.
    Clock::Advance(61);
    RunFor(2);
    EXPECT_EQ(GameData::ResourceId().size(), 3u) << "the free reshuffle stores the two entries";
}

}  // namespace
}  // namespace qm
