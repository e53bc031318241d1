/*
 * Turns the two chosen indices into pooled pets and ties them to a plane. GeneratePets has to come
 * before AttrackPetsToPlayer, which reaches only pets already in the list. An empty slot adds no
 * entry, so `slotIndex`, not the place in the list, tells a pet's side.
 */
#include "battle/player/pets/pet_controller.h"

#include "battle/player/pets/pet.h"
#include "battle/player/player_controller.h"
#include "data/constants.h"
#include "data/data_manager.h"
#include "data/planes/pet_data.h"
#include "data/player_prefs_manager.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/scenes.h"

namespace qm {

QM_REGISTER(PetController);

void PetController::Describe(Fields& fields) {
    fields.Add("leftPetIndex", leftPetIndex);
    fields.Add("rightPetIndex", rightPetIndex);
}

const std::vector<Ref<Pet>>& PetController::GeneratePets() {
    // An index set beforehand wins over the stored choice.
    if (leftPetIndex == kNoPet) leftPetIndex = PlayerPrefsManager::leftPet();
    if (rightPetIndex == kNoPet) rightPetIndex = PlayerPrefsManager::rightPet();
    FillSlot(0, leftPetIndex);
    FillSlot(1, rightPetIndex);
    return pets;
}

void PetController::FillSlot(int slot, int petIndex) {
    if (petIndex == kNoPet) return;
    pets.push_back(InitPetInfo(petIndex));
    pets.back()->slotIndex = slot;
}

Ref<Pet> PetController::InitPetInfo(int petIndex) {
    const PetData& data = *DataManager::Instance().pets.at(petIndex);
    // The instance comes from a pool, so its level, damage and alpha are set afresh below.
    const Ref<Pet> pet = data.planePrefab->Get<Pet>()->GetPooledInstance<Pet>();
    pet->SetUpPet(data, PlayerPrefsManager::petDataList().at(petIndex),
                  PetAttackBonus(PlayerController::UsedEquipment(PlayerPrefsManager::selectedAirplane())));
    pet->skeletonAnimatorPlane->SetAlpha(1);
    return pet;
}

void PetController::AttrackPetsToPlayer(Ref<Node> host) {
    if (!host) host = Scenes::FindWithTag(Constants::kTagPlayer);
    if (!host) return;
    for (const Ref<Pet>& pet : pets) {
        // Needed before the pet's OnStart, which otherwise takes it for a menu model.
        pet->isGamePlay = true;
        pet->host = host;
    }
}

}  // namespace qm
