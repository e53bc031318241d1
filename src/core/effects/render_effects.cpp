// Components that drive or tidy what their node draws.

#include "engine/base/random.h"
#include "engine/render/lines.h"
#include "engine/render/particle_system.h"

namespace qm {
namespace {

// Flips through pictures for ever, from a random one.
class TextureAnimated : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("textures", textures);
        fields.Add("speed", speed);
    }
    void OnEnable() override { Run(Flip()); }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Flip() {
        for (int count = Random::Int(0, Count(textures));; count = (count + 1) % Count(textures)) {
            Get<PictureRenderer>()->SetPicture(textures.at(count));
            co_await Seconds(speed);
        }
    }

    std::vector<Picture> textures;
    float speed = 0;  // Seconds per picture.
};

// Keeps the particles in and below its node moving while the game is paused.
class UnscaledTimeParticle : public Component {
public:
    void OnCreate() override { particles = node->GetAllInChildren<ParticleSystem>(); }
    void OnUpdate() override {
        if (Time::Scale() >= kPausedBelow) return;
        for (const Ref<ParticleSystem>& system : particles) {
            if (system && system->IsLive()) system->Simulate(Time::RealDelta());
        }
    }

private:
    static constexpr float kPausedBelow = 0.01f;

    std::vector<Ref<ParticleSystem>> particles;
};

// Clears its node's trail when disabled, so that a reused object does not drag it to the next place.
class ResetTrailRenderer : public Component {
public:
    void OnDisable() override { Get<TrailRenderer>()->Clear(); }
};

QM_REGISTER(TextureAnimated);
QM_REGISTER(UnscaledTimeParticle);
QM_REGISTER(ResetTrailRenderer);

}  // namespace
}  // namespace qm
