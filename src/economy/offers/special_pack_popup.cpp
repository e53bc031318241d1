/*
 * Offers one special pack at a time on the home page, from the saved current pack id to the reward
 * popup. SpecialPackCheck stores an id when none is saved and shows the button; its Open hands the
 * pack to SpecialPackPopup, which draws it and, through OnBuySucess, marks it bought and opens its
 * gifts. SpecialPackCountDown reads the same saved id for the time left. SetData has to run before
 * the panel is shown, since the popup grants whichever pack it was last given.
 */
#include "economy/offers/special_pack_popup.h"

#include "core/popups/gift_popup.h"
#include "core/popups/ui_controller.h"
#include "data/data_manager.h"
#include "data/offers/special_iap_pack.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "economy/offers/game_event_manager.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hangar/pets/pet_progress.h"
#include "hangar/planes/plane_progress.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;
using enum GameCurrencyType;

constexpr float kSupportPackScale = 0.5f;

std::string Coloured(std::string_view colour, std::string_view text) {
    return fmt::format("<color={}>{}</color>", colour, text);
}

// An amount of 500 diamonds reads 500 and then GEM in colour; a currency outside the three cases
// shows its bare number.
std::string MoneyLine(const GameCurrency& money) {
    const std::string amount = std::to_string(money.value);
    switch (money.type) {
        case Energy: return amount + " " + Coloured("#9ED307FF", ToString(Energy));
        case Diamond: return amount + " " + Coloured("#00E6F8FF", "GEM");
        case Gold: return amount + " " + Coloured("#FFD636FF", ToString(Gold));
        default: return amount;
    }
}

}  // namespace

QM_REGISTER(SpecialPackPopup);
QM_REGISTER(SpecialPackCountDown);
QM_REGISTER(SpecialPackCheck);

void SpecialPackPopup::Describe(Fields& fields) {
    fields.Require("panel", panel);
    fields.Require("tittleText", tittleText);
    fields.Require("descriptionText", descriptionText);
    fields.Require("thumbImage", thumbImage);
    fields.Require("itemTextParents", itemTextParents);
    fields.Require("itemTexts", itemTexts);
    fields.Add("supportPackTitle", supportPackTitle);
    fields.Operation("OnBuySucess", &SpecialPackPopup::OnBuySucess);
}

// Starts from the gift's own Total and replaces it when a cast to a known kind succeeds, so a kind
// without a branch still gets a line. Planes and pets are named without a count.
std::string SpecialPackPopup::RewardLine(const Ref<Giftable>& gift) {
    std::string line = gift->Total();
    if (const Ref<MoneyGift> money = gift.As<MoneyGift>()) line = MoneyLine(money->reward);
    if (const Ref<BoxGift> box = gift.As<BoxGift>())
        line = std::to_string(box->reward.amount) + " " + Coloured("#00E6F8FF", ToString(box->reward.type)) +
               " BOX";
    if (const Ref<PlaneGift> plane = gift.As<PlaneGift>())
        line = " " + Coloured("#FF2844FF", PlaneProgress(static_cast<int>(plane->reward.type)).name());
    if (const Ref<PetGift> pet = gift.As<PetGift>())
        line =
            " " + Coloured("#FF2844FF", Localize(PetProgress(static_cast<int>(pet->reward.type)).NameTerm()));
    return ToUpper(line);
}

void SpecialPackPopup::SetData(Ref<SpecialIAPPack> pack) {
    tittleText->SetText(ToUpper(Localize(pack->TitleTerm())));
    descriptionText->SetText(ToUpper(Localize(pack->content)));
    if (pack->itemSprite) {
        thumbImage->SetPicture(pack->itemSprite);
        // The scale is set for ordinary packs too, or the picture would keep the half size after
        // the support pack was shown.
        thumbImage->node->SetLocalScale(pack->title == supportPackTitle ? kSupportPackScale : 1);
    }
    // Rows left on by an earlier pack with more gifts would otherwise stay visible.
    for (const Ref<Node> line : itemTextParents) line->SetActive(false);
    const Gifts gifts = pack->iapData->RewardGiftTable();
    // With four gifts but three texts or rows, the fourth gets no line; OnBuySucess still opens
    // the full gift table.
    for (int i = 0; i < Count(gifts) && i < Count(itemTexts) && i < Count(itemTextParents); ++i) {
        itemTexts[i]->SetText(RewardLine(gifts[i]));
        itemTextParents[i]->SetActive(true);
    }
    currentSpecialPack = pack;
}

// A pack whose time ran out while it was open is no longer given; its popup goes all the same, rather than
// leave a button that does nothing.
void SpecialPackPopup::OnBuySucess() {
    if (currentSpecialPack && !currentSpecialPack->hasBought()) {
        // Marked before the gifts open, so a second call finds the pack bought and just hides the
        // panel.
        currentSpecialPack->SetHasBought(true);
        GiftPopup::Open(currentSpecialPack->iapData->RewardGiftTable());
    }
    panel->Hide();
}

double SpecialPackCountDown::RemainTime() {
    const int current = Saved::CurrentSpecialPackId();
    return current == GameEventManager::NOT_AVAILABLE ? GameEventManager::NOT_AVAILABLE
                                                      : GameEventManager::CheckSpecialPackTime(current);
}

void SpecialPackCheck::Describe(Fields& fields) {
    fields.Require("button", button);
    fields.Require("popup", popup);
    fields.Operation("Open", &SpecialPackCheck::Open);
}

// Looked at whenever the home page comes back, so that a pack whose rules have come true since shows.
void SpecialPackCheck::OnEnable() {
    const Ref<GameEventManager> events = GameEventManager::Instance;
    // A saved pack is left in place: the rules are consulted only while no id is stored. Without a
    // manager the button still follows the saved id.
    if (events && Saved::CurrentSpecialPackId() == GameEventManager::NOT_AVAILABLE &&
        events->CheckSpecialPack() > 0) {
        Saved::CurrentSpecialPackId.Set(events->GetCurrentSpecialPackID());
    }
    button->SetActive(Saved::CurrentSpecialPackId() != GameEventManager::NOT_AVAILABLE);
}

// The pack may have run out in the second before its button goes.
void SpecialPackCheck::Open() {
    const int current = Saved::CurrentSpecialPackId();
    if (GameEventManager::CheckSpecialPackTime(current) <= 0) return button->SetActive(false);
    // The saved id is also the key into specialIAPPacks.
    popup->SetData(DataManager::Instance().specialIAPPacks.at(current));
    popup->panel->Show();
}

}  // namespace qm
