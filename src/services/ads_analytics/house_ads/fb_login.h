#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/base/ordered_map.h"

namespace qm {

namespace Social {
struct Result;
}

// The house ads' own client of the social network: login, sharing, and the friends' high scores. The login
// that binds the player's account to the backend is FacebookHelper's.
class FBLogin : public SingletonObject<FBLogin> {
public:
    // A player on the scoreboard, as the network lists them.
    struct FBFriend {
        std::string fbID;
        std::string fbName;
        int fbScore = 0;
    };
    struct FriendHightScore {
        std::string name;
        std::string id;
        int score = 0;
        std::string url;  // Of the picture.
    };

    // `done` runs however the prompt ends.
    void PromptForFBLogin(Action done = {});
    static void PromptForPublish(Action done = {});
    static bool HavePublishActions();

    // Asks for the permission if need be, and then fetches the scores.
    void PostScore(int score);
    void CallShowLeaderBoardFB();

    static void ShareFeedFB();
    // Posts a picture of the next frame.
    static Routine ShareScreen();
    static void CallLogAppEvent();

    std::string fbUserID;
    std::string playerImageUrl;
    int playerScore = 0;
    std::vector<FBFriend> lstAllFriend;  // In the scoreboard's order.
    std::vector<FriendHightScore> lstPlayerScore;

private:
    void GetPlayerInfor();
    void GetFriends();
    void OnScores(const Social::Result& result);
    static void ReportLogin();

    OrderedMap<std::string, std::string> dicFBID;  // From a friend's id to the address of their picture.
};

// Starts the social network and tells it of the launch. The first one created stays for the run.
class OLVFB : public Component {
public:
    static inline Ref<OLVFB> THIS;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace qm
