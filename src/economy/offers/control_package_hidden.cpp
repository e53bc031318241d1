/*
 * Picks a pack offer when the player reaches the menu or the plane shop, and opens its popup after
 * a delay. OnEvent applies the limits shared by the offers, then hands the screen's names to
 * SuggestForScreen; ChooseOffer walks them in order, checking an offer's own caps, whether its
 * pack is taken, and its conditions. showPopupSuggest waits for the menu, shows the popup and
 * calls CountShown, whose stored count and time feed the caps on later events. The tests are
 * static and read saved progress; the component holds the popups, the last check's time and the
 * running routine.
 */
#include "economy/offers/control_package_hidden.h"

#include <numeric>

#include "core/popups/ui_controller.h"
#include "core/util/time_stamp.h"
#include "data/data_manager.h"
#include "data/devices/plane_device_spec.h"
#include "data/planes/plane_spec.h"
#include "data/player_prefs_manager.h"
#include "economy/packs/pack_grants.h"
#include "platform/clock.h"
#include "shell/menu/menu_scene_controller.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

// Any text but "normal" and "hard" means the easy levels.
int DifficultyOf(std::string_view text) {
    if (text == "normal") return 1;
    if (text == "hard") return 2;
    return 0;
}

int HighestLevel(std::string_view difficulty) {
    return Saved::GetplayerMaxLevelWithDifficult(DifficultyOf(difficulty));
}

// Both bounds count: 3 to 5 accepts 3, 4 and 5. An unchecked range accepts any value.
bool Within(const UnitRangeCheck& test, int value) {
    return !test.isCheck || (test.lower <= value && value <= test.upper);
}

// Balances and ranks leave out their upper bound.
bool Below(const UnitRangeCheck& test, int value) {
    // A range of 100 to 200 accepts 100 and 199 but not 200, so adjoining ranges do not overlap.
    return !test.isCheck || (test.lower <= value && value < test.upper);
}

// The id is a place in the list, so the bounds are tested before the entry is read, and an id
// outside them counts as not owned.
bool Owns(const std::vector<PlaneSpec>& owned, int id, int level) {
    return id >= 0 && id < Count(owned) && owned[id].IsAvailable() && owned[id].currentLevel >= level;
}

bool OwnsAll(const std::vector<Aeroplane>& wanted, bool (*owns)(int, int)) {
    // An empty list passes, so a rule that names no items blocks nothing.
    return std::ranges::all_of(wanted,
                               [owns](const Aeroplane& entry) { return owns(entry.id, entry.level); });
}

double MinutesSince(double then) {
    // The time passed in must be device local time too, the clock with which CountShown and
    // OnEvent stamp.
    return DeltaMinute(Clock::DeviceLocalNow(), then);
}

const ConditionData& Rules() {
    return *DataManager::Instance().conditionGameData;
}

}  // namespace

QM_REGISTER(ControlPackageHidden);

void ControlPackageHidden::Describe(Fields& fields) {
    fields.Require("marshalpack", marshalpack);
    fields.Require("generalpack", generalpack);
    fields.Require("airbornepack", airbornepack);
    fields.Require("airmanpack", airmanpack);
    fields.Require("vipticket30", vipticket30);
    fields.Require("starterpack1", starterpack1);
}

// Nothing is offered while the tutorial leads the player.
void ControlPackageHidden::OnEvent(const HiddenPackage& screen) {
    if (Saved::isTutorial()) return;
    const ConditionData& rules = Rules();
    if (timeCurrentScreen && MinutesSince(*timeCurrentScreen) < rules.commonIntervalMinutes) return;
    if (!CheckMaxAllSuggestInday(rules)) return;
    // Stamped before an offer is looked for, so a check that finds none still starts the interval.
    // With an interval of 5 minutes, a check accepted at 10:00 turns away an event at 10:03. A
    // check refused by the daily cap does not restart it.
    timeCurrentScreen = Clock::DeviceLocalNow();

    const SuggestScreen& lists = DataManager::Instance().suggestScreen;
    if (screen.nameScreen == QuickViewScreen::PlaneShop) SuggestForScreen(lists.SuggesteventShop);
    if (screen.nameScreen == QuickViewScreen::Menu) SuggestForScreen(lists.Suggesteventhome);
}

void ControlPackageHidden::SuggestForScreen(const std::vector<std::string>& names) {
    const Suggest* offer = ChooseOffer(names);
    if (!offer) return;
    // A newer pick replaces one that is still waiting to be shown.
    showing.Stop();
    showing = Run(showPopupSuggest(offer->name, offer->solution.iap.sku));
}

