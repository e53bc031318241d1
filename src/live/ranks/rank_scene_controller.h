#pragma once

#include "live/ranks/rank_item.h"

namespace qm {

// A list of rank rows that loads one board at a time. A failed load leaves the rows as they are. Each notice
// is the board's to have: one without them says nothing of an empty or a failed load.
class RankList : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    // False while a load is under way.
    bool BeginLoad();
    void EndLoad(const LeaderboardManager::Board& rows);

    Ref<Node> loading;
    Ref<Node> container;

private:
    Ref<RankItem> rankItemPrefab;
    Ref<Node> emptyNotice;
    Ref<Node> fewNotice;  // Under a board of one or two rows, which would otherwise stand over an empty well.
    Ref<Node> failureNotice;
};

// One board's page: its best twenty, and the player's own row.
class RankSceneController : public RankList {
public:
    void Describe(Fields& fields) override;

    void OnView();
    void OnUnview();

    LeaderboardType type = LeaderboardType::Campaign;
    Ref<CurrentPlayerInfo> currentPlayerInfo;

private:
    void ShowBoard(LeaderboardManager::Board board);
};

}  // namespace qm
