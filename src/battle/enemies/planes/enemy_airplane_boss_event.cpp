/*
 * A boss whose health, in a battle, is worked out from the player's level, and which pays out
 * socks as that health goes. SetupAirplane has to run before SetupEventAirplane, because it clears
 * the sock count and sets the health that the other divides into shares. Damage then adds up in
 * OnHealthChange, and death pays the remainder.
 */
#include "battle/enemies/planes/enemy_airplane_boss_event.h"

#include "battle/flow/game_controller.h"
#include "battle/player/player.h"
#include "battle/player/player_controller.h"
#include "data/game_data.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"

namespace qm {

namespace {

constexpr int kBaubleSpread = 4;
constexpr int kBaublesPerSock = 2;
constexpr int kRamsToDie = 10;
constexpr int kHitsToKillPlayer = 20;

}  // namespace

QM_REGISTER(EnemyAirplaneBossEvent);

void EnemyAirplaneBossEvent::Describe(Fields& fields) {
    EnemyAirplane::Describe(fields);
    fields.Add("liveTime", liveTime);
}

void EnemyAirplaneBossEvent::OnContactEnter(Collider& other) {
    const Ref<IHitable> victim = RamVictim(other);
    if (!victim) return;
    const Ref<Airplane> plane = victim.As<Airplane>();
    // A plane loses its full health; a victim that is no Airplane loses the health it has now.
    victim->Hit(plane ? plane->maxHealthPoint : victim->GetHP());
    Hit(maxHealthPoint / kRamsToDie);
}

void EnemyAirplaneBossEvent::SetupAirplane(int hp, int dam, int waveIndex) {
    // In a battle it is cut to the player's measure, whatever the stage says.
    if (const Ref<GameController> battle = GameController::Instance) {
        const PlaneLevel& level = battle->playerController->player->GetPlaneLevelData();
        // An attack of 50 over 15 seconds gives 750, before the multiplier.
        hp = FloorToInt(GameData::Current().multiplierHpBossEvent * level.attackPoint * liveTime);
        dam = level.healthPoint / kHitsToKillPlayer;
    }
    // Until it is given its socks it has none, and the change of health below sheds none.
    realBauble = 0;
    damThreshold = kIntMax;
    EnemyAirplane::SetupAirplane(hp, dam, waveIndex);
}

void EnemyAirplaneBossEvent::SetupEventAirplane(int baubleCanGet, float seconds) {
    liveTime = seconds;
    realBauble = Random::Int(baubleCanGet - kBaubleSpread, baubleCanGet + kBaubleSpread);
    // The health that two baubles stand for: 1000 health and 10 baubles give 2 * 100 = 200. The
    // zero case avoids a division by zero.
    damThreshold = realBauble == 0 ? 0 : SaturatingMultiply(kBaublesPerSock, maxHealthPoint / realBauble);
    baubleCount = 0;
    heathChange = 0;
}

void EnemyAirplaneBossEvent::OnHealthChange(int dam) {
    if (dam <= 0) return;
    heathChange += dam;
    if (heathChange <= damThreshold) return;
    // The surplus is not carried over: a hit of 450 against a threshold of 200 still drops one
    // sock, and death makes up the rest.
    heathChange = 0;
    baubleCount += kBaublesPerSock;
    DropSocks(1);
}

void EnemyAirplaneBossEvent::OnKilledAirplane() {
    // Rounds up to whole socks of two baubles: 7 with 4 already counted leaves 3, and (3 + 1) / 2
    // gives 2 socks.
    if (baubleCount < realBauble) DropSocks((realBauble - baubleCount + 1) / kBaublesPerSock);
    EnemyAirplane::OnKilledAirplane();
}

void EnemyAirplaneBossEvent::DropSocks(int count) {
    if (!GameController::Instance) return;
    GameController::Instance->SpawnCurrencyItem(node->Position(), GameCurrencyType::Sock, count);
}

}  // namespace qm
