#pragma once

#include <array>

#include "engine/render/picture.h"
#include "live/ranks/leaderboard_manager.h"

namespace qm {

class Image;
class Text;

// What a listed row and the player's own row share.
class RankRow : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    // Whatever the game has no picture for is left out, or shown as a stranger.
    void Show(const TopPlayer& entry);

    Ref<Text> rankIndex;
    Ref<Text> scoreText;
    Ref<Text> winText;

private:
    Ref<Text> nameText;
    Ref<Image> rankThumb;
    std::array<Picture, 3> podium;
    Ref<Image> avatar;
    Picture stranger;
    Ref<Image> militaryRankImage;
    Ref<Image> flag;
    Ref<Node> ownMark;
};

// A row of a board.
class RankItem : public RankRow {
public:
    void UpdateView(const TopPlayer& entry);
};

// The player's own row, pinned below a board.
class CurrentPlayerInfo : public RankRow {
public:
    // A world-boss entry also brings the stored score of the running week into line with the board.
    void SetCurrentPlayerInfo(const TopPlayer& entry, LeaderboardType type);
    // For a player who is not on the board.
    void SetCurrentPlayerInfoDefaul();
};

// Another player's name, cut down to one short line.
std::string DisplayName(std::string_view name);

}  // namespace qm
