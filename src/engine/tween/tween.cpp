/*
 * Builds the tweens behind the `Tween` handle and plays them each frame. A factory wraps a plan in
 * a playback, and the constructor adds it to the run's list, which holds it until it ends or
 * becomes a step. The plan is run when the tween first plays; it reads the starting value and
 * returns the function that shows progress. The chained calls change the playback's settings
 * through `With`, which passes over tweens that have ended. Sequences take shared ownership of
 * their steps, which then leave the list.
 */
#include "engine/tween/tween.h"

#include "engine/base/random.h"
#include "engine/base/run_state.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/tween/playback.h"
#include "engine/tween/visual.h"

namespace qm {
namespace {

// The run's tweens, oldest first, so that of two on one property the newer has the last word.
class Tweens : public Object {
public:
    Tweens() { Engine::On(Phase::Tweens).Connect(this, &Tweens::Update); }

    void Add(std::shared_ptr<Playback> playback) { all.push_back(std::move(playback)); }

    // Leaves out the tweens that callbacks start meanwhile.
    void ForEach(FunctionRef<void(Playback&)> visit) {
        // Goes by index because a callback may start a tween and so move the vector's storage.
        // Nothing is erased during the walk, so the indices hold.
        for (size_t i = 0, count = all.size(); i < count; ++i) {
            if (all[i]->IsAlive() && !all[i]->isStep) visit(*all[i]);
        }
    }

private:
    void Update() {
        ForEach([](Playback& playback) {
            // Tested here and not in `ForEach`, since `ResumeAll` has to reach paused tweens as
            // well.
            if (playback.paused) return;
            const float seconds = playback.settings.unscaled ? Time::RealDelta() : Time::Delta();
            // A tween that raises is ended, so it does not raise again every frame.
            if (!Guard("tween", [&] { playback.Advance(seconds); })) playback.Kill();
        });
        // Waits until the walk is over. Steps leave the list here too, and live on in their
        // sequence.
        std::erase_if(all, [](const auto& playback) { return !playback->IsAlive() || playback->isStep; });
    }

    std::vector<std::shared_ptr<Playback>> all;
};

// Steps are passed over, so a node's tweens inside a sequence answer to the sequence and not to
// these calls.
void ForEachOf(Ref<Node> node, FunctionRef<void(Playback&)> visit) {
    RunState<Tweens>().ForEach([&](Playback& playback) {
        if (playback.target == node) visit(playback);
    });
}

// What a tween does once it knows where it starts from.
struct Course {
    // Matters only to a speed-based tween, whose duration is this divided by the speed.
    float distance;
    std::function<void(float progress)> show;
};

// Runs its plan in `Begin`, which comes once. A restarted or looping tween therefore goes back to
// the value it first started from, not to the one the node has by then.
class CoursePlayback : public Playback {
public:
    CoursePlayback(Ref<Node> target, float pace, std::function<Course()> plan)
        : Playback(target, pace), plan(std::move(plan)) {}

private:
    float Begin() override {
        course = plan();
        return course.distance;
    }
    void Show(float progress) override { course.show(progress); }

