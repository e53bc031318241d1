#pragma once

#include <string_view>
#include <vector>

#include "data/planes/player_plane.h"
#include "engine/scene/component.h"

namespace qm {

class Animator;
class Button;
class Image;
class Text;

// A tier skill's icon, name and description.
class SkillCard : public Component {
public:
    void Describe(Fields& fields) override;
    void Show(const Skill& skill);

private:
    Ref<Image> iconSkill;
    Ref<Text> nameSkillText;
    Ref<Text> descriptionSkillText;
};

// A plane's tier skills as buttons, each of which explains its skill.
class GroupSkillCustom : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    // The skills beyond `indexSkill` are locked.
    void SetDataSkill(const std::vector<Skill>& skills, int indexSkill);
    void ClickShowInfoSkill(int index);
    void HidenInfoSkill();
    // Writes the letter of a tier in its colour.
    static void SetNameQuaylity(int index, Text& text);

private:
    std::vector<Ref<Button>> skillButtonArray;  // The first child of each is its lock.
    Ref<Node> infoSkillPlanel;
    Ref<SkillCard> skillCard;
    Ref<Text> activeSkillText;
    Ref<Animator> animatorPanelSkill;
    std::vector<Skill> skillArray;
};

// One line of a list of the skills that devices bring.
class ItemInfoSkillEqipment : public Component {
public:
    void Describe(Fields& fields) override;
    // The icon may be empty.
    void SetDataItem(Picture icon, std::string_view description);

private:
    Ref<Image> iconSkill;
    Ref<Text> descriptionSkill;
};

}  // namespace qm
