/*
 * Shows the odds of both draws as percentages and lets tabs switch between them. SelectTab is the
 * way in: it has UpdateAllView fill the cells, moves the toggles and scroll views to the chosen
 * tab, and shows the popup if it is hidden. The card row's numbers come from the GachaRow
 * component, the wheel's from DataManager. Two pieces of state keep repeated calls cheap: a flag
 * that the cells are filled, and the index of the tab now showing.
 */
#include "core/popups/ui_controller.h"
#include "core/widgets/daily_gift_item.h"
#include "data/data_manager.h"
#include "data/offers/gacha_group.h"
#include "engine/base/format.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "hangar/gacha/gacha_cicle.h"
#include "hangar/gacha/gacha_row.h"

namespace qm {
namespace {

// The value is taken as a percentage already and is not multiplied by 100, so a stored 5 reads as
// "5%", while 0.05 would not.
std::string Percent(float value) {
    return Format("{0}%", value);
}

}  // namespace

// The odds of the hangar's two draws: the card row's rewards and the lucky wheel's groups, one tab each.
class DropRatePopup : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("tabButtons", tabButtons);
        fields.Require("scrollViewItem", scrollViewItem);
        fields.Require("currentUIController", currentUIController);
        fields.Add("gachaCircle", gachaCircle);
        fields.Require("dropRateItemGacha", dropRateItemGacha);
        fields.Require("dropRateTextGacha", dropRateTextGacha);
        fields.Require("gachaRow", gachaRow);
        fields.Require("dropRateItemPotential", dropRateItemPotential);
        fields.Require("dropRateTextPotential", dropRateTextPotential);
        fields.Operation("SelectTab", &DropRatePopup::SelectTab);
        fields.Operation("UpdateAllView", &DropRatePopup::UpdateAllView);
    }

private:
    void SelectTab(int index) {
        UpdateAllView();
        // Choosing the current tab again leaves toggles and views alone, but still falls through
        // to the check below, so the same call can reopen a closed popup on its last tab.
        if (index != currentIndex) {
            UpdateTabButton(index);
            SnapToTab(index);
            currentIndex = index;
        }
        if (!currentUIController->node->IsActive()) currentUIController->Show();
    }

    // Every reward and group goes to the cell of its own index, so the content keeps as many of each.
    void UpdateAllView() {
        // The cells are filled once per component; odds that change afterwards are not picked up
        // while this flag is set.
        if (updated) return;
        for (int i = 0; i < Count(gachaRow->rewardGifttable); ++i) {
            dropRateItemPotential.at(i)->UpdateView(gachaRow->rewardGifttable[i]);
            dropRateTextPotential.at(i)->SetText(Percent(gachaRow->ratioItem.at(i)));
        }
        const auto& groups = DataManager::Instance().gacha;
        for (int i = 0; i < Count(groups); ++i) {
            // A whole group is pictured by its first item, so each group needs at least one entry
            // in its list; at(0) throws on an empty one.
            dropRateItemGacha.at(i)->UpdateView(groups[i]->list.at(0).item);
            dropRateTextGacha.at(i)->SetText(Percent(groups[i]->groupRateReward));
        }
        // Set last, so a cell list that is too short, which makes at() throw, does not leave the
        // view marked as filled.
        updated = true;
    }

    void UpdateTabButton(int index) {
        // Exactly the toggle at index ends up on. Setting them without notification keeps this
        // loop from raising the toggles' own change events, which could lead back into tab
        // selection.
        for (int i = 0; i < Count(tabButtons); ++i) tabButtons[i]->SetOnWithoutNotify(i == index);
    }

    void SnapToTab(int index) {
        for (int i = 0; i < Count(scrollViewItem); ++i) scrollViewItem[i]->SetActive(i == index);
    }

    bool updated = false;
    std::vector<Ref<Toggle>> tabButtons;
    std::vector<Ref<Node>> scrollViewItem;
    // No tab has this index, so the first SelectTab with a real one always sets up the toggles and
    // views.
    int currentIndex = -1;
    Ref<UIController> currentUIController;
    Ref<GachaCicle> gachaCircle;
    std::vector<Ref<DailyGiftItem>> dropRateItemGacha;
    std::vector<Ref<Text>> dropRateTextGacha;
    Ref<GachaRow> gachaRow;
    std::vector<Ref<DailyGiftItem>> dropRateItemPotential;
    std::vector<Ref<Text>> dropRateTextPotential;
};

QM_REGISTER(DropRatePopup);

}  // namespace qm
