#include "engine/render/world_bar.h"

namespace qm {
namespace {

constexpr float kRim = 0.014f;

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
}

void WorldBar::OnCreate() {
    if (!picture()) ShowPicture("engine/fx/bar");
}

void WorldBar::SetMaxValue(float value) {
    maximum = value;
    SetValue(current);
}

void WorldBar::Draw(DrawList& list, const Affine& view) {
    const Affine parent = node->Parent() ? node->Parent()->DrawMatrix() : Affine();
    const float scale = UniformScale(parent);
    const Affine toScreen = view * Affine::From(parent.origin + node->LocalPosition() * scale, {1, 0},
                                                node->LocalScale() * scale);
    const auto drawPill = [&](Rect rect, Color color) {
        list.Sliced(picture(), toScreen, rect, color, Ratio(rect.height(), picture().size().y));
    };
    const Rect track = Rect::Around({0, 0}, size);
    drawPill(track.Grown(Vec2(kRim)), backColor.WithAlpha(backColor.a * alpha()));
    drawPill(track.Part({{0, 0}, {Ratio(current, maximum), 1}}), color());
}

}  // namespace qm
