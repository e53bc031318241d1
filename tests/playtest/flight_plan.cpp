#include "playtest/flight_plan.h"

namespace qm {
namespace {

constexpr float kForesight = 0.8f;  // Seconds.
constexpr int kMoments = 16;
constexpr float kOwnRadius = 0.17f;
constexpr float kComfort = 0.4f;  // A miss by less than this is still frightening.
constexpr float kStrides[] = {0.35f, 0.8f, 1.6f};
constexpr int kHeadings = 8;

// What a move costs, for each unit of danger, of distance from the goal and of distance flown.
constexpr float kDangerCost = 12;
constexpr Vec2 kOffGoalCost{0.5f, 0.3f};
constexpr float kEffortCost = 0.08f;

float DangerOf(Vec2 destination, const Situation& situation) {
    Vec2 way[kMoments];
    const auto timeAt = [](int moment) { return kForesight * (moment + 1) / kMoments; };
    for (int i = 0; i < kMoments; ++i)
        way[i] = MoveTowards(situation.position, destination, FlightPlan::kSpeed * timeAt(i));

    float danger = 0;
    for (const Threat& threat : situation.threats) {
        float worst = 0;
        for (int i = 0; i < kMoments; ++i) {
            const float closeness = 1 - threat.GapTo(way[i] - threat.velocity * timeAt(i)) / kComfort;
            if (closeness <= 0) continue;
            // Staying in harm's way is worse than brushing it, and what is further off can still be put
            // right.
            worst = std::max(worst, std::min(closeness * closeness, 2.0f) * (1 - timeAt(i) * 0.8f));
            if (closeness >= 1) danger += 1.0f / kMoments;
        }
        danger += worst;
    }
    return danger;
}

}  // namespace

float Threat::GapTo(Vec2 point) const {
    const Vec2 line = to - from;
    const float along = Ratio(glm::dot(point - from, line), SquaredLength(line));
    return Distance(point, Lerp(from, to, along)) - radius - kOwnRadius;
}

FlightPlan PlanFlight(const Situation& situation) {
    FlightPlan best;
    float lowest = std::numeric_limits<float>::max();
    const auto consider = [&](Vec2 point) {
        const Vec2 destination = glm::clamp(point, situation.area.min, situation.area.max);
        const float bother = glm::dot(glm::abs(destination - situation.goal), kOffGoalCost) +
                             Distance(destination, situation.position) * kEffortCost;
        if (bother >= lowest) return;
        const float danger = DangerOf(destination, situation);
        if (bother + danger * kDangerCost >= lowest) return;
        lowest = bother + danger * kDangerCost;
        best = {destination, danger};
    };

    consider(situation.goal);
    consider(situation.position);
    for (const float stride : kStrides) {
        for (int i = 0; i < kHeadings; ++i)
            consider(situation.position + Direction(360.0f * i / kHeadings) * stride);
    }
    return best;
}

}  // namespace qm
