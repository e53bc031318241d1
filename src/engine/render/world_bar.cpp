/*
 * Draws a gauge as a rim, a track and a fill or, with several layers, as the top layer over the
 * full one beneath it, with a count beside them. The layers left and the fill of the top one are
 * not stored but derived from the value, the maximum and the number of layers whenever they are
 * asked for. The pills and the count are placed from one transform, which leaves rotation out.
 */
#include "engine/render/world_bar.h"

#include "engine/base/format.h"
#include "engine/text/text_layout.h"

namespace qm {
namespace {

constexpr float kRim = 0.014f;
// Between the gauge and its count of layers, in world units.
constexpr float kCountGap = 0.08f;
constexpr float kCountWidth = 600;  // UI units, room for the longest count

}  // namespace

QM_REGISTER(WorldBar);

WorldBar::WorldBar() : PictureRenderer(SortingLayer::Overlay) {
    SetColor(Color::Hex(0xff6a4a));
}

void WorldBar::Describe(Fields& fields) {
    PictureRenderer::Describe(fields);
    fields.Add("size", size);
    fields.Add("backColor", backColor);
    fields.Add("value", current);
    fields.Add("maxValue", maximum);
    fields.Add("layers", layers);
    fields.Add("layerColors", layerColors);
    fields.Add("countSize", countSize);
}

void WorldBar::OnCreate() {
    if (!picture()) ShowPicture("engine/fx/bar");
}

void WorldBar::SetMaxValue(float value) {
    // Lowering the maximum pulls the value down with it, while raising it refills nothing. Set it
    // before a larger value, which would otherwise be clamped to the old maximum.
    maximum = value;
    SetValue(current);
}

float WorldBar::layerShare() const {
    return maximum / static_cast<float>(std::max(layers, 1));
}

int WorldBar::layersLeft() const {
    if (current <= 0) return 0;
    // With 60 of 100 in 4 layers, a share is 25, and 60 / 25 = 2.4 makes 3 layers left. The clamp
    // keeps a rounding error from adding a layer.
    return std::clamp(CeilToInt(Ratio(current, layerShare())), 1, std::max(layers, 1));
}

float WorldBar::topLayerFill() const {
    const int left = layersLeft();
    if (left == 0) return 0;
    // In the same example the two layers below hold 50, so the top one is (60 - 50) / 25 = 0.4
    // full.
    return Clamp01(Ratio(current - static_cast<float>(left - 1) * layerShare(), layerShare()));
}

Color WorldBar::LayerColor(int layer) const {
    const Color shown = layerColors.empty() ? color() : layerColors[(layer - 1) % layerColors.size()];
    return shown.WithAlpha(shown.a * alpha());
}

void WorldBar::Draw(DrawList& list, const Affine& view) {
    const Affine parent = node->Parent() ? node->Parent()->DrawMatrix() : Affine();
    const float scale = UniformScale(parent);
    // Takes the parent's origin and scale but not its rotation: under a scale of 2, an offset of
    // (0, 1) stays 2 straight above the parent.
    const Affine toScreen = view * Affine::From(parent.origin + node->LocalPosition() * scale, {1, 0},
                                                node->LocalScale() * scale);
    const auto drawPill = [&](Rect rect, Color color) {
        list.Sliced(picture(), toScreen, rect, color, Ratio(rect.height(), picture().size().y));
    };
    const Rect track = Rect::Around({0, 0}, size);
    drawPill(track.Grown(Vec2(kRim)), backColor.WithAlpha(backColor.a * alpha()));
    if (layers <= 1) {
        drawPill(track.Part({{0, 0}, {Ratio(current, maximum), 1}}), color());
        return;
    }
    const int left = layersLeft();
    // The last layer has none beneath it, so the back colour shows as it drains.
    if (left > 1) drawPill(track, LayerColor(left - 1));
    if (left > 0) drawPill(track.Part({{0, 0}, {topLayerFill(), 1}}), LayerColor(left));

    const Affine toText =
        toScreen * Affine::From({track.max.x + kCountGap, 0}, {1, 0}, Vec2(1 / kUnitsPerWorldUnit));
    const TextStyle style{.size = countSize, .wrap = false, .align = TextAlign::Left};
    const TextPaint paint{.color = Color::Hex(0xffffff, alpha()), .outline = 4};
    DrawText(list, toText, {{0, -countSize}, {kCountWidth, countSize}}, "x" + ToText(left, "N0"), style,
             paint);
}

}  // namespace qm
