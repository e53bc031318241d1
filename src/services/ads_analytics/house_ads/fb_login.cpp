#include "services/ads_analytics/house_ads/fb_login.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/render/screenshot.h"
#include "platform/settings.h"
#include "platform/social.h"
#include "services/ads_analytics/house_ads/olv_data.h"
#include "services/ads_analytics/single_instance.h"
#include "services/backend/rest_client.h"

namespace qm {
namespace {

constexpr const char* kPublishPermission = "publish_actions";

struct Profile {
    std::string id;
    std::string name;
    std::string pictureUrl;

    void Read(const Source& source) {
        id = source.Member("id").Text();
        if (source.Has("name")) name = source.Member("name").Text();
        if (source.Has("picture")) pictureUrl = source.Member("picture").Member("data").Member("url").Text();
    }
};

struct ScoreEntry {
    Profile user;
    int score = 0;

    void Read(const Source& source) {
        user.Read(source.Member("user"));
        if (!source.Has("score")) return;
        const Source value = source.Member("score");
        score = value.IsNumber() ? value.Int() : ParseInt(value.Text()).value_or(0);
    }
};

// The answer's "data" list, read an entry at a time: an entry that cannot be read leaves out only itself.
template <class Entry>
struct Page {
    std::vector<Entry> data;

    void Read(const Source& root) {
        if (!root.Has("data")) return;
        const Source list = root.Member("data");
        for (size_t i = 0; i < list.ListSize(); ++i) {
            try {
                list.Item(i).Into(data.emplace_back());
            } catch (const Error& error) {
                data.pop_back();
                Log::Info("left out an entry of a social answer: {}", error.what());
            }
        }
    }
};

void LogFailure(const Social::Result& result) {
    if (result.cancelled || !result.error.empty())
        Log::Info("a social request came to nothing: {}", result.error);
}

template <class Record>
std::optional<Record> Parse(const Social::Result& result) {
    LogFailure(result);
    return result.error.empty() ? FromJsonText<Record>(result.body) : std::nullopt;
}

}  // namespace

void FBLogin::PromptForFBLogin(Action done) {
    const auto onResult = [this, done](const Social::Result& result) {
        Log::Info("LoginCallback");
        if (Social::IsLoggedIn()) {
            const Social::AccessToken& token = *Social::Token();
            Log::Info("Logged in with ID: {}\nGranted Permissions: {}", token.userId, Join(token.permissions, ","));
            fbUserID = token.userId;
            Log::Info("Login was successful!");
            GetPlayerInfor();
            GetFriends();
            ReportLogin();
        } else {
            Log::Info("{}", result.error.empty() ? "Login cancelled by Player" : result.error);
        }
        done();
    };
    Social::LogIn({"public_profile", "user_friends"}, {this, onResult});
}

void FBLogin::PromptForPublish(Action done) {
    Social::LogIn({kPublishPermission}, {done.owner(), done});
}

bool FBLogin::HavePublishActions() {
    return Social::IsLoggedIn() && std::ranges::count(Social::Token()->permissions, kPublishPermission) > 0;
}

void FBLogin::ReportLogin() {
    const OLVData& data = OLVData::Current();
    const Social::AccessToken& token = *Social::Token();
    data.Post(data.ImpressionPath(), JsonBody().Add("fbId", token.userId).Add("token", token.text).text(),
              OLVData::Body::Secret);
}

void FBLogin::GetPlayerInfor() {
    const auto onProfile = [this](const Social::Result& result) {
        if (const std::optional<Profile> me = Parse<Profile>(result)) playerImageUrl = me->pictureUrl;
    };
    Social::Graph("/me?fields=id,name,picture.width(120).height(120)", HttpMethod::Get, {this, onProfile});
}

void FBLogin::GetFriends() {
    const auto onFriends = [this](const Social::Result& result) {
        dicFBID.clear();
        const Page<Profile> friends = Parse<Page<Profile>>(result).value_or(Page<Profile>{});
        for (const Profile& person : friends.data) dicFBID[person.id] = person.pictureUrl;
    };
    Social::Graph(fbUserID + "/friends?fields=id,name,picture.width(128).height(128)&limit=100",
                  HttpMethod::Get, {this, onFriends});
}

void FBLogin::PostScore(int score) {
    const auto post = [this, score] {
        if (!HavePublishActions()) return;
        Social::Graph("/me/scores", HttpMethod::Post, {this, &FBLogin::CallShowLeaderBoardFB},
                      {{"score", std::to_string(score)}});
    };
    HavePublishActions() ? post() : PromptForPublish({this, post});
}

void FBLogin::CallShowLeaderBoardFB() {
    Social::Graph("/app/scores?fields=score,user.limit(20)", HttpMethod::Get, {this, &FBLogin::OnScores});
}

void FBLogin::OnScores(const Social::Result& result) {
    const std::optional<Page<ScoreEntry>> scores = Parse<Page<ScoreEntry>>(result);
    if (!scores) return;
    lstAllFriend.clear();
    for (const auto& [user, score] : scores->data) {
        lstAllFriend.push_back({user.id, user.name, score});
        if (Social::IsLoggedIn() && user.id == Social::Token()->userId) playerScore = score;
    }
    lstPlayerScore.clear();
    for (const FBFriend& person : lstAllFriend) {
        const bool isMe = Social::IsLoggedIn() && person.fbID == Social::Token()->userId;
        const std::string* picture = isMe ? &playerImageUrl : dicFBID.Find(person.fbID);
        lstPlayerScore.push_back({person.fbName, person.fbID, person.fbScore, picture ? *picture : ""});
    }
}

void FBLogin::ShareFeedFB() {
    const std::string title = Settings::GetString("shareTitle");
    Social::Share({.link = Settings::GetString("storePageUrl"),
                   .linkName = title,
                   .caption = "Great Game.",
                   .description = title,
                   .picture = Settings::GetString("sharePictureUrl")},
                  {WholeRun(), &LogFailure});
}

Routine FBLogin::ShareScreen() {
    co_await NextFrame();
    Social::Graph("me/photos", HttpMethod::Post, {WholeRun(), &LogFailure},
                  {{"image", EncodeScreenshot(), "Screenshot.png"}});
}

void FBLogin::CallLogAppEvent() {
    Social::LogAppEvent(
        "fb_mobile_activate_app",
        {{"fb_content_id", "ActiveApp"}, {"fb_description", "Active App"}, {"fb_success", "1"}});
}

QM_REGISTER(OLVFB);

void OLVFB::Describe(Fields& fields) {
    fields.Operation("ShareScreen", [this] { Run(FBLogin::ShareScreen()); });
}

void OLVFB::OnCreate() {
    ClaimOrDestroy(THIS, this);
    Social::IsInitialized() ? Social::ActivateApp() : Social::Initialize({WholeRun(), &Social::ActivateApp});
}

void OLVFB::OnStart() {
    if (!Social::IsInitialized()) Social::Initialize();
}

}  // namespace qm
