/*
 * Loads a board into a list of rows and shows a notice when it is empty, short or failed.
 * BeginLoad and EndLoad bracket each load, with the loading node as their shared state. A page
 * puts ShowBoard between the answer and EndLoad, to part the player's own entry from the listed
 * rows.
 */
#include "live/ranks/rank_scene_controller.h"

#include <algorithm>

namespace qm {
namespace {

// As many rows as leave the lower half of the well free for the notice.
constexpr int kFewRows = 2;

void ShowNotice(Ref<Node> notice, bool shown) {
    if (notice) notice->SetActive(shown);
}

}  // namespace

QM_REGISTER(RankSceneController);

void RankList::Describe(Fields& fields) {
    fields.Require("loading", loading);
    fields.Require("container", container);
    fields.Require("rankItemPrefab", rankItemPrefab);
    fields.Add("emptyNotice", emptyNotice);
    fields.Add("fewNotice", fewNotice);
    fields.Add("failureNotice", failureNotice);
}

bool RankList::BeginLoad() {
    // The visible loading node is also the lock: a second request is refused until EndLoad hides
    // it, so each accepted load must end there, failed ones included.
    if (loading->IsActiveSelf()) return false;
    loading->SetActive(true);
    ShowNotice(emptyNotice, false);
    ShowNotice(fewNotice, false);
    ShowNotice(failureNotice, false);
    return true;
}

void RankList::EndLoad(const LeaderboardManager::Board& rows) {
    loading->SetActive(false);
    // Rows from an earlier load stay on show after a failure, and the failure notice appears only
    // if there are none.
    if (!rows) return ShowNotice(failureNotice, container->ChildCount() == 0);
    ShowNotice(emptyNotice, rows->empty());
    ShowNotice(fewNotice, !rows->empty() && Count(*rows) <= kFewRows);
    container->DestroyChildren();
    // The limit matters for a caller that hands over its board uncut.
    for (int i = 0; i < std::min(Count(*rows), LeaderboardManager::kListedRows); ++i)
        Instantiate(rankItemPrefab, container)->UpdateView(rows->at(i));
}

void RankSceneController::Describe(Fields& fields) {
    RankList::Describe(fields);
    fields.Add("type", type);
    fields.Require("currentPlayerInfo", currentPlayerInfo);
    fields.Operation("OnView", &RankSceneController::OnView);
    fields.Operation("OnUnview", &RankSceneController::OnUnview);
}

void RankSceneController::OnView() {
    if (BeginLoad())
        LeaderboardManager::Instance()->LoadScoreNewVersion(type, {this, &RankSceneController::ShowBoard});
}

void RankSceneController::OnUnview() {
    if (!loading->IsActiveSelf()) container->DestroyChildren();
}

void RankSceneController::ShowBoard(LeaderboardManager::Board board) {
    if (!board) return EndLoad(board);
    const auto own = std::ranges::find_if(*board, &TopPlayer::isCurrentPlayer);
    // A copy, because the cuts below may remove the entry and would leave the iterator invalid.
    const std::optional<TopPlayer> ownEntry = own != board->end() ? std::optional(*own) : std::nullopt;

    board->resize(std::min(Count(*board), LeaderboardManager::kListedRows));
    // The resize drops an own row that stands behind the first twenty. On a shorter list it
    // survives, so a player ranked 35 is taken out here and appears only in the pinned row.
    std::erase_if(*board, [](const TopPlayer& entry) {
        return entry.isCurrentPlayer && entry.rank > LeaderboardManager::kListedRows;
    });
    EndLoad(board);

    if (ownEntry) {
        currentPlayerInfo->SetCurrentPlayerInfo(*ownEntry, type);
    } else {
        currentPlayerInfo->SetCurrentPlayerInfoDefaul();
    }
}

}  // namespace qm
