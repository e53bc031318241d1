/*
 * Carries a purchase from price tag to debit. IfAffordable merely asks the wallet, so the
 * `purchase` it runs has to call Spend itself and check the result.
 */
#include "hangar/widgets/spending.h"

#include "core/util/display_format.h"
#include "core/widgets/my_button.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "hangar/wallet/player_wallet.h"
#include "shell/menu/menu_scene_controller.h"

namespace qm {

void ShowPrice(MyButton& button, GameCurrency price) {
    button.mainText->SetText(ToShortNumberString(price.value));
    button.leftImage->SetPicture(DataManager::Instance().currencySprites.at(price.type));
}

// Takes the menu's scene as the one whose shop the popup may open.
void IfAffordable(GameCurrency price, Action purchase, bool isPlaneScreen) {
    IfAffordable(price, MenuSceneController::instance, std::move(purchase), isPlaneScreen);
}

void IfAffordable(GameCurrency price, Ref<SceneController> scene, Action purchase, bool isPlaneScreen) {
    const auto onAnswer = [purchase](bool canPay) {
        // A refusal needs no handling here, because the wallet has already shown its popup.
        if (canPay) purchase();
    };
    PlayerWallet::RequestBalance(price.type, price.value, scene, {scene, onAnswer}, isPlaneScreen);
}

bool Spend(GameCurrency price, std::string_view item, CategorizeName category) {
    // The debit comes first, so a spending that failed is never logged.
    if (!PlayerPrefsManager::SubtractMoney(price)) return false;
    GameAnalyticsI::LogSpendVirtualCurrency(price.type, item, price.value, 0, category);
    return true;
}

}  // namespace qm
