/*
 * Shows a plane's tier skills as a row of icon buttons and explains the one that is clicked.
 * SetDataSkill fills the icons and locks and keeps the skills, from which ClickShowInfoSkill later
 * fills the card and the tier letter. ItemInfoSkillEqipment stands apart from these: it is a
 * single line of icon and text that its caller supplies.
 */
#include "hangar/planes/skill_list.h"

#include <algorithm>
#include <array>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

struct Quality {
    std::string_view letter;
    Color color;
};

// Indexed by tier, from 0 for "C" to 4 for "SS", so a new tier needs its entry at the matching
// place.
constexpr std::array<Quality, kMaxPlaneTier + 1> kQualities{{
    {"C", Color::Hex(0xaeaeae)},
    {"B", Color::Hex(0x34ca88)},
    {"A", Color::Hex(0x05a4b6)},
    {"S", Color::Hex(0xc04b9c)},
    {"SS", Color::Hex(0xd48a58)},
}};

// Goes before a skill's nameSkill and descriptionSkill, which hold just the last part of the
// localization term.
constexpr char kSkillTerms[] = "Skill Info Plane/";

}  // namespace

QM_REGISTER(SkillCard);
QM_REGISTER(GroupSkillCustom);
QM_REGISTER(ItemInfoSkillEqipment);

void SkillCard::Describe(Fields& fields) {
    fields.Require("iconSkill", iconSkill);
    fields.Require("nameSkillText", nameSkillText);
    fields.Require("descriptionSkillText", descriptionSkillText);
}

void SkillCard::Show(const Skill& skill) {
    iconSkill->SetPicture(skill.IconSkill);
    nameSkillText->SetTerm(kSkillTerms + skill.nameSkill);
    descriptionSkillText->SetTerm(kSkillTerms + skill.descriptionSkill);
}

void GroupSkillCustom::Describe(Fields& fields) {
    fields.Require("skillButtonArray", skillButtonArray);
    fields.Require("infoSkillPlanel", infoSkillPlanel);
    fields.Require("skillCard", skillCard);
    fields.Require("activeSkillText", activeSkillText);
    fields.Require("animatorPanelSkill", animatorPanelSkill);
    fields.Operation("HidenInfoSkill", &GroupSkillCustom::HidenInfoSkill);
}

void GroupSkillCustom::OnCreate() {
    // Each handler captures its own copy of `i`, which is also the index of the skill it explains.
    for (int i = 0; i < Count(skillButtonArray); ++i)
        skillButtonArray[i]->onClick.Connect(this, [this, i] { ClickShowInfoSkill(i); });
}

void GroupSkillCustom::SetDataSkill(const std::vector<Skill>& skills, int indexSkill) {
    // A copy, so the caller's list need not outlive the call.
    skillArray = skills;
    for (int i = 0; i < std::min(Count(skillButtonArray), Count(skills)); ++i) {
        skillButtonArray[i]->Get<Image>()->SetPicture(skills[i].IconSkill);
        // Child 0 is the lock: with an indexSkill of 1, buttons 0 and 1 are open and those from 2
        // on are locked. A locked skill can still be clicked and read.
        skillButtonArray[i]->node->Child(0)->SetActive(indexSkill < i);
    }
}

void GroupSkillCustom::ClickShowInfoSkill(int index) {
    // There may be more buttons than skills, or no skills set yet; such a click does nothing.
    if (index >= Count(skillArray)) return;
    skillCard->Show(skillArray[index]);
    SetNameQuaylity(index, *activeSkillText);
    infoSkillPlanel->SetActive(true);
    animatorPanelSkill->Play("ShowInfoSkill");
}

void GroupSkillCustom::HidenInfoSkill() {
    if (infoSkillPlanel) infoSkillPlanel->SetActive(false);
}

void GroupSkillCustom::SetNameQuaylity(int index, Text& text) {
    // An index without a letter leaves the text and its colour as they were.
    if (index < 0 || index >= Count(kQualities)) return;
    text.SetText(kQualities[index].letter);
    text.SetColor(kQualities[index].color);
}

void ItemInfoSkillEqipment::Describe(Fields& fields) {
    fields.Require("iconSkill", iconSkill);
    fields.Require("descriptionSkill", descriptionSkill);
}

void ItemInfoSkillEqipment::SetDataItem(Picture icon, std::string_view description) {
    // Without an icon its node is hidden, leaving the description alone on the line.
    iconSkill->node->SetActive(static_cast<bool>(icon));
    iconSkill->SetPicture(icon);
    descriptionSkill->SetText(description);
}

}  // namespace qm
