#include "tools/editor/planes/path_line_render.h"

#include "engine/render/lines.h"
#include "tools/editor/planes/airplane_edit_panel.h"

namespace qm {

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
