/*
 * Zeroes the battle tallies, while the event's fields and the editor's restart request keep their
 * values.
 */
#include "data/game_data.h"

namespace qm {

void GameData::ResetParam() {
    countHit = countRevive = 0;
    playerATK = playerHP = realHealthPlayer = 0;
    takeDamgeEnemies = totalHealthEnemies = 0;
    curHealthBoss = maxHealthBoss = 0;
}

}  // namespace qm
