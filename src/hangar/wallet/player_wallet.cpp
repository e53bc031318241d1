/*
 * Checks a balance or a card count against a price and, if it falls short, chooses a popup.
 * RequestBalance and RequestCardPlane answer at once when there is enough, and otherwise both go
 * through ShowOutOfMoneyPopup. The kShops table decides which shop the popup can open and how the
 * shortage is worded.
 */
#include "hangar/wallet/player_wallet.h"

#include "core/scenes/scene_controller.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "hangar/wallet/out_of_money_popup.h"

namespace qm::PlayerWallet {
namespace {

// Where a currency can be bought, and how its lack is told and noted.
struct Shop {
    GameCurrencyType currency;
    const char* shortageTerm;
    QuickViewScreen screen;
    // Set to true by RequestBalance when the balance is too low; a shortage of cards leaves it
    // alone.
    const BoolKey* ranShortToday;
};

constexpr Shop kShops[] = {
    {GameCurrencyType::Energy, "not_enough_energy", QuickViewScreen::EnergyShop,
     &PlayerPrefsManager::dailyBuyEnergy},
    {GameCurrencyType::Diamond, "not_enough_gem", QuickViewScreen::DiamondShop,
     &PlayerPrefsManager::dailyBuyDiamond},
    {GameCurrencyType::Gold, "not_enough_coin", QuickViewScreen::GoldShop, &PlayerPrefsManager::dailyBuyGold},
};

// Null for a currency without a row, such as Card. Callers then set no flag, offer no shop and
// fall back on DefaultTitle.
const Shop* ShopFor(GameCurrencyType type) {
    const auto found = std::ranges::find(kShops, type, &Shop::currency);
    return found != std::end(kShops) ? found : nullptr;
}

// With "Not enough" as the localized text and "Card" as the name, this gives "NOT ENOUGH CARD !".
std::string DefaultTitle(GameCurrencyType type) {
    return ToUpper(Localize("not_enough")) + " " + ToUpper(ToString(type)) + " !";
}

void ShowPlaneShopForm(GameCurrencyType type, Action openShop) {
    const std::string title =
        type == GameCurrencyType::Diamond ? ToUpper(Localize("not_enough_gem")) : DefaultTitle(type);
    Instantiate(DataManager::Instance().OutOfMoneyPopupPrefab.ref())
        ->Get<OutOfMoneyPopup>()
        ->Show(title, type, Localize("buy_it_with"), std::move(openShop));
}

// The answer from here is false, never true: a player who buys currency in the shop has to start
// the purchase again.
void ShowMessageForm(GameCurrencyType type, Action openShop, Callback<bool> resultBlock) {
    const Shop* shop = ShopFor(type);
    InfoPopup::Open({
        .title = shop ? ToUpper(Localize(shop->shortageTerm)) + "!" : DefaultTitle(type),
        .description = Localize("buyItNow"),
        .customAction = {WholeRun(), [openShop] { openShop(); }},
        .customButtonText = ToUpper(Localize("buy")),
        .customButtonCallHide = true,
        .onHideAction = {WholeRun(), [resultBlock] { resultBlock(false); }},
    });
}

}  // namespace

void RequestBalance(GameCurrencyType type, int require, Ref<SceneController> sceneController,
                    Callback<bool> resultBlock, bool isPlaneShopScene) {
    // An exact match is enough: 500 against 500 passes, 499 does not. The callback runs before
    // this function returns.
    if (PlayerPrefsManager::GetMoneyWithType(type) >= require) return resultBlock(true);
    if (const Shop* shop = ShopFor(type)) shop->ranShortToday->Set(true);
    ShowOutOfMoneyPopup(type, sceneController, std::move(resultBlock), isPlaneShopScene);
}

void RequestCardPlane(int indexPlane, int require, Ref<SceneController> sceneController,
                      Callback<bool> resultBlock, bool isPlaneShopScene) {
    if (PlayerPrefsManager::GetUniqueCard(indexPlane) >= require) return resultBlock(true);
    ShowOutOfMoneyPopup(GameCurrencyType::Card, sceneController, std::move(resultBlock), isPlaneShopScene);
}

void ShowOutOfMoneyPopup(GameCurrencyType type, Ref<SceneController> sceneController,
                         Callback<bool> resultBlock, bool isPlaneShopScene) {
    Action openShop;
    // Without a shop or a scene to navigate, openShop stays empty. The lambda copies the `shop`
    // pointer, which stays valid because it points into the static table.
    if (const Shop* shop = ShopFor(type); shop && sceneController) {
        openShop = {sceneController, [=] { sceneController->QuickGoToScreen(shop->screen, true); }};
    }
    if (isPlaneShopScene) {
        ShowPlaneShopForm(type, std::move(openShop));
    } else {
        ShowMessageForm(type, std::move(openShop), std::move(resultBlock));
    }
}

}  // namespace qm::PlayerWallet
