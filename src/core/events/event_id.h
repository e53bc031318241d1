#pragma once

#include "engine/base/enum.h"

namespace qm {

// What the event bus announces. Only these carry an argument:
//   OnCurrencyCollectedChange         the battle's CurrencyCollected
//   OnPlayerPlaneStateChanged         the plane's index
//   OnNewPopupShow, OnNewPopupHide    the node of the popup's panel
//   OnChangeWave                      the number of waves started so far
// clang-format off
QM_ENUM(EventID, None,
        OnPlayerGoldChanged, OnPlayerDiamondChanged, OnPlayerEnergyChanged, OnCurrencyCollectedChange,
        OnPlayerPreItemAmmoChanged, OnPlayerPreItemHealthChanged, OnPlayerPreItemSkillChanged,
        OnPlayerPreItemGoldChanged, OnPlayerPreItemDropChanged, OnChangeEventPoint,
        OnPlayerOnlineRewardArchieved, OnPlayerOnlineRewardReceived,
        OnPlayerDailyRewardArchieved, OnPlayerDailyRewardReceived,
        OnPurchaseGold, OnPurchaseDiamond, OnPurchaseEnergy,
        OnPlayerPlaneChanged, OnPlayerPlaneStateChanged, OnPlayerAchievementRewardReceived,
        OnNewPopupShow, OnNewPopupHide, OnNextStepWalkthrough, OnFinishWalkthrough,
        OnNewDay, OnPlayerDailyQuestReset, OnPlayerDailyQuestRewardReceived,
        OnPlayerBoostSpeed, OnPlayerChangeName, OnPlaneChangeEquip, OnPlaneChangeSubWeapon,
        OnChangeWave, OnPlayerHealChange, OnFacebookLoggedIn, NotifyEquipment);
// clang-format on

}  // namespace qm
