#include <limits>

#include "platform/settings.h"
#include "platform/social.h"
#include "support/event_log_reader.h"
#include "support/platform_test.h"

namespace qm {
namespace {

using namespace testing;

using EventLogTest = PlatformTest;

TEST_F(EventLogTest, KeepsKindsAndOrderAndWritesOnlyFiniteNumbers) {
    EventLog::Append("s", "e",
                     {{"z", 3},
                      {"a", 0.5},
                      {"flag", true},
                      {"text", "x\n"},
                      {"nan", std::numeric_limits<double>::quiet_NaN()}});
    // Keys keep the order in which they were given, the integer 3 does not turn into 3.0, a bool
    // becomes text, and NaN, which JSON cannot express, is written as 0.0.
    EXPECT_THAT(LoggedEvents("s"), ElementsAre(R"(e{"z":3,"a":0.5,"flag":"True","text":"x\n","nan":0.0})"));
}

TEST_F(EventLogTest, DropsWholeOldLinesToStayWithinItsBound) {
    const std::string padding(10'000, 'x');
    // Together the lines hold over 1.2 million bytes of padding, and the bound is checked after
    // every one, so the file may not exceed it even briefly between appends.
    for (int i = 0; i < 120; ++i) {
        EventLog::Append("s", std::to_string(i), {{"padding", padding}});
        ASSERT_LE(DataFiles::Size(EventLog::kFileName), EventLog::kMaxBytes);
    }
    EXPECT_THAT(*DataFiles::Read(EventLog::kFileName), StartsWith(R"({"time":)"));
    // Keeps the trimming moderate: emptying the file whenever it is full could leave too few
    // lines.
    EXPECT_GT(LoggedEvents("s").size(), 20u);
    EXPECT_THAT(LoggedEvents("s").back(), StartsWith("119{"));
}

class SocialTest : public PlatformTest {
protected:
    void Start() {
        Social::Initialize();
        RunFrames(2);
    }
    Social::Result Await(FunctionRef<void(Social::Done)> request) {
        std::optional<Social::Result> answer;
        request({WholeRun(), [&](const Social::Result& result) { answer = result; }});
        // The answer must not come from inside the request itself, as callers of a real network
        // never see that; two frames later it has to be there, or value() throws.
        EXPECT_FALSE(answer);
        RunFrames(2);
        return answer.value();
    }
    Social::Result LogIn() {
        return Await([](Social::Done done) { Social::LogIn({"user_friends"}, done); });
    }
    Social::Result Get(std::string_view path) {
        return Await([&](Social::Done done) { Social::Graph(path, HttpMethod::Get, done); });
    }
};

TEST_F(SocialTest, ALoginCanBeCancelledAndOtherwiseLastsUntilTheLogout) {
    UseDataFolder();
    Start();
    Social::OverrideNextResult({.cancelled = true});
    EXPECT_TRUE(LogIn().cancelled);
    EXPECT_NE(Get("/me").error, "");

    // The override was used up by the cancelled attempt, so this login succeeds.
    LogIn();
    Restart();
    Start();
    ASSERT_TRUE(Social::IsLoggedIn());
    EXPECT_THAT(Social::Token()->permissions, ElementsAre("user_friends"));

    Social::LogOut();
    Restart();
    Start();
    EXPECT_FALSE(Social::IsLoggedIn());
}

TEST_F(SocialTest, PagesThroughFriendsAndInvitesOnlyThem) {
    Settings::Override(
        R"({"socialFriends": [{"id": "1", "name": "Ada"}, {"id": "2", "name": "Bo", "plays": true},
                                             {"id": "3", "name": "Cy"}]})");
    Start();
    LogIn();
    // Bo already plays, which leaves Ada and Cy to invite. With one to a page Ada comes first,
    // with a cursor, and Cy's page is the last and offers none.
    EXPECT_THAT(Get("/me/invitable_friends?fields=id&limit=1").body,
                AllOf(HasSubstr("Ada"), Not(HasSubstr("Cy")), HasSubstr(R"("after":"1")")));
    EXPECT_THAT(Get("/me/invitable_friends?limit=1&after=1").body,
                AllOf(HasSubstr("Cy"), Not(HasSubstr("paging"))));
    // A negative limit and a cursor beyond the end give an empty page, not an error.
    EXPECT_THAT(Get("/me/invitable_friends?limit=-4&after=99").body, HasSubstr(R"("data":[])"));
    EXPECT_THAT(Get("1001/friends").body, AllOf(HasSubstr("Bo"), HasSubstr(R"("total_count":1)")));

    const Social::Result invited = Await([](Social::Done done) {
        Social::AppRequest({.message = "Hi", .recipients = {"3", "9"}}, done);
    });
    // "9" is nobody's id in the list of friends, so it is dropped while "3" still goes through.
    EXPECT_THAT(invited.recipients, ElementsAre("3"));
}

}  // namespace
}  // namespace qm
