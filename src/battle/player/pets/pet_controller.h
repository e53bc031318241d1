#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Pet;

// Makes the two pets that the player has chosen, and keeps them with the plane.
class PetController : public Component {
public:
    static constexpr int kNoPet = -1;

    void Describe(Fields& fields) override;

    const std::vector<Ref<Pet>>& GeneratePets();
    Ref<Pet> InitPetInfo(int petIndex);
    // Without a host they follow whichever plane is the player's.
    void AttrackPetsToPlayer(Ref<Node> host);

    int leftPetIndex = kNoPet;  // Unless set, the stored choices.
    int rightPetIndex = kNoPet;

private:
    void FillSlot(int slot, int petIndex);

    std::vector<Ref<Pet>> pets;
};

}  // namespace qm
