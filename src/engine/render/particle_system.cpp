/*
 * Emits particles by a clock and draws them from their age. Each step ages the particles, drops
 * the expired ones, lets EmitOver spawn new ones and reports the end of the run. Spawn fixes a
 * particle's random values once, and DrawParticle works out its place, size and colour from these
 * without changing it. Start only sets flags and the clock, which the next Simulate acts on.
 */
#include "engine/render/particle_system.h"

#include <random>
#include <utility>

#include "engine/base/run_state.h"

namespace qm {
namespace {

constexpr int kMaxParticles = 1000;
constexpr int kWarmUpSteps = 20;

struct ShowRandom {
    std::minstd_rand generator;
};

float Pick(Spread spread) {
    const auto draw = static_cast<float>(RunState<ShowRandom>().generator());
    return Lerp(spread.low, spread.high, draw / static_cast<float>(std::minstd_rand::max()));
}

float PickAroundZero(float width) {
    return Pick({-width / 2, width / 2});
}

// Keys 0, 1 and 0.5 at t = 0.75 give position 1.5, halfway between the second and third: 0.75. At
// t = 1 the index is the last key, and the clamp keeps its neighbour inside.
template <class T>
T Sample(const std::vector<T>& keys, float t, T fallback) {
    if (keys.empty()) return fallback;
    const float position = t * static_cast<float>(keys.size() - 1);
    const int index = ToInt(position);
    return Lerp(keys[index], keys[std::min(index + 1, Count(keys) - 1)],
                position - static_cast<float>(index));
}

}  // namespace

QM_REGISTER(ParticleSystem);

void Spread::Read(const Source& source) {
    const Vec2 ends = source.As<Vec2>();
    *this = {ends.x, ends.y};
}

void ParticleSystem::Describe(Fields& fields) {
    PictureRenderer::Describe(fields);
    fields.Add("playOnEnable", playOnEnable);
    fields.Add("loop", loop);
    fields.Add("prewarm", prewarm);
    fields.Add("unscaledTime", unscaledTime);
    fields.Add("delay", delay);
    fields.Add("duration", duration);
    fields.Add("rate", rate);
    fields.Add("burst", burst);
    fields.Add("direction", direction);
    fields.Add("arc", arc);
    fields.Add("radius", radius);
    fields.Add("box", box);
    fields.Add("worldSpace", worldSpace);
    fields.Add("lifetime", lifetime);
    fields.Add("speed", speed);
    fields.Add("drag", drag);
    fields.Add("gravity", gravity);
    fields.Add("size", size);
    fields.Add("rotation", rotation);
    fields.Add("spin", spin);
    fields.Add("alignToMotion", alignToMotion);
    fields.Add("stretch", stretch);
    fields.Add("sizeOverLife", sizeOverLife);
    fields.Add("colorOverLife", colorOverLife);
    fields.Add("frames", frames);
    fields.Add("onStopped", onStopped);
    fields.Operation("Play", &ParticleSystem::Play);
    fields.Operation("Stop", &ParticleSystem::Stop);
    fields.Operation("Clear", &ParticleSystem::Clear);
    fields.Operation("Emit", &ParticleSystem::Emit);
}

void ParticleSystem::OnEnable() {
    PictureRenderer::OnEnable();
    if (playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
    PictureRenderer::OnDisable();
    particles.clear();
    running = false;
}

void ParticleSystem::OnLateUpdate() {
    Simulate(unscaledTime ? Time::RealDelta() : Time::Delta());
}

void ParticleSystem::Play() {
    for (const auto system : node->GetAllInChildren<ParticleSystem>()) system->Start();
}

void ParticleSystem::Stop() {
    for (const auto system : node->GetAllInChildren<ParticleSystem>()) system->running = false;
}

void ParticleSystem::Clear() {
    for (const auto system : node->GetAllInChildren<ParticleSystem>()) system->particles.clear();
}

// Nothing is emitted yet: a pooled effect is put in its place only after it has been enabled.
void ParticleSystem::Start() {
    running = burstDue = true;
    warmUpDue = prewarm;
    clock = -delay;
    owed = 0;
    lastOrigin.reset();
}

void ParticleSystem::Emit(int count) {
    const Affine emitter = Emitter();
    for (int i = 0; i < std::min(count, kMaxParticles); ++i) Spawn(emitter, 0);
}

void ParticleSystem::Simulate(float seconds) {
    // The flag is cleared first, or the calls below would warm up again without end. The steps add
    // up to the longest lifetime: 2 seconds make 20 steps of 0.1.
    if (std::exchange(warmUpDue, false)) {
        for (int i = 0; i < kWarmUpSteps; ++i) Simulate(lifetime.high / kWarmUpSteps);
    }
    // Also keeps onStopped from being emitted again on each frame after the run has ended.
    if (seconds <= 0 || !IsPlaying()) return;
    // Ageing comes before EmitOver, whose newborns already carry their age within this step.
    for (Particle& particle : particles) particle.age += seconds;
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (running) EmitOver(seconds);
    if (!IsPlaying()) onStopped.Emit();
}

void ParticleSystem::EmitOver(float seconds) {
    clock += seconds;
    if (clock < 0) return;
    // A burst that falls due while emission is paused is lost, not put off.
    if (std::exchange(burstDue, false) && emitting) Emit(burst);

    // Births are spread over the frame's time and way, or a fast emitter would leave clumps.
    Affine emitter = Emitter();
    const Vec2 origin = emitter.origin;
    // In the step that ends the delay only the part after it counts: from -0.05, a step of 0.1
    // pays for 0.05 seconds.
    if (emitting) owed += rate * std::min(seconds, clock);
    while (owed >= 1) {
        owed -= 1;
        // At rate 10 a step of 0.25 owes 2.5: births at ages 0.15 and 0.05, the first placed 60
        // percent of the way back to lastOrigin, and 0.5 is carried over.
        const float age = owed / rate;
        emitter.origin = Lerp(origin, lastOrigin.value_or(origin), age / seconds);
        Spawn(emitter, age);
    }
    // Kept up while emission is paused too, so that resuming does not scatter births over the way
    // covered meanwhile.
    lastOrigin = origin;

    if (!loop) {
        // With no rate the run ends with its burst.
        running = rate > 0 && clock < duration;
    } else if (clock >= duration) {
        // Subtracting keeps the remainder, so the loop's rhythm does not drift.
        clock -= duration;
        burstDue = true;
    }
}

void ParticleSystem::Spawn(const Affine& emitter, float age) {
    if (particleCount() >= kMaxParticles) return;
    const Vec2 heading = Direction(direction + PickAroundZero(arc));
    const Vec2 scatter{PickAroundZero(box.x), PickAroundZero(box.y)};
    const Vec2 origin = emitter.Point(scatter + heading * Pick(radius));
    // The scale is stored at birth, so a world-space particle keeps its size when the node's scale
    // changes later.
    particles.push_back({origin, emitter.Vector(heading * Pick(speed)), age, Pick(lifetime), Pick(size),
                         Pick(rotation), Pick(spin), UniformScale(emitter)});
}

void ParticleSystem::Draw(DrawList& list, const Affine& view) {
    const Affine toScreen = worldSpace ? view : ToScreen(view);
    for (const Particle& particle : particles) DrawParticle(list, toScreen, particle);
}

void ParticleSystem::DrawParticle(DrawList& list, const Affine& toScreen, const Particle& particle) const {
    const float age = particle.age, life = Clamp01(Ratio(age, particle.lifetime));
    const float speedLeft = std::exp(-drag * age);
    const Vec2 fall = gravity * (particle.scale * age);
    // The drag term is the integral of the decaying speed: with drag 2 at age 0.5 it is 0.32
    // instead of 0.5. Without drag it would be 0 / 0, hence the plain age. Drag does not slow the
    // fall.
    const Vec2 position =
        particle.origin + particle.velocity * (drag > 0 ? (1 - speedLeft) / drag : age) + fall * (age / 2);
    const Vec2 velocity = particle.velocity * speedLeft + fall;

    // Four frames at life 0.5 show index 2; life 1 would give 4 and is held at 3.
    const Picture& shown =
        frames.empty() ? picture() : frames[std::min(ToInt(life * Count(frames)), Count(frames) - 1)];
    const float width = particle.size * particle.scale * Sample(sizeOverLife, life, 1.0f);
    // An empty picture has no proportions to divide by, so it is drawn square.
    const float height = shown ? width * shown.size().y / shown.size().x : width;
    const bool aligned = alignToMotion || stretch > 0;
    const float angle = particle.rotation + particle.spin * age + (aligned ? AngleOf(velocity) : 0);
    list.Quad(shown, toScreen * Affine::From(position, Direction(angle), {1, 1}),
              Rect::Around({0, 0}, {width + Length(velocity) * stretch, height}),
              {color() * Sample(colorOverLife, life, kWhite), blend()});
}

}  // namespace qm
