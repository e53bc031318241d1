#pragma once

#include "engine/base/enum.h"

namespace qm {

// The keys of the database's default sounds.
QM_ENUM(SoundType, Button, CoinCollected, ItemCollected, LoseSound, WinSound, MenuMusic1, MenuMusic2,
        MainplayMusic1, MainplayMusic2, Fusion, TakeHealth, BuffShield, Laser, Thunder, FireBullet, Rocket,
        EnegryBost, BossAttack, Upgrade, UpgradeFail, UpgradeSuccess, ButtonPlay, StartGamePlay, MultiCoin,
        MultiDiamon, FindPVPMusic, GoodSound, GreatSound, WonderfulSound, FantasticSound, AwesomeSound,
        EnegyIdle, EngineStart, EnegyBonus, BossWarning, StarActive);

}  // namespace qm
