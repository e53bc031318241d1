/*
 * Turns the rows of a layer table into bit masks by layer number; the names serve to link rows
 * during reading and are not kept.
 */
#include "engine/physics/layer_matrix.h"

namespace qm {
namespace {

struct Row {
    void Describe(Fields& fields) {
        fields.Require("layer", layer);
        fields.Add("touches", touches);
        fields.Add("fast", fast);
    }

    int layer = 0;
    std::vector<std::string> touches;
    bool fast = false;
};

}  // namespace

QM_REGISTER(LayerMatrix);

void LayerMatrix::Layers::Read(const Source& source) {
    const auto rows = source.As<OrderedMap<std::string, Row>>();
    for (const auto& [name, row] : rows) {
        // All numbers are checked before the second loop, because a row may name one further down,
        // whose number then indexes `seeks`.
        if (row.layer < 0 || row.layer >= kLayerCount) source.Member(name).Reject("layers run from 0 to 31");
    }
    for (const auto& [name, row] : rows) {
        if (row.fast) fast |= LayerBit(row.layer);
        for (const std::string& otherName : row.touches) {
            const Row* other = rows.Find(otherName);
            if (other == nullptr) source.Member(name).Reject("there is no layer " + otherName);
            // Whichever row of a pair comes second finds the bit that the first one set. A layer
            // may list itself once, as its own bit is not set yet.
            if (seeks[other->layer] & LayerBit(row.layer))
                source.Member(name).Reject(otherName + " lists this pair");
            seeks[row.layer] |= LayerBit(other->layer);
            sought |= LayerBit(other->layer);
        }
    }
}

}  // namespace qm