// A pack that would grant nothing more, such as the VIP ticket while its premium period runs, is not offered,
// whatever the rules say.
const Suggest* ControlPackageHidden::ChooseOffer(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const Suggest* offer = dicSuggest().Find(name);
        // A name the index does not know is passed over, and the next one is tried.
        if (!offer || !CheckIntervalSuggestMinutes(*offer) || !CheckMaxSuggestInday(*offer)) continue;
        const std::optional<IAPPackName> pack = PackOfProductId(offer->solution.iap.sku);
        if ((pack && IsPackTaken(*pack)) || !CheckSusgget(*offer)) continue;
        return offer;
    }
    return nullptr;
}

void ControlPackageHidden::CountShown(const std::string& name) {
    Saved::SetNumberSuggestInDay(name, Saved::GetNumberSuggestInDay(name) + 1);
    Saved::SetTimeSuggestPackage(name, ToDayFirstDateTimeString(Clock::DeviceLocalNow()));
}

bool ControlPackageHidden::CheckSusgget(const Suggest& offer) {
    const Condition& test = offer.condition;
    // A new test in the condition has no effect until it is joined to this chain, which stops at
    // the first failure.
    return passedStage(test.passed_stage) && passedStageRange(test.passed_stage_range) &&
           FailedStage(test.failed_stage) && WinCountRange(test.winCountRange) &&
           WinStreakRange(test.winStreakRange) && LoseCountRange(test.loseCountRange) &&
           LoseStreakRange(test.loseStreakRange) && GemRange(test.gemRange) && GoldRange(test.goldRange) &&
           Ships(test.ships) && Pets(test.pets) && Equipments(test.equipments) && AllIaps(test.allsPaidIap) &&
           PaidIap(test.onePaidiap) && CheckMilitaryRankRange(test.militaryRankRange) &&
           CheckLevelRepeat(test.levelRepeatSuggest, offer.name);
}

// ---- The tests

bool ControlPackageHidden::passedStage(const StatePassed& test) {
    // Reaching the stage itself is enough: stage 10 passes once the highest level is 10.
    return !test.isCheck || HighestLevel(test.difficult) >= test.stage;
}

bool ControlPackageHidden::passedStageRange(const StatePassedRange& test) {
    const int highest = HighestLevel(test.difficult);
    // A range of 5 to 10 passes for a highest level of 5 through 9; 10 is already outside.
    return !test.isCheck || (test.stageRange.lower <= highest && highest < test.stageRange.upper);
}

// A level lost exactly so many times, and passed since.
bool ControlPackageHidden::FailedStage(const StateFailed& test) {
    const int difficulty = DifficultyOf(test.difficult);
    // The lower count is the one compared. For stage 12 and a count of 3, three losses and a
    // highest level of 13 pass; a fourth loss, or a highest level of 12, fails.
    return !test.isCheck || (Saved::GetFailedStageX(test.stage, difficulty) == test.countRange.lower &&
                             Saved::GetplayerMaxLevelWithDifficult(difficulty) > test.stage);
}

bool ControlPackageHidden::WinCountRange(const UnitRangeCheck& test) {
    return Within(test, Saved::winCount());
}

bool ControlPackageHidden::WinStreakRange(const UnitRangeCheck& test) {
    return Within(test, Saved::winContinuous());
}

bool ControlPackageHidden::LoseCountRange(const UnitRangeCheck& test) {
    return Within(test, Saved::loseCount());
}

bool ControlPackageHidden::LoseStreakRange(const UnitRangeCheck& test) {
    return Within(test, Saved::loseContinuous());
}

bool ControlPackageHidden::GemRange(const UnitRangeCheck& test) {
    return Below(test, Saved::GetMoneyWithType(GameCurrencyType::Diamond));
}

bool ControlPackageHidden::GoldRange(const UnitRangeCheck& test) {
    return Below(test, Saved::GetMoneyWithType(GameCurrencyType::Gold));
}

bool ControlPackageHidden::Ships(const std::vector<Aeroplane>& ships) {
    return OwnsAll(ships, &CheckShip);
}

bool ControlPackageHidden::Pets(const std::vector<Aeroplane>& pets) {
    return OwnsAll(pets, &CheckPets);
}

bool ControlPackageHidden::Equipments(const std::vector<Aeroplane>& equipments) {
    return OwnsAll(equipments, &CheckEquipment);
}

bool ControlPackageHidden::AllIaps(const Iapsmanager& test) {
    return !test.isCheck || std::ranges::all_of(test.iaps, [](const Iaps& pack) {
        return CheckIappackage(pack.sku, pack.quantity);
    });
}

bool ControlPackageHidden::PaidIap(const Iapsmanager& test) {
    // The reverse of AllIaps: one listed pack granted its quantity is enough to close the offer,
    // while an empty list leaves it open.
    return !test.isCheck || std::ranges::none_of(test.iaps, [](const Iaps& pack) {
        return CheckIappackage(pack.sku, pack.quantity);
    });
}

