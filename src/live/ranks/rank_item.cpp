/*
 * Fills the rows of a board, both the listed ones and the player's own, from board entries. Show
 * puts in what the two kinds have in common, and each kind then adds its own number texts. The own
 * row takes its name, plane and star rank from this device, and a world-boss entry may in turn
 * update the saved score.
 */
#include "live/ranks/rank_item.h"

#include <algorithm>

#include "core/util/display_format.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr int kLongestName = 24;

void ShowIfAny(Ref<Image> image, const Picture& picture) {
    image->SetPicture(picture);
    image->node->SetActive(static_cast<bool>(picture));
}

// A rank outside the medals, such as kNoClass (-1), gives an empty picture, which ShowIfAny then
// hides.
Picture InsigniaOf(int starRank) {
    const std::vector<StarRankMedal>& medals = DataManager::Instance().starRankData.starRank;
    return starRank >= 0 && starRank < Count(medals) ? medals[starRank].sprite : Picture();
}

// This device knows the player's name, plane and rank better than the board does.
TopPlayer AsKnownHere(TopPlayer entry) {
    entry.name = VexmoorPlayerPrefs::PlayerName().value_or("");
    entry.currentPlane = Saved::selectedAirplane();
    // An entry without a military rank keeps none, so its row shows no insignia.
    if (entry.militaryRank != TopPlayer::kNoClass)
        entry.militaryRank = DataManager::Instance().starRankData.CurrentStarRank();
    return entry;
}

// Score and win count are replaced together, and only while a week is running; a zero in either
// leaves both saved values alone.
void AdoptWorldBossScore(const TopPlayer& entry) {
    const bool weekIsRunning = Saved::updateTimeWorldBoss() && LeaderboardManager::SecondsLeftWorldBoss() > 0;
    if (!weekIsRunning || entry.score <= 0 || entry.winCount <= 0) return;
    Saved::worldBossScore.Set(entry.score);
    Saved::WorldBossWinCount.Set(entry.winCount);
}

}  // namespace

QM_REGISTER(RankItem);
QM_REGISTER(CurrentPlayerInfo);

std::string DisplayName(std::string_view name) {
    std::string line(name);
    // The byte is taken as unsigned because letters outside ASCII have bytes above 127, which a
    // signed char would make negative and so turn into spaces. A line break in a name becomes one
    // space.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    return FirstCharacters(line, kLongestName);
}

void RankRow::Describe(Fields& fields) {
    fields.Require("rankIndex", rankIndex);
    fields.Require("scoreText", scoreText);
    fields.Require("winText", winText);
    fields.Require("nameText", nameText);
    fields.Require("rankThumb", rankThumb);
    fields.Require("podium", podium);
    fields.Require("avatar", avatar);
    fields.Require("stranger", stranger);
    fields.Require("militaryRankImage", militaryRankImage);
    fields.Require("flag", flag);
    fields.Require("ownMark", ownMark);
}

void RankRow::Show(const TopPlayer& entry) {
    const DataManager& database = DataManager::Instance();
    nameText->SetText(DisplayName(entry.name));
    rankIndex->SetText(ToText(entry.rank));
    // Ranks 1 to 3 take podium pictures 0 to 2; rank 4, or the 0 of a player without a place,
    // hides the thumb.
    ShowIfAny(rankThumb, entry.rank >= 1 && entry.rank <= Count(podium) ? podium[entry.rank - 1] : Picture());
    const Picture* pilot = database.avatar.Find(entry.currentPlane);
    avatar->SetPicture(pilot ? *pilot : stranger);
    ShowIfAny(militaryRankImage, InsigniaOf(entry.militaryRank));
    ShowIfAny(flag, database.getFlag(entry.nationality));
    ownMark->SetActive(entry.isCurrentPlayer);
}

void RankItem::UpdateView(const TopPlayer& entry) {
    Show(entry);
    scoreText->SetText(ToFullNumberString(entry.score));
    winText->SetText(ToShortNumberString(entry.winCount));
}

void CurrentPlayerInfo::SetCurrentPlayerInfo(const TopPlayer& entry, LeaderboardType type) {
    Show(AsKnownHere(entry));
    // Has to follow Show, which writes the same text in its plain form.
    rankIndex->SetText(ToFullNumberString(entry.rank));
    if (type == LeaderboardType::Endless || type == LeaderboardType::PvP) return;
    scoreText->SetText(ToFullNumberString(entry.score));
    winText->SetText(ToFullNumberString(entry.winCount));
    if (type == LeaderboardType::WorldBoss) AdoptWorldBossScore(entry);
}

void CurrentPlayerInfo::SetCurrentPlayerInfoDefaul() {
    // The 0 only has to differ from kNoClass, so that AsKnownHere puts the current star rank in
    // its place.
    Show(AsKnownHere({.isCurrentPlayer = true, .militaryRank = 0}));
}

}  // namespace qm
