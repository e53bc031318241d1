#pragma once

#include "engine/scene/node.h"

namespace qm {

// A player who has no name yet is just "Pilot".
std::string ShownPlayerName();

// The tier whose look the player's plane wears now.
int ShownTier(int plane);

// These replace whatever is on the stand with a model that hovers.
void ShowPlaneModel(Ref<Node> stand, int plane);
// False, and an empty stand, when there is no such pet.
bool ShowPetModel(Ref<Node> stand, int pet);

}  // namespace qm
