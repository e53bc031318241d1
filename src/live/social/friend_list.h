#pragma once

#include "live/ranks/rank_scene_controller.h"

namespace qm {

class UIController;

// The campaign board among the player's friends, fetched anew each time it is shown.
class FriendListUIController : public RankList {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override { ShowListFriends(); }

    void ShowListFriends();
    void CloseFriendList();

private:
    Ref<UIController> panel;
};

}  // namespace qm
