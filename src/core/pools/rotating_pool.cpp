/*
 * Registers the node and particle system variants of the pool and its handle.
 */
#include "core/pools/rotating_pool.h"

#include "engine/render/particle_system.h"

namespace qm {

QM_REGISTER(GameObjectPool);
QM_REGISTER(GameObjectPoolSO);
QM_REGISTER(ParticleSystemPool);
QM_REGISTER(ParticleSystemPoolSO);

}  // namespace qm
