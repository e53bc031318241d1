#include "economy/gifts/gift_code_controller.h"

#include <nlohmann/json.hpp>

#include "core/popups/ui_controller.h"
#include "core/util/display_format.h"
#include "core/widgets/game_item.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "services/backend/game_services.h"

namespace qm {
namespace {

constexpr float kValidateSeconds = 1;

}  // namespace

QM_REGISTER(ItemInit);
QM_REGISTER(GiftCodeController);

void ItemInit::Describe(Fields& fields) {
    fields.Require("item", item);
    fields.Require("txtNumber", txtNumber);
}

void ItemInit::InitItem(Picture picture, int total) {
    item->SetPicture(picture);
    txtNumber->SetText(ToFullNumberString(total));
}

void GiftCodeController::Describe(Fields& fields) {
    fields.Require("txtCode", txtCode);
    fields.Require("txtValidate", txtValidate);
    fields.Require("uIController", uIController);
    fields.Require("content", content);
    fields.Require("pre", pre);
    fields.Require("preMainship", preMainship);
    fields.Require("preEquib", preEquib);
    fields.Require("preSubweapons", preSubweapons);
    fields.Require("giftCodeData", giftCodeData);
    fields.Add("submitButton", submitButton);
    fields.Operation("CheckClaimGiftcode", &GiftCodeController::CheckClaimGiftcode);
}

void GiftCodeController::OnEnable() {
    txtValidate->SetActive(false);
}

// The backend spends the code as it answers, so the answer is taken in even when this screen has gone.
void GiftCodeController::CheckClaimGiftcode() {
    if (isRedeeming) return;
    isRedeeming = true;
    const Ref<GiftCodeController> self = this;
    const Ref<GiftCodeData> pictures = giftCodeData;
    const auto answered = [self] {
        if (self) self->isRedeeming = false;
    };
    const auto complete = [self, pictures, answered](const Json& reply) {
        answered();
        if (self) return self->ActionCheckCodeComplete(reply);
        // Nobody to show them to: the rewards are credited all the same.
        GiftCodeRewards::Redeem(reply, *pictures);
    };
    const auto fail = [self, answered] {
        answered();
        if (self) self->ActionFail();
    };
    GameServicesI::Instance()->RedeemGiftcode(txtCode->text(), {WholeRun(), complete}, {WholeRun(), fail});
}

void GiftCodeController::ActionCheckCodeComplete(const Json& data) {
    ShowGift(data);
}

void GiftCodeController::ActionFail() {
    ShowTextValidate();
}

// The backend has accepted the code, and the body says what it grants: an empty one grants nothing, and the
// result shows no rows. A body that cannot be read is no answer, so nothing is credited and the code is
// turned away as though the backend had not answered.
void GiftCodeController::ShowGift(const Json& yourGift) {
    content->DestroyChildren();
    if (!yourGift.empty()) {
        const std::optional<std::vector<GiftCodeRow>> rows = GiftCodeRewards::Redeem(yourGift, *giftCodeData);
        if (!rows) return ShowTextValidate();
        for (const GiftCodeRow& row : *rows) AddRow(row);
    }
    txtCode->SetText("");
    uIController->Show();
}

void GiftCodeController::AddRow(const GiftCodeRow& row) {
    using enum GiftCodeRow::Kind;
    if (row.kind != Device) {
        return Instantiate(row.kind == Card ? preMainship : pre, content)->InitItem(row.picture, row.amount);
    }
    const Ref<GameItemHasStar> cell =
        Instantiate(row.deviceType == DeviceType::SubWeapon ? preSubweapons : preEquib, content);
    cell->DisplayStar(0, row.grade);
    cell->itemImage->SetPicture(row.picture);
    cell->node->Find("Count")->Get<Text>()->SetText(ToFullNumberString(row.amount));
}

void GiftCodeController::ShowTextValidate() {
    validating.Stop();
    validating = Run(FlashValidate());
}

Routine GiftCodeController::FlashValidate() {
    txtValidate->SetActive(true);
    co_await RealSeconds(kValidateSeconds);
    txtValidate->SetActive(false);
}

}  // namespace qm
