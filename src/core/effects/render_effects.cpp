// Components that drive or tidy what their node draws.

#include "engine/base/random.h"
#include "engine/render/lines.h"
#include "engine/render/particle_system.h"
#include "engine/render/picture_renderer.h"
#include "engine/scene/scenes.h"

namespace qm {
namespace {

// Flips through pictures for ever, from a random one. What its renderer shows is shared: every renderer in
// the loaded scenes that shows the same picture flips with it.
class TextureAnimated : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("textures", textures);
        fields.Add("speed", speed);
    }
    void OnEnable() override {
        count = Random::Int(0, Count(textures));
        Run(Flip());
    }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Flip() {
        for (;;) {
            ShowEverywhere(textures.at(count));
            count = (count + 1) % Count(textures);
            co_await Seconds(speed);
        }
    }

    void ShowEverywhere(const Picture& picture) {
        const Ref<PictureRenderer> own = Get<PictureRenderer>();
        const Picture shared = own->picture();
        for (const Ref<PictureRenderer>& renderer :
             Scenes::FindAll<PictureRenderer>(Search::IncludeInactive)) {
            if (renderer != own && renderer->picture() == shared) renderer->SetPicture(picture);
        }
        own->SetPicture(picture);
    }

    std::vector<Picture> textures;
    float speed = 0;  // Seconds per picture.
    int count = 0;    // The next picture.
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
