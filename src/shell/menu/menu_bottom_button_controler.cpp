/*
 * Switches the menu between its pages, either with a slide or at once. ChangeViewPanel gives the
 * old and new pages opposite slide controllers before showing one and hiding the other, while
 * ShowAtOnce removes the controllers and sets each page directly. Both keep currentValue, the
 * highlight and the pets in step.
 */
#include "shell/menu/menu_bottom_button_controler.h"

#include "core/popups/ui_controller.h"
#include "engine/animation/animator.h"
#include "engine/ui/group.h"

namespace qm {
namespace {

constexpr float kPetDelay = 0.3f;

}  // namespace

QM_REGISTER(MenuBottomButtonControler);

void MenuBottomButtonControler::Describe(Fields& fields) {
    fields.Require("highLightButton", highLightButton);
    fields.Require("UIPanel", UIPanel);
    fields.Require("animLeft", animLeft);
    fields.Require("animRight", animRight);
    fields.Require("petLeft", petLeft);
    fields.Require("petRight", petRight);
    fields.Operation("ChangeViewPanel", &MenuBottomButtonControler::ChangeViewPanel);
}

void MenuBottomButtonControler::ChangeViewPanel(int tab) {
    if (tab == currentValue) return;
    if (!IsLive()) return ShowAtOnce(tab);

    UpdateHighLight(tab);
    ViewmainMenuContent(false);
    // The tab is checked again after the delay: a player who has already left home by then must
    // not see the pets return.
    if (tab == kHomeTab) After(Seconds(kPetDelay), [this] { ViewmainMenuContent(currentValue == kHomeTab); });
    // Going from tab 1 to 2, page 2 gets animRight and page 1 animLeft; going back swaps them.
    SetSlide(tab, tab > currentValue ? animRight : animLeft);
    SetSlide(currentValue, tab > currentValue ? animLeft : animRight);
    UIPanel.at(tab)->Show();
    // The exchange records the new tab and yields the old one, whose page is hidden.
    UIPanel.at(std::exchange(currentValue, tab))->Hide();
}

void MenuBottomButtonControler::ShowAtOnce(int tab) {
    currentValue = tab;
    UpdateHighLight(tab);
    ViewmainMenuContent(tab == kHomeTab);
    for (int i = 0; i < Count(UIPanel); ++i) {
        SetSlide(i, nullptr);
        UIPanel[i]->Get<Group>()->SetInteractable(i == tab);
        UIPanel[i]->node->SetActive(i == tab);
    }
}

void MenuBottomButtonControler::UpdateHighLight(int tab) {
    for (int i = 0; i < Count(highLightButton); ++i) highLightButton[i]->SetActive(i == tab);
}

void MenuBottomButtonControler::ViewmainMenuContent(bool show) {
    petLeft->SetActive(show);
    petRight->SetActive(show);
}

void MenuBottomButtonControler::ResetDefault() {
    if (currentValue == kHomeTab) SetSlide(kHomeTab, nullptr);
}

void MenuBottomButtonControler::SetSlide(int tab, Ref<AnimatorController> slide) {
    UIPanel.at(tab)->animator()->SetController(slide);
}

}  // namespace qm
