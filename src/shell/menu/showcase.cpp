/*
 * Supplies what the menu shows of the player: a name, and models of the plane and pets set on
 * stands. The plane's look follows from its saved level and evolve state, which ShownTier turns
 * into a skin number for ShowPlaneModel.
 */
#include "shell/menu/showcase.h"

#include "battle/player/pets/pet.h"
#include "battle/player/player.h"
#include "data/data_manager.h"
#include "data/planes/pet_data.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "engine/text/localization.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

constexpr Vec2 kPetLift{0, 0.07f};

}  // namespace

std::string ShownPlayerName() {
    const std::string name = VexmoorPlayerPrefs::PlayerName().value_or("");
    return name.empty() ? Localize("menu_pilot") : name;
}

int ShownTier(int plane) {
    const int level = PlayerPrefsManager::playerPlaneDataList().at(plane).currentLevel;
    const PlaneLevel& row = DataManager::Instance().playerPlanes.at(plane)->levels.at(level);
    // On a level that demands an evolve, the look moves up as soon as the evolve is done, before
    // the next level is bought. With indexSkill 1 the tier is 1 before and 2 after, which gives
    // the skin "LV3".
    const bool hasEvolvedHere = row.mustEvolve && level == PlayerPrefsManager::GetLevelEvolve(plane);
    return row.indexSkill + (hasEvolvedHere ? 1 : 0);
}

void ShowPlaneModel(Ref<Node> stand, int plane) {
    stand->DestroyChildren();
    const Ref<Node> prefab = DataManager::Instance().playerPlanes.at(plane)->planePrefab.ref();
    const Ref<Player> model = Instantiate(prefab, stand)->Get<Player>();
    model->node->SetLocalPosition({0, 0});
    model->ShowInMenu();
    model->ChangeSkinPlane(fmt::format("LV{}", ShownTier(plane) + 1));
}

bool ShowPetModel(Ref<Node> stand, int pet) {
    stand->DestroyChildren();
    const std::vector<Ref<PetData>>& pets = DataManager::Instance().pets;
    // The stand is already cleared here, so an index such as -1 leaves it empty.
    if (pet < 0 || pet >= Count(pets)) return false;
    const Ref<Pet> model = Instantiate(pets[pet]->planePrefab.ref(), stand)->Get<Pet>();
    model->node->SetLocalPosition(kPetLift);
    model->present = true;
    return true;
}

}  // namespace qm
