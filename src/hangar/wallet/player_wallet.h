#pragma once

#include "data/enums.h"
#include "engine/base/signal.h"

namespace qm {

class SceneController;

// The gate that every purchase passes. It never debits: it answers true at once when the player can pay, and
// otherwise shows a popup that leads to the shop.
//
//     PlayerWallet::RequestBalance(GameCurrencyType::Gold, price, scene, {this, [this](bool ok) { ... }});
namespace PlayerWallet {

// A short balance is answered with false when its popup has closed. The plane screens have a popup of their
// own, after which no answer comes.
void RequestBalance(GameCurrencyType type, int require, Ref<SceneController> sceneController,
                    Callback<bool> resultBlock, bool isPlaneShopScene = false);
// The same for one plane's unique cards.
void RequestCardPlane(int indexPlane, int require, Ref<SceneController> sceneController,
                      Callback<bool> resultBlock, bool isPlaneShopScene = false);
void ShowOutOfMoneyPopup(GameCurrencyType type, Ref<SceneController> sceneController,
                         Callback<bool> resultBlock, bool isPlaneShopScene);

}  // namespace PlayerWallet
}  // namespace qm
