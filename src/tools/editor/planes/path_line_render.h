// The preview of an entry's path: a line for each leg between waypoints, drawn where the entry's offset puts
// the path. Moving the preview writes its place into the offset fields of its panel, once for each move, so
// that what is being typed there is never overwritten.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace qm {

class AirplaneEditPanel;
class LineRenderer;

class PathLineRender : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFixedStep() override;

    void Add(Ref<LineRenderer> line);
    void AddEnd(Vec2 point);
    void ResetPathLineRender();

    // Puts the preview at a place typed into the fields: that is no move to report.
    void PlaceAt(Vec2 offset);
    // Moves the preview as a drag does, and reports the new place to the panel.
    void MoveTo(Vec2 offset);

    const std::vector<Ref<LineRenderer>>& Lines() const { return lineList; }
    // Whether a finger that comes down at this point of the world takes hold of the preview: on or beside
    // one of its lines.
    bool IsNear(Vec2 point) const;

    Ref<AirplaneEditPanel> owner;

private:
    std::vector<Ref<LineRenderer>> lineList;
    std::vector<Vec2> linePos;  // Two for each line, relative to the preview.
    Vec2 reported{0, 0};         // The place last written into, or read from, the fields.
};

}  // namespace qm
