/*
 * Holds the two end points of each line relative to the preview, and on a fixed step redraws the
 * lines at the node's current place. Lines go in through Add, and ResetPathLineRender destroys
 * them and forgets their points. Whether a move reaches the owner rests on `reported`: PlaceAt
 * updates it together with the node, while MoveTo leaves it behind for the next fixed step to
 * notice.
 */
#include "tools/editor/planes/path_line_render.h"

#include <algorithm>

#include "engine/render/lines.h"
#include "tools/editor/planes/airplane_edit_panel.h"

namespace qm {
namespace {

constexpr float kReach = 0.35f;  // How far from a line a finger may come down and still take hold of it.

}  // namespace

QM_REGISTER(PathLineRender);

void PathLineRender::Describe(Fields& fields) {
    fields.Add("owner", owner);
    fields.Operation("ResetPathLineRender", &PathLineRender::ResetPathLineRender);
}

void PathLineRender::Add(Ref<LineRenderer> line) {
    lineList.push_back(line);
    const std::vector<Vec2>& points = line->points;
    linePos.push_back(points.size() > 0 ? points[0] : Vec2(0, 0));
    linePos.push_back(points.size() > 1 ? points[1] : Vec2(0, 0));
}

void PathLineRender::AddEnd(Vec2 point) {
    linePos.push_back(point);
}

void PathLineRender::ResetPathLineRender() {
    for (const Ref<LineRenderer>& line : lineList) {
        if (line) Destroy(line->node);
    }
    lineList.clear();
    linePos.clear();
    // The node and `reported` go back to zero together; otherwise a later fixed step would take
    // the reset for a move and write zeros into the offset fields.
    node->SetLocalPosition({0, 0});
    reported = {0, 0};
}

void PathLineRender::PlaceAt(Vec2 offset) {
    node->SetLocalPosition(offset);
    reported = offset;
}

void PathLineRender::MoveTo(Vec2 offset) {
    node->SetLocalPosition(offset);
}

bool PathLineRender::IsNear(Vec2 point) const {
    if (!node->IsActive()) return false;
    const Vec2 place = node->LocalPosition();
    for (size_t j = 0; 2 * j + 1 < linePos.size() && j < lineList.size(); ++j) {
        const Vec2 from = linePos[2 * j] + place, to = linePos[2 * j + 1] + place;
        const Vec2 along = to - from;
        const float length = glm::dot(along, along);
        // The nearest point of the segment, as a share of its length held to the ends. From (0, 0)
        // to (4, 0), a point at (5, 0) gives 20 / 16, held to 1, so it lies 1 away and misses. A
        // line of no length counts as its starting point, which avoids a division by zero.
        const float share = length > 0 ? std::clamp(glm::dot(point - from, along) / length, 0.f, 1.f) : 0.f;
        if (Distance(point, from + along * share) <= kReach) return true;
    }
    return false;
}

void PathLineRender::OnFixedStep() {
    // A page may be hidden before its panel ever hears of it; the preview then goes by itself.
    if (owner && !owner->ShowsPreviews()) return node->SetActive(false);
    if (lineList.empty() || linePos.empty()) return;
    const Vec2 place = node->LocalPosition();
    for (size_t j = 0; j < lineList.size() && 2 * j + 1 < linePos.size(); ++j) {
        if (!lineList[j]) continue;
        lineList[j]->points = {linePos[2 * j] + place, linePos[2 * j + 1] + place};
    }
    if (place == reported) return;
    reported = place;
    if (owner) owner->ShowOffset(place);
}

}  // namespace qm
