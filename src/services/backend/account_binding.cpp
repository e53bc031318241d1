/*
 * Logs the player in through the social network, exchanges the network's token for a backend
 * account and writes that account's identity into the saved preferences. Control passes from
 * FacebookHelper::Login through LogInToNetwork and Bind to BindAccountHelper::RequestBindAccount.
 * The outcome travels back through two PendingLogin objects, first the bind helper's and then the
 * Facebook helper's. Both logouts go through SendLogout, which changes the preferences once the
 * backend has accepted.
 */
#include "services/backend/account_binding.h"

#include "data/prefs/key_catalogue.h"
#include "platform/social.h"
#include "services/backend/game_services.h"
#include "services/backend/rest_client.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

using namespace RestAPIConstant;
using namespace VexmoorPlayerPrefs;

struct Account {
    void Read(const Source& source) {
        playerId = source.Member(PARAM_PLAYER_ID).Int();
        deviceId = source.Member(PARAM_DEVICE_ID).Text();
        // The avatar and the name may be absent from the answer and then become empty texts; the
        // other members have no such fallback.
        avatarUrl = source.Member(PARAM_AVA_URL).As<std::optional<std::string>>().value_or("");
        name = source.Member(PARAM_NAME).As<std::optional<std::string>>().value_or("");
        loginToken = source.Member(PARAM_LOGIN_TOKEN).Text();
    }

    int playerId = kNoPlayer;
    std::string deviceId;
    std::string avatarUrl;
    std::string name;
    std::string loginToken;
};

// Overwrites the stored PlayerId, so anything that needs the previous one has to read it before
// this call.
void Adopt(const Account& account) {
    PlayerId.Set(account.playerId);
    DeviceId.Set(account.deviceId);
    AvatarUrl.Set(account.avatarUrl);
    PlayerName.Set(account.name);
    LoginToken.Set(account.loginToken);
    FacebookLoggedIn.Set(true);
}

JsonBody WhoIsLeaving() {
    return JsonBody().Add(PARAM_PLAYER_ID, PlayerId()).Add(PARAM_DEVICE_ID, DeviceId());
}

void SendLogout(std::string_view path, const JsonBody& body, OnLogoutFinishedEvent onFinished) {
    const auto finish = [onFinished](const RestReply& reply) {
        // A refused or unanswered logout leaves the preferences as they were, so the player still
        // counts as logged in. A successful one keeps the player id, device id, name and login
        // token.
        if (reply.ok()) {
            FacebookLoggedIn.Set(false);
            AvatarUrl.Set("");
        }
        onFinished(reply.ok());
    };
    RestClient::SendPostRequest(path, body.text(), {WholeRun(), finish});
}

}  // namespace

void PendingLogin::Fail(const std::string& message) {
    Log::Info("login failed: {}", message);
    // Both callbacks are moved out and the members emptied before the call, so a callback may
    // start a new login without its fresh callbacks being wiped afterwards.
    std::exchange(*this, {}).onLoginFailed(message);
}

void PendingLogin::Succeed(bool needReloadData) {
    std::exchange(*this, {}).onLoginSuccess(needReloadData);
}

void AuthInfoBody::Describe(Fields& fields) {
    fields.Add("authSource", authSource);
    fields.Add("authId", authId);
    fields.Add("authToken", authToken);
    fields.Add("name", name);
    fields.Add("playerId", playerId);
    fields.Add("deviceId", deviceId);
    fields.Add("advertisingId", advertisingId);
}

void BindAccountHelper::RequestBindAccount(const AuthInfoBody& body, OnLoginFailedEvent onFailed,
                                           OnLoginSuccessEvent onSuccess) {
    login = {std::move(onFailed), std::move(onSuccess)};
    const auto finish = [this](const RestReply& reply) {
        const std::optional<Account> account = reply.As<Account>();
        // Nothing has been written to the preferences yet, so a failed login leaves the old
        // identity whole.
        if (!account) return login.Fail(reply.message);
        // Must be worked out before Adopt, which would make the two ids equal. With 12 stored and
        // 40 in the answer this is true, and the caller is told to load the other player's data.
        const bool isAnotherPlayer = account->playerId != PlayerId();
        // No save may overwrite that player's cloud copy before it has been loaded.
        if (isAnotherPlayer) PlayerPrefsManager::ProfileConnected.Set(false);
        Adopt(*account);
        // The backend answers, so a name that it is to be given back goes now, and replaces the one adopted.
        GameServices::Instance()->SettleOpenRename();
        login.Succeed(isAnotherPlayer);
    };
    RestClient::SendPostRequest(API_LOGIN, ToJsonText(body), {this, finish}, RestClient::ReadAs<Account>());
}

void BindAccountHelper::Logout(OnLogoutFinishedEvent onFinished) {
    SendLogout(API_LOGOUT, WhoIsLeaving().Add(PARAM_LOGIN_TOKEN, LoginToken()), std::move(onFinished));
}

void FacebookHelper::Login(OnLoginFailedEvent onFailed, OnLoginSuccessEvent onSuccess) {
    login = {std::move(onFailed), std::move(onSuccess)};
    if (Social::IsInitialized()) return LogInToNetwork();
    // The second callback stops game time while the network's window covers the game and sets the
    // scale back to 1 afterwards.
    Social::Initialize({this, &FacebookHelper::LogInToNetwork},
                       {this, [](bool covered) { Time::SetScale(covered ? 0 : 1); }});
}

void FacebookHelper::LogInToNetwork() {
    // Repeated here because this is also the callback of Initialize, which carries no result of
    // its own.
    if (!Social::IsInitialized()) return login.Fail("Failed to initialize the Facebook SDK");
    // A session that is still open skips the network's dialog.
    if (Social::IsLoggedIn()) return Bind();
    Social::LogIn({"public_profile", "email"}, {this, &FacebookHelper::Bind});
}

void FacebookHelper::Bind() {
    // LogIn reports no result either, so the login state alone tells a finished dialog from an
    // abandoned one.
    if (!Social::IsLoggedIn()) return login.Fail("User cancelled login");
    // authSource and name stay empty. Designated initializers must keep the order in which
    // AuthInfoBody declares its members.
    const AuthInfoBody body{.authId = Social::Token()->userId,
                            .authToken = Social::Token()->text,
                            .playerId = PlayerId(),
                            .deviceId = DeviceId(),
                            .advertisingId = AdvertisingId().value_or("")};
    BindAccountHelper::Instance().RequestBindAccount(
        body, {this, [this](const std::string& message) { login.Fail(message); }},
        {this, [this](bool needReloadData) { login.Succeed(needReloadData); }});
}

void FacebookHelper::Logout(OnLogoutFinishedEvent onFinished) {
    SendLogout(API_SOCIAL_LOGOUT, WhoIsLeaving(), std::move(onFinished));
}

}  // namespace qm
