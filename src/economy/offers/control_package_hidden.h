#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/events/event_manager.h"
#include "data/offers/condition_data.h"
#include "engine/scene/component.h"
#include "shell/menu/hidden_package.h"

namespace qm {

class UIController;

// Opens one of the hidden pack popups on its own when the player reaches a screen and an offer's rules suit
// them. The rules, and the caps on how often offers appear, are the game's offer conditions; the screens'
// lists of offers to try come from the remote configuration.
class ControlPackageHidden : public Component, public EventListener<HiddenPackage> {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override { EventStartListening(); }
    void OnDestroy() override { EventStopListening(); }
    void OnEvent(const HiddenPackage& screen) override;

    static SuggestIndex& dicSuggest() { return ConditionData::Index(); }

    // Tries the offers in order and shows the first that passes every cap and test; at most one is shown.
    void SuggestForScreen(const std::vector<std::string>& names);
    // The first offer that may be shown now, or none.
    static const Suggest* ChooseOffer(const std::vector<std::string>& names);
    // Counts a shown offer against its caps, and stamps the time of its showing.
    static void CountShown(const std::string& name);
    // Whether every test of the offer's condition passes. An unchecked test passes.
    static bool CheckSusgget(const Suggest& offer);

    // The condition's tests, in the order in which they are run.
    static bool passedStage(const StatePassed& test);
    static bool passedStageRange(const StatePassedRange& test);
    static bool FailedStage(const StateFailed& test);
    static bool WinCountRange(const UnitRangeCheck& test);
    static bool WinStreakRange(const UnitRangeCheck& test);
    static bool LoseCountRange(const UnitRangeCheck& test);
    static bool LoseStreakRange(const UnitRangeCheck& test);
    static bool GemRange(const UnitRangeCheck& test);
    static bool GoldRange(const UnitRangeCheck& test);
    static bool Ships(const std::vector<Aeroplane>& ships);
    static bool Pets(const std::vector<Aeroplane>& pets);
    static bool Equipments(const std::vector<Aeroplane>& equipments);
    static bool AllIaps(const Iapsmanager& test);
    static bool PaidIap(const Iapsmanager& test);
    static bool CheckMilitaryRankRange(const UnitRangeCheck& test);
    static bool CheckLevelRepeat(const LevelRepeatSuggest& test, const std::string& name);

    static bool CheckShip(int id, int level);
    static bool CheckPets(int id, int level);
    static bool CheckEquipment(int id, int level);
    // Whether the pack was granted at least `quantity` times.
    static bool CheckIappackage(const std::string& sku, int quantity);

    // Whether today's shows of the listed offers leave room for one more.
    static bool CheckMaxAllSuggestInday(const ConditionData& rules);
    static bool CheckMaxSuggestInday(const Suggest& offer);
    // Whether enough minutes have passed since the offer was last shown; one never shown may show.
    static bool CheckIntervalSuggestMinutes(const Suggest& offer);

private:
    Routine showPopupSuggest(std::string name, std::string sku);
    Ref<UIController> PopupOf(std::string_view sku) const;

    Ref<UIController> marshalpack, generalpack, airbornepack, airmanpack, vipticket30, starterpack1;
    // Device time of the last check that passed the global caps; none yet on this visit to the menu.
    std::optional<double> timeCurrentScreen;
    RoutineHandle showing;
};

}  // namespace qm
