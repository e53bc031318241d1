// The words of advertising. Position names are keys of the server's ad configuration: never change them.
#pragma once

#include "engine/base/enum.h"
#include "platform/ads/ad_network.h"

namespace qm {

// clang-format off
QM_ENUM(InterstitialPositionType, None, Back, RematchPause, HomePause, Win, Lose, RematchLose, HomeLose,
        WorldMapLose, RematchWin, NextWin, HomeWin, WorldMapWin, CloseInvite, CloseSetting, YesPauseTryOut,
        EndLevelTryOut, RematchPauseBoss, HomePauseBoss, RematchPauseEndless, HomePauseEndless,
        RematchEndEndless, HomeEndEndless, RematchEndBoss, HomeEndBoss, InGame, PauseAds);
QM_ENUM(RewardedPositionType, None, WinGame, GoldVideoShop, GemVideoShop, CardVideoShop, BoxVideoShop,
        X2GoldEndless, FirstWinScreen, WorldBossScreen, GachaScreen, RespawnPlaneScreen, MainMenuScreen,
        WinStageScreen, GachaRowScreen);
// clang-format on
QM_ENUM(BannerPositionType, None);

QM_ENUM(BannerShowMode, NONE, BOT_ONLY, TOP_ONLY, DUAL);
QM_ENUM(GettingConfigMethod, SERVER_VEXMOOR, REMOTE_CONFIG, NONE);
QM_ENUM(MediationType, MaxApplovin, IronSource, Admob);
// What the wait for the first interstitial is counted in.
QM_ENUM(FirstDelayType, None, Stage, Sec);

// Why a rewarded video paid nothing, as the screens tell it to the player.
QM_ENUM(OLV_ERROR_TYPE, NO_CONNECTION, VIDEO_NOT_AVAIABLE, SKIP_BY_USER);

}  // namespace qm
