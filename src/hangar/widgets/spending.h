// The three steps of every purchase in the hangar's screens: show the price, ask the wallet, debit.
#pragma once

#include <string_view>

#include "data/game_currency.h"
#include "engine/base/signal.h"
#include "services/ads_analytics/analytics/game_analytics_i.h"

namespace qm {

class MyButton;
class SceneController;

// The short amount beside its currency's picture.
void ShowPrice(MyButton& button, GameCurrency price);

// Runs `purchase` if the player can pay, and otherwise opens the not-enough popup. Nothing is charged.
void IfAffordable(GameCurrency price, Action purchase, bool isPlaneScreen = false);

// The same in a scene that need not be the menu.
void IfAffordable(GameCurrency price, Ref<SceneController> scene, Action purchase,
                  bool isPlaneScreen = false);
// Debits the price and records what it went to. False, with nothing debited, if the player cannot pay.
bool Spend(GameCurrency price, std::string_view item, CategorizeName category);

}  // namespace qm
