// Ties this installation to a backend account by way of the social network.
#pragma once

#include <string>

#include "core/singleton.h"

namespace qm {

using OnLoginFailedEvent = Callback<const std::string&>;
// True when the account belongs to another player id, whose cloud copy should now be loaded.
using OnLoginSuccessEvent = Callback<bool>;
using OnLogoutFinishedEvent = Callback<bool>;

// The callbacks of the login in progress. A new login replaces them, and they hear one outcome.
struct PendingLogin {
    void Fail(const std::string& message);
    void Succeed(bool needReloadData);

    OnLoginFailedEvent onLoginFailed;
    OnLoginSuccessEvent onLoginSuccess;
};

// The request that binds an account.
struct AuthInfoBody {
    void Describe(Fields& fields);

    std::string authSource = {};
    std::string authId = {};
    std::string authToken = {};
    std::string name = {};
    int playerId = 0;
    std::string deviceId = {};
    std::string advertisingId = {};
};

// Asks the backend for the account of a social identity, and takes on the identity that it answers with.
class BindAccountHelper : public SingletonObject<BindAccountHelper> {
public:
    void RequestBindAccount(const AuthInfoBody& body, OnLoginFailedEvent onFailed,
                            OnLoginSuccessEvent onSuccess);
    void Logout(OnLogoutFinishedEvent onFinished = {});

private:
    PendingLogin login;
};

// Logs in with the social network, and then binds the account.
class FacebookHelper : public SingletonObject<FacebookHelper> {
public:
    void Login(OnLoginFailedEvent onFailed, OnLoginSuccessEvent onSuccess);
    void Logout(OnLogoutFinishedEvent onFinished = {});

private:
    void LogInToNetwork();
    void Bind();

    PendingLogin login;
};

}  // namespace qm
