#pragma once

namespace qm {

// Anything that bullets, beams and collisions can damage: units, shields and some bullets.
class IHitable {
public:
    virtual void Hit(int damage) = 0;
    virtual int GetHP() const = 0;

protected:
    ~IHitable() = default;
};

}  // namespace qm
