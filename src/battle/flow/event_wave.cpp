/*
 * Decides whether a battle gets an extra boss event wave and, if so, inserts it into the stage's
 * waves. MixDataEvent first checks the event's time, the player's level, the scene and the day's
 * limit, and then lets DrawEventWave draw. If a check or the draw fails, the stage data goes back
 * unchanged. The count of battles without the wave and the day's count are saved, so they carry
 * over between battles.
 */
#include "battle/flow/event_wave.h"

#include "core/util/time_stamp.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/game_data.h"
#include "data/player_prefs_manager.h"
#include "data/prefs/game_clock.h"
#include "data/stage/boss_event_data.h"
#include "engine/prelude.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

constexpr float kChanceAfterFirstPass = 0.85f;
constexpr float kTieBreakSeconds = 0.05f;

bool IsEventOpenToPlayer() {
    const GameData& data = GameData::Current();
    const double now = GameClock::LocalNow();
    // The start belongs to the event and the end does not. Outside that span the ID is cleared,
    // and the next check then returns false.
    if (now >= data.endEvent || now < data.startEvent) {
        bossEventEnableID.Set(0);
        Log::Info("GameData.endEvent {} {}", ToFullDateTimeString(data.endEvent),
                  DeltaSecond(data.endEvent, now));
    }
    if (bossEventEnableID() == 0) {
        Log::Error("No event is active now");
        return false;
    }
    if (playerMaxLevel() < data.stageBossEvent) {
        Log::Error("EventWave not enough level");
        return false;
    }
    return true;
}

// A run of battles without the wave ends with one that has it for certain.
bool DrawEventWave(const BossEventWave& wave) {
    const float factor = GameData::FirstPassLevel(selectedLevel()) == 1 ? kChanceAfterFirstPass : 1;
    // Counts the present battle too. With stageMustShow at 5 and four battles behind it without
    // the wave, the count is 5 and the wave comes whatever the draw. SaturatingAdd keeps a long
    // count from overflowing.
    const int battlesWithout = SaturatingAdd(canPlayWithoutEvent(), 1);
    const bool comes = Random::Float() < factor * wave.bossShowRate || battlesWithout >= wave.stageMustShow;
    canPlayWithoutEvent.Set(comes ? 0 : battlesWithout);
    Log::Info("EventWave canShow {}", comes);
    return comes;
}

// The endless run and the world boss have battles of their own making; any other may meet the visitor.
bool TakesEventWave(std::string_view scene) {
    return scene != Constants::SCENE_ENDLESS && scene != Constants::SCENE_WOLRD_BOSS;
}

}  // namespace

StageDiff MixDataEvent(StageDiff diff) {
    if (!IsEventOpenToPlayer() || !TakesEventWave(Scenes::ActiveName())) return diff;
    const std::shared_ptr<BossEventWave> wave = DataManager::Instance().GetBossEventData(0)->bossEventWave;
    if (bossEventShowInDay() >= wave->maxBossPerDay) {
        Log::Error("EventWave no more boss for playing");
        return diff;
    }
    // Drawn last because the draw changes the saved count: a battle turned away by an earlier
    // check does not bring the certain wave closer.
    if (!DrawEventWave(*wave)) return diff;

    GameData::Current().bossAppear = true;
    bossEventShowInDay.Add(1);
    Log::Info("EventWave bossInDay {}", bossEventShowInDay());
    // The time must be set before the insertion, which finds the wave's place by it.
    wave->time = Random::Float(wave->startRandTime, wave->endRandTime);
    diff.waves = WithWaveInserted(diff.waves, wave);
    return diff;
}

SharedList<std::shared_ptr<StageWave>> WithWaveInserted(const SharedList<std::shared_ptr<StageWave>>& waves,
                                                        std::shared_ptr<StageWave> wave) {
    // Works on its own vector, so the list passed in keeps its waves. The search expects them in
    // order of time: with waves at 5, 12 and 20, one drawn for 9 goes before 12, and one for 25
    // goes at the end.
    std::vector<std::shared_ptr<StageWave>> mixed = waves.items();
    const auto next =
        std::ranges::find_if(mixed, [&](const auto& other) { return other->time >= wave->time; });
    if (next != mixed.end() && (*next)->time == wave->time) wave->time += kTieBreakSeconds;
    mixed.insert(next, std::move(wave));
    return mixed;
}

}  // namespace qm
