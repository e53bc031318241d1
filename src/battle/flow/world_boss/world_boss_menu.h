#pragma once

#include "battle/flow/challenge_menu.h"

namespace qm {

class Button;
class RankSceneController;
class WorldBossRewardPanel;

// The world boss's screen: the week's clock, the day's skills, tickets, the board and its rewards, and the
// start.
class WorldBossMenu : public ChallengeMenu {
public:
    void Describe(Fields& fields) override;

    void UpdateTicket();
    // "2d 3:04:05", with the language's word for days.
    static std::string WeekLeft(double seconds);

private:
    void Refresh() override;
    void UpdateSkills();
    void UpdateTimeWorldBossRemain();

    void BuySkill(int skill);
    void PlayWorldBoss();
    void BuyTicket();
    void OnclickRank();
    void OnClickRewardPanel();

    std::array<int, kSkillCount> maxSkillIndex{};
    std::array<Ref<Text>, kSkillCount> skillIndex;
    Ref<Text> ticketText;
    Ref<Text> freeTicketText;
    Ref<Text> timeRemain;
    Ref<Text> stoneText;
    Ref<Button> startButton;
    Ref<UIController> buyTicketPanel;
    Ref<WorldBossRewardPanel> rewardPanel;
    Ref<UIController> warningPopup;
    Ref<UIController> worldBossRankPanel;
    Ref<RankSceneController> rankWorldBoss;
    Ref<Node> noticeReward;
};

}  // namespace qm
