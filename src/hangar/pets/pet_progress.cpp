/*
 * Works out a pet's standing from its level table and saved state, and carries out purchases,
 * upgrades and seating on the saved values. A PetProgress holds its own copy of the saved state,
 * so one made before a change still shows the old level.
 */
#include "hangar/pets/pet_progress.h"

#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/text/localization.h"
#include "hangar/widgets/spending.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

constexpr int kNoPet = -1;

// Taken in English so that reports name a pet alike in every language.
std::string ReportedName(const PetProgress& pet) {
    return LocalizeIn("English", pet.NameTerm());
}

}  // namespace

PetProgress::PetProgress(int index)
    : index(index), data(DataManager::Instance().pets.at(index)), spec(Saved::petDataList().at(index)) {}

bool PetProgress::suggestsUpgrade() const {
    // The price must be below the gold held: 500 gold does not suggest an upgrade at 500.
    return canLevelUp() && nextRow().price.value < Saved::GetMoneyWithType(GameCurrencyType::Gold);
}

bool PetProgress::isSeated() const {
    return index == Saved::leftPet() || index == Saved::rightPet();
}

void BuyPet(int index) {
    const PetProgress pet(index);
    Saved::AddIntValue("GotPet", 1);
    GameAnalyticsI::LogBuyPlane("buy_pet_" + ReportedName(pet), pet.price().type, pet.price().value);
    Saved::UpdatePet(index, pet.spec.currentLevel, PlayerPlaneState::Available);
    Saved::petNewList.Remove(index);
    Spend(pet.price(), ReportedName(pet), CategorizeName::pet_unlock);
}

void LevelUpPet(int index) {
    const PetProgress pet(index);
    const int level = pet.spec.currentLevel + 1;
    Saved::UpdatePet(index, level, PlayerPlaneState::Available);
    Saved::AddIntValue("UpgradePet", 1);
    Saved::AddIntValue(DailyQuestCounter::DailyUpgradePet, 1);
    GameAnalyticsI::LogLevelUpPlane("upgrade_pet_" + ReportedName(pet), level + 1);
    // The copy still has the old level, so this is the row just reached. From level 2, row 3 is
    // saved and charged, and 4 is reported.
    Spend(pet.nextRow().price, ReportedName(pet), CategorizeName::pet_upgrade);
}

void TogglePetSeat(int pet, PetSlot slot) {
    // Both seats are checked before `slot` counts, which keeps one pet from filling two. A
    // newcomer replaces whoever sat there.
    if (pet == Saved::leftPet()) {
        Saved::leftPet.Set(kNoPet);
    } else if (pet == Saved::rightPet()) {
        Saved::rightPet.Set(kNoPet);
    } else {
        (slot == PetSlot::Right ? Saved::rightPet : Saved::leftPet).Set(pet);
    }
}

}  // namespace qm