    std::function<Course()> plan;
    Course course{};
};

std::shared_ptr<Playback> Planned(Ref<Node> node, float pace, std::function<Course()> plan) {
    return std::make_shared<CoursePlayback>(node, pace, std::move(plan));
}

// Unlike a plain interpolation this lands exactly.
template <class T>
T Blend(T from, T to, float progress) {
    // Progress outside 0..1 is let through for the eases that overshoot: from 0 to 10, a progress
    // of 1.1 gives 11. Callers that cannot take such values clamp them.
    return progress == 1 ? to : LerpUnclamped(from, to, progress);
}

// A getter and setter pair, so that `Slide` serves position, local position and scale alike.
struct VectorProperty {
    Vec2 (Node::*get)() const;
    void (Node::*set)(Vec2);
};
constexpr VectorProperty kPosition{&Node::Position, &Node::SetPosition};
constexpr VectorProperty kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr VectorProperty kScale{&Node::LocalScale, &Node::SetLocalScale};

// The axis that a tween leaves out stays free for others to move.
enum class Axes { Both, X, Y };

std::shared_ptr<Playback> Slide(Ref<Node> node, VectorProperty property, Axes axes, Vec2 to, float pace) {
    const auto withAxesOf = [=](Vec2 wanted) {
        // Read afresh on every call, so the axis left out keeps whatever value something else has
        // given it in the meantime.
        const Vec2 now = (*node.*property.get)();
        return Vec2(axes == Axes::Y ? now.x : wanted.x, axes == Axes::X ? now.y : wanted.y);
    };
    return Planned(node, pace, [=] {
        const Vec2 from = (*node.*property.get)();
        // The distance counts only the axes that move: from (0, 5) to an x of 10 it is 10,
        // whatever the y.
        return Course{Distance(from, withAxesOf(to)),
                      [=](float progress) { (*node.*property.set)(withAxesOf(Blend(from, to, progress))); }};
    });
}

Course Turn(Ref<Node> node, float degrees) {
    const float from = node->LocalRotation();
    // The angle is not wrapped, so 720 degrees from 30 passes 390 halfway and makes two whole
    // turns.
    return {std::abs(degrees), [=](float progress) { node->SetLocalRotation(from + degrees * progress); }};
}

Ref<Visual> VisualOf(Ref<Node> node) {
    const Ref<Visual> visual = Visual::Of(*node);
    if (!visual) Fail("'{}' has nothing to fade or tint", node->name);
    return visual;
}

// The offsets that a shake passes through, from rest to rest.
std::vector<Vec2> Jolts(int count, float strength, float randomness) {
    RandomSource random(Time::Frame());
    std::vector<Vec2> jolts{Vec2(0)};
    float angle = random.Float(0, 360);
    for (int i = 0; i < count - 1; ++i) {
        jolts.push_back(Direction(angle) * strength * (1 - Ratio(i, count)));
        // With a randomness of 90 the next direction lies 90 to 270 degrees on from the last.
        angle += 180 + random.Float(-randomness, randomness);
    }
    jolts.emplace_back(0);
    return jolts;
}

SequencePlayback& AsSequence(Playback& playback) {
    auto* sequence = dynamic_cast<SequencePlayback*>(&playback);
    if (sequence == nullptr) Fail("only a sequence has steps");
    return *sequence;
}

}  // namespace

// The pointer is taken in the initializer, before the body moves the owner into the list.
Tween::Tween(std::shared_ptr<Playback> started) : playback(started.get()) {
    RunState<Tweens>().Add(std::move(started));
}

Tween Tween::Move(Ref<Node> node, Vec2 to, float seconds) {
    return Tween(Slide(node, kPosition, Axes::Both, to, seconds));
}

Tween Tween::MoveX(Ref<Node> node, float to, float seconds) {
    // The target fills both components, and `Axes::X` makes the y of no account.
    return Tween(Slide(node, kPosition, Axes::X, Vec2(to), seconds));
}

Tween Tween::MoveY(Ref<Node> node, float to, float seconds) {
    return Tween(Slide(node, kPosition, Axes::Y, Vec2(to), seconds));
}

Tween Tween::LocalMove(Ref<Node> node, Vec2 to, float seconds) {
    return Tween(Slide(node, kLocalPosition, Axes::Both, to, seconds));
}

Tween Tween::LocalMoveX(Ref<Node> node, float to, float seconds) {
    return Tween(Slide(node, kLocalPosition, Axes::X, Vec2(to), seconds));
}

Tween Tween::LocalMoveY(Ref<Node> node, float to, float seconds) {
    return Tween(Slide(node, kLocalPosition, Axes::Y, Vec2(to), seconds));
}

Tween Tween::Rotate(Ref<Node> node, float degrees, float seconds) {
    // The short way is measured in world angles when the tween first plays, and is then added to
    // the local rotation.
    return Tween(Planned(node, seconds, [=] { return Turn(node, DeltaAngle(node->Rotation(), degrees)); }));
}

Tween Tween::RotateBy(Ref<Node> node, float degrees, float seconds) {
    return Tween(Planned(node, seconds, [=] { return Turn(node, degrees); }));
}

Tween Tween::Scale(Ref<Node> node, Vec2 to, float seconds) {
    return Tween(Slide(node, kScale, Axes::Both, to, seconds));
}

Tween Tween::Scale(Ref<Node> node, float to, float seconds) {
    return Scale(node, Vec2(to), seconds);
}

Tween Tween::Fade(Ref<Node> node, float alpha, float seconds) {
    // The visual is looked up in the capture, so a node without one raises at this call and not
    // when the tween first plays.
    return Tween(Planned(node, seconds, [alpha, visual = VisualOf(node)] {
        const float from = visual->alpha();
        // Clamps the result and not the progress, so an overshoot still shows where there is room:
        // from 0 to 0.5, a progress of 1.1 gives 0.55.
        return Course{std::abs(alpha - from),
                      [=](float progress) { visual->SetAlpha(Clamp01(Blend(from, alpha, progress))); }};
    }));
}

Tween Tween::Tint(Ref<Node> node, Color to, float seconds) {
    return Tween(Planned(node, seconds, [to, visual = VisualOf(node)] {
        const Color from = visual->color();
        // Here the progress is clamped, so the colour stays between the two ends. The distance of
        // 1 makes a speed mean whole changes a second: a speed of 2 takes half a second.
        return Course{1, [=](float progress) { visual->SetColor(Blend(from, to, Clamp01(progress))); }};
    }));
}

Tween Tween::Value(Ref<Node> node, float from, float to, float seconds, Callback<float> apply) {
    // The node lends the tween only its lifetime, since the values go to `apply` alone.
    return Tween(Planned(node, seconds, [=] {
        return Course{std::abs(to - from), [=](float progress) { apply(Blend(from, to, progress)); }};
    }));
}

// Each frame takes back the last offset, so shakes add to one another and to other movement.
Tween Tween::Shake(Ref<Node> node, float seconds, float strength, int vibrato, float randomness) {
    const auto plan = [=] {
        // Half a second at 10 a second makes 5 jolts. At least 2 are needed for one offset between
        // the two rests.
        const auto jolts = Jolts(std::max(2, ToInt(vibrato * seconds)), strength, randomness);
        return Course{
            strength, [node, jolts, shown = Vec2(0)](float progress) mutable {
                const float at = Clamp01(progress) * (Count(jolts) - 1);
                // Stops one short of the last entry, since the next one is read as well. With six
                // entries, progress 1 gives 5, which becomes entry 4 and a fraction of 1, and so
                // lands on the closing rest.
                const int jolt = std::min(ToInt(at), Count(jolts) - 2);
                const Vec2 offset = Lerp(jolts[jolt], jolts[jolt + 1], at - jolt);
                node->SetLocalPosition(node->LocalPosition() - std::exchange(shown, offset) + offset);
            }};
    };
    // The jolts already grow weaker by themselves, and a linear ease keeps them evenly spaced in
    // time.
    return Tween(Planned(node, seconds, plan)).Eased(Ease::Linear);
}

Tween Tween::Punch(Ref<Node> node, float amount, float seconds) {
    const auto plan = [=] {
        return Course{
            amount, [node, amount, shown = 1.0f](float progress) mutable {
                constexpr float kSwings = 3;
                // Three half waves that die away: with an amount of 0.3 the factor is 1.25 at a
                // sixth of the way, 0.85 at the middle and 1 at the end.
                const float factor = 1 + amount * std::sin(progress * kSwings * kPi) * (1 - progress);
                // Swaps the last factor for the new one instead of setting a scale, so other
                // changes to the scale are kept.
                node->SetLocalScale(node->LocalScale() * Ratio(factor, std::exchange(shown, factor)));
            }};
    };
    return Tween(Planned(node, seconds, plan));
}

Tween Tween::Follow(Ref<Node> node, std::vector<Vec2> waypoints, float seconds, PathOptions options) {
    return Tween(std::make_shared<PathPlayback>(node, std::move(waypoints), seconds, options));
}

Tween Tween::Sequence(Ref<Node> node) {
    // Has to be given its steps before it first plays. An empty one has no duration and completes
    // at once, and the duration is not worked out again later.
    return Tween(std::make_shared<SequencePlayback>(node));
}

Tween Tween::With(FunctionRef<void(Playback&)> change) const {
    // The change may call back into whoever holds this handle.
    const Tween handle = *this;
    if (IsAlive()) change(*playback);
    return handle;
}

Tween Tween::Eased(Ease ease) const {
    return With([&](Playback& it) { it.settings.ease = ease; });
}

Tween Tween::Eased(Curve curve) const {
    return With([&](Playback& it) { it.settings.curve = std::move(curve); });
}

Tween Tween::Delayed(float seconds) const {
    // On a step, set this before `Append` or `Join`, which work out the sequence's length from it.
    return With([&](Playback& it) { it.settings.delay = seconds; });
}

Tween Tween::Looped(int count, LoopType type) const {
    return With([&](Playback& it) {
        // A count of 0 plays once, like 1, and any negative count is endless.
        it.settings.loops = count;
        it.settings.loopType = type;
    });
}

Tween Tween::Unscaled() const {
    return With([](Playback& it) { it.settings.unscaled = true; });
}

Tween Tween::SpeedBased() const {
    // Read once, when the tween begins, so it has no effect after that.
    return With([](Playback& it) { it.settings.speedBased = true; });
}

Tween Tween::OnComplete(Action callback) const {
    return With([&](Playback& it) { it.settings.onComplete = std::move(callback); });
}

Tween Tween::OnWaypoint(Callback<int> callback) const {
    return With([&](Playback& it) { it.settings.onWaypoint = std::move(callback); });
}

Tween Tween::Append(Tween step) const {
    // A step that has already ended is left out, and the sequence stays as it was.
    return step.IsAlive()
               ? With([&](Playback& it) { AsSequence(it).Append(step.playback->shared_from_this()); })
               : *this;
}

Tween Tween::Join(Tween step) const {
    return step.IsAlive()
               ? With([&](Playback& it) { AsSequence(it).Join(step.playback->shared_from_this()); })
               : *this;
}

Tween Tween::AppendInterval(float seconds) const {
    // A value tween that hands its values to nobody serves as the pause.
    return With([&](Playback& it) { Append(Value(it.target, 0, 1, seconds, nullptr)); });
}

Tween Tween::AppendCallback(Action callback) const {
    // A step of no length completes as soon as the sequence reaches it, and that completion makes
    // the call. Winding back to its start resets it, so a looping sequence calls again.
    return With([&](Playback& it) { Append(Value(it.target, 0, 1, 0, nullptr).OnComplete(callback)); });
}

Tween Tween::Pause() const {
    return With([](Playback& it) { it.paused = true; });
}

Tween Tween::Resume() const {
    return With([](Playback& it) { it.paused = false; });
}

Tween Tween::Restart() const {
    return With([](Playback& it) { it.Restart(); });
}

void Tween::Complete() const {
    With([](Playback& it) { it.Complete(); });
}

void Tween::Kill() const {
    With([](Playback& it) { it.Kill(); });
}

void Tween::PauseAll(Ref<Node> node) {
    ForEachOf(node, [](Playback& it) { it.paused = true; });
}

void Tween::ResumeAll(Ref<Node> node) {
    ForEachOf(node, [](Playback& it) { it.paused = false; });
}

void Tween::RestartAll(Ref<Node> node) {
    // Reaches only tweens that are still alive; those that have completed or been killed do not
    // come back.
    ForEachOf(node, [](Playback& it) { it.Restart(); });
}

void Tween::CompleteAll(Ref<Node> node) {
    ForEachOf(node, [](Playback& it) { it.Complete(); });
}

void Tween::KillAll(Ref<Node> node) {
    ForEachOf(node, [](Playback& it) { it.Kill(); });
}

bool Tween::IsAlive() const {
    // Also false for a handle made without a tween, and once the target node is gone.
    return playback && playback->IsAlive();
}

}  // namespace qm
