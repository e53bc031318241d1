#include "economy/offers/special_pack_popup.h"

#include "core/popups/gift_popup.h"
#include "core/popups/ui_controller.h"
#include "data/data_manager.h"
#include "data/offers/special_iap_pack.h"
#include "data/player_prefs_manager.h"
#include "data/rewards/gifts.h"
#include "economy/offers/game_event_manager.h"
#include "economy/packs/reward_line.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr float kSupportPackScale = 0.5f;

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

void SpecialPackPopup::SetData(Ref<SpecialIAPPack> pack) {
    tittleText->SetText(ToUpper(Localize(pack->TitleTerm())));
    descriptionText->SetText(Localize(pack->content));
    if (pack->itemSprite) {
        thumbImage->SetPicture(pack->itemSprite);
        thumbImage->node->SetLocalScale(pack->title == supportPackTitle ? kSupportPackScale : 1);
    }
    for (const Ref<Node> line : itemTextParents) line->SetActive(false);
    const Gifts gifts = pack->iapData->RewardGiftTable();
    for (int i = 0; i < Count(gifts) && i < Count(itemTexts) && i < Count(itemTextParents); ++i) {
        itemTexts[i]->SetText(RewardLine(gifts[i]).value_or(gifts[i]->Total()));
        itemTextParents[i]->SetActive(true);
    }
    currentSpecialPack = pack;
}

// A pack whose time ran out while it was open is no longer given; its popup goes all the same, rather than
// leave a button that does nothing.
void SpecialPackPopup::OnBuySucess() {
    if (currentSpecialPack && !currentSpecialPack->hasBought()) {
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
    popup->SetData(DataManager::Instance().specialIAPPacks.at(current));
    popup->panel->Show();
}

}  // namespace qm
