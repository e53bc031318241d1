#pragma once

#include <string>

#include "data/enums.h"
#include "data/rewards/giftable.h"
#include "engine/prelude.h"

namespace qm {

class AchievementGroup;
class Button;
class DailyQuest;
class Image;
class MyButton;
class Slider;
class Text;

// What the rows of quests and achievements share: texts, rewards, and a progress bar or a claim button.
class GoalRow : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Button> getButton;
    OrderedMap<GameCurrencyType, Ref<MyButton>> rewards;  // Only the cells that the goal pays are active.

protected:
    struct Goal {
        std::string counter;
        std::string title;
        std::string description;
        Gifts gifts;
        int shownValue = 0;
        int target = 0;
        int weight = 0;
    };
    void Show(const Goal& goal);

private:
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Image> emblem;
    OrderedMap<std::string, Picture> emblems;  // By counter.
    Ref<Slider> slider;
    Ref<Text> sliderText;
    Ref<Node> doneButton;
    Ref<Node> lit;
};

// A daily quest, with a button that leads to where it is done.
class DailyQuestItem : public GoalRow {
public:
    void Describe(Fields& fields) override;

    void UpdateView(Ref<DailyQuest> quest);
    void OnClickGoto();

private:
    Ref<Node> gotoButton;
    Ref<DailyQuest> dailyQuestPri;
};

// The current step of a chain of achievements.
class AchievementItem : public GoalRow {
public:
    void UpdateView(Ref<AchievementGroup> group);
};

}  // namespace qm
