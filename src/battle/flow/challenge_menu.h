#pragma once

#include <array>
#include <vector>

#include "data/game_currency.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"

namespace qm {

class Image;
class MyButton;
class SceneController;
class Text;
class UIController;

// What the endless and world-boss menus share: three skills for sale, each with a description, and a redraw
// every second for their countdowns.
class ChallengeMenu : public Component {
public:
    static constexpr int kSkillCount = 3;
    // The plain words among the names ("shield", "health") are upper-cased; the menus' own terms are shown as
    // they stand.
    struct SkillName {
        std::string_view term;
        bool upperCase = false;
    };

    void Describe(Fields& fields) override;
    void OnEnable() override;

    Ref<SceneController> sceneController;

protected:
    virtual void Refresh() = 0;
    void ShowSkillInfo(int skill, const SkillName& name, const std::string& description);
    static std::string TimeToDailyReset();

    std::array<GameCurrency, kSkillCount> skillCost;
    std::array<Ref<MyButton>, kSkillCount> buttonSkill;

private:
    Routine KeepFresh();

    void OnhideSkillInfo();

    std::array<Ref<Image>, kSkillCount> iconSkill;
    std::vector<Ref<Node>> fxMain;  // Effects that would show through the skill panel.
    Ref<UIController> panelInfoSkill;
    Ref<Text> skillName;
    Ref<Image> skillIcon;
    Ref<Text> skillDes;
};

}  // namespace qm