bool ControlPackageHidden::CheckMilitaryRankRange(const UnitRangeCheck& test) {
    // Asking isCheck here as well keeps the rank from being worked out for an offer that does not
    // use it.
    return !test.isCheck || Below(test, DataManager::Instance().starRankData.CurrentStarRank());
}

bool ControlPackageHidden::CheckLevelRepeat(const LevelRepeatSuggest& test, const std::string& name) {
    // Counted in easy levels: with 20 stored for the offer and a repeat of 5, the test passes from
    // level 25 on.
    return !test.isCheck ||
           Saved::GetplayerMaxLevelWithDifficult(0) - Saved::GetInLevelSuggest(name) >= test.levelrepeat;
}

bool ControlPackageHidden::CheckShip(int id, int level) {
    return Owns(Saved::playerPlaneDataList(), id, level);
}

bool ControlPackageHidden::CheckPets(int id, int level) {
    return Owns(Saved::petDataList(), id, level);
}

bool ControlPackageHidden::CheckEquipment(int id, int level) {
    // The id is read from the entries, so the whole collection is searched; one piece at the level
    // or above is enough, even when others with that id are lower.
    return std::ranges::any_of(Saved::playerEquipmentDict(), [&](const auto& entry) {
        return entry.second->id == id && entry.second->level >= level;
    });
}

bool ControlPackageHidden::CheckIappackage(const std::string& sku, int quantity) {
    return Saved::GetNumberIapPakage(sku) >= quantity;
}

// ---- The caps

bool ControlPackageHidden::CheckMaxAllSuggestInday(const ConditionData& rules) {
    const std::vector<std::string>& listed = rules.numberAllsuggestInday.listsuggestCheck;
    const int shown = std::accumulate(listed.begin(), listed.end(), 0, [](int sum, const std::string& name) {
        // The sum saturates because one that overflowed could turn negative and slip under the
        // cap.
        return SaturatingAdd(sum, Saved::GetNumberSuggestInDay(name));
    });
    return shown <= rules.numberAllsuggestInday.numberMaxsuggest;
}

bool ControlPackageHidden::CheckMaxSuggestInday(const Suggest& offer) {
    const NumberSuggestInday& cap = offer.condition.numbersuggestInday;
    return !cap.isCheck || Saved::GetNumberSuggestInDay(offer.name) <= cap.numberMaxsuggest;
}

// Whole minutes count, not only those past the hour.
bool ControlPackageHidden::CheckIntervalSuggestMinutes(const Suggest& offer) {
    const IntervalSuggestMinutes& spacing = offer.condition.intervalSuggest;
    if (!spacing.isCheck) return true;
    const std::optional<double> shown = Saved::GetTimeSuggestPackageStamp(offer.name);
    // The stamp is written when the popup shows, not when the offer is picked, so the wait for the
    // menu does not use up the spacing. With a spacing of 60, an offer shown at 10:00 can return
    // from 11:00.
    return !shown || MinutesSince(*shown) >= spacing.intervalMinutes;
}

// ---- Showing

// An offer waits until the player is back on the bare menu: it never covers a gift or a screen being used. It
// counts against its caps only once it shows, so that a player who leaves the menu first has not lost it.
Routine ControlPackageHidden::showPopupSuggest(std::string name, std::string sku) {
    // Both strings are taken by value because the routine lives on across its waits, when the
    // caller's strings may be gone.
    co_await Seconds(Rules().suggestPopupDelay);
    // Without a menu there is no turn to wait for, and the popup follows the delay directly.
    if (const Ref<MenuSceneController> menu = MenuSceneController::instance) co_await menu->WaitForTurn();
    const Ref<UIController> popup = PopupOf(sku);
    if (!popup) co_return;
    popup->Show();
    CountShown(name);
}

Ref<UIController> ControlPackageHidden::PopupOf(std::string_view sku) const {
    using enum IAPPackName;
    // A new pack needs its field, its Require line in Describe and a row here; without the row the
    // routine ends with nothing shown or counted.
    const std::pair<IAPPackName, Ref<UIController>> popups[] = {
        {MarshalPack, marshalpack}, {GeneralPack, generalpack}, {AirBornePack, airbornepack},
        {AirmanPack, airmanpack},   {Vipticket, vipticket30},   {StarterPack, starterpack1}};
    // A product that matches no pack leaves this empty, which equals none of the rows, so the
    // result is null.
    const std::optional<IAPPackName> offered = PackOfProductId(sku);
    for (const auto& [pack, popup] : popups)
        if (pack == offered) return popup;
    return nullptr;
}

}  // namespace qm
