#pragma once

#include "economy/gifts/gift_code_rewards.h"
#include "engine/prelude.h"

namespace qm {

class GameItemHasStar;
class Image;
class InputField;
class Text;
class UIController;

// A row of the redeemed rewards: a picture and an amount.
class ItemInit : public Component {
public:
    void Describe(Fields& fields) override;

    void InitItem(Picture picture, int total);

private:
    Ref<Image> item;
    Ref<Text> txtNumber;
};

// The gift-code field: sends the code to the backend, and shows and credits what comes back.
class GiftCodeController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void CheckClaimGiftcode();
    void ActionCheckCodeComplete(const Json& data);
    void ActionFail();
    // Credits the reply's rewards and shows a row for each.
    void ShowGift(const Json& yourGift);
    void ShowTextValidate();

private:
    void AddRow(const GiftCodeRow& row);
    Routine FlashValidate();

    Ref<InputField> txtCode;
    Ref<Node> txtValidate;
    Ref<UIController> uIController;
    Ref<Node> content;
    Ref<ItemInit> pre;
    Ref<ItemInit> preMainship;
    Ref<GameItemHasStar> preEquib;
    Ref<GameItemHasStar> preSubweapons;
    Ref<GiftCodeData> giftCodeData;
    Ref<Node> submitButton;

    bool isRedeeming = false;
    RoutineHandle validating;
};

}  // namespace qm
