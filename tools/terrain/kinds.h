#pragma once

#include "ground.h"

// The kinds of ground. The numbers in them are an artist's, found by eye.
namespace qm::terrain {

// Fills the tile with water. `land` is negative under it and zero at the shore.
void Water(Ground& ground, const Field& land);

void Islands(Ground& ground);
void Reefs(Ground& ground);
void PackIce(Ground& ground);
void Mountains(Ground& ground);
void River(Ground& ground);
void Lava(Ground& ground);
void Dunes(Ground& ground);
void Canyon(Ground& ground);
void Nebula(Ground& ground);
void Clouds(Ground& ground);

void Farmland(Ground& ground);
void Highway(Ground& ground);
void City(Ground& ground);
void Harbour(Ground& ground);
void SkyCity(Ground& ground);

}  // namespace qm::terrain
