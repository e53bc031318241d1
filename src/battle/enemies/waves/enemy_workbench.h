#pragma once

#include "engine/base/object.h"

namespace qm {

class Airplane;
class EnemyAirplane;
class Node;

// What the level editor offers the enemies of its test flights, in place of a battle controller.
class EnemyWorkbench {
public:
    // Empty outside the editor.
    static inline Ref<EnemyWorkbench> instance;

    // What carries the planes on local paths; may be empty.
    virtual Ref<Node> tankParent() const = 0;
    // The index of the scripted drop that the plane carries, or -1.
    virtual int CheckItemDrop(const EnemyAirplane& plane) = 0;
    // Shows a plane's id on it, and whether its difficulty is adjusted.
    virtual void LabelPlane(Airplane& plane, int enemyId, bool adjusted) = 0;

protected:
    ~EnemyWorkbench() = default;
};

}  // namespace qm
