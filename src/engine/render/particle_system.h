#pragma once

#include <vector>

#include "engine/render/picture_renderer.h"

namespace qm {

// A number that each particle picks for itself. Content gives one value or [low, high].
struct Spread {
    float low = 0, high = 0;

    void Read(const Source& source);
};

// Emits and draws many short-lived copies of a picture. Lengths are world units and grow with the node's
// scale. It is only for show: it has a random source of its own, so it never changes the course of a game.
class ParticleSystem : public PictureRenderer {
public:
    ParticleSystem() : PictureRenderer(SortingLayer::Effect) {}

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void Draw(DrawList& list, const Affine& view) override;

    // These three also reach the systems below the node. Play starts over; Stop lets the particles live on.
    void Play();
    void Stop();
    void Clear();
    // Pauses and resumes emission without ending the run.
    void SetEmitting(bool value) { emitting = value; }
    void Emit(int count);
    // Moves this system on; the frame does so by itself.
    void Simulate(float seconds);

    // Still running, or with particles left.
    bool IsPlaying() const { return running || !particles.empty(); }
    int particleCount() const { return Count(particles); }

    Signal<> onStopped;  // the run is over and its last particle gone

    bool playOnEnable = true;
    bool loop = false;
    bool prewarm = false;  // starts as if it had been running for a while
    bool unscaledTime = false;
    float delay = 0;
    float duration = 1;  // of emission at `rate`, and between the bursts of a loop
    float rate = 0;      // particles a second
    int burst = 0;       // particles at the start

    float direction = 90;    // of flight, in the node's space
    float arc = 360;         // the width of the fan around it
    Spread radius;           // how far out along its direction a particle starts
    Vec2 box{0, 0};          // the area over which the starts are scattered
    bool worldSpace = true;  // particles stay behind when the node moves

    Spread lifetime{1, 1};
    Spread speed;
    float drag = 0;  // the share of its speed that a particle loses, per second, compounded
    Vec2 gravity{0, 0};
    Spread size{0.25f, 0.25f};  // the width; the height follows from the picture
    Spread rotation;
    Spread spin;
    bool alignToMotion = false;  // the picture's right points the way it flies
    float stretch = 0;           // and it grows by the way it covers in this many seconds

    // Evenly spaced over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
    std::vector<Picture> frames;

private:
    // A particle's motion follows from its birth and its age, so a run without a screen only counts seconds.
    struct Particle {
        Vec2 origin, velocity;
        float age, lifetime, size, rotation, spin, scale;
    };

    void Start();
    void EmitOver(float seconds);
    void Spawn(const Affine& emitter, float age);
    Affine Emitter() const { return worldSpace ? node->DrawMatrix() : Affine(); }
    void DrawParticle(DrawList& list, const Affine& toScreen, const Particle& particle) const;

    std::vector<Particle> particles;
    bool running = false;
    bool emitting = true;
    bool burstDue = false;
    bool warmUpDue = false;
    float clock = 0;  // negative during the delay
    float owed = 0;   // the part of a particle that the rate has not yet paid out
    std::optional<Vec2> lastOrigin;
};

}  // namespace qm
