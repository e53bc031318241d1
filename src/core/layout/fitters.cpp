// Components that fit the rectangle, grid or graphic of their node to its surroundings.

#include "core/layout/screen_ratio.h"
#include "engine/render/screen.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_rect.h"

namespace qm {
namespace {

// Anchors a full-screen rectangle to the safe area as it is at the start.
class SafeAreaCustom : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Operation("SafeAreaApply", &SafeAreaCustom::SafeAreaApply);
        fields.Operation("SafeAreaApplyIOS", [this] { AnchorFrom(Get<UiRect>()->anchor().min); });
    }
    void OnStart() override { SafeAreaApply(); }

private:
    void SafeAreaApply() { AnchorFrom(Screen::safeArea().min / Screen::size()); }
    void AnchorFrom(Vec2 lower) {
        Get<UiRect>()->SetAnchor({lower, Screen::safeArea().max / Screen::size()});
    }
};

// Sizes a grid's cells so that its fixed rows or columns fill it.
class AutoExpandGridLayoutGroup : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("aspectRatio", aspectRatio);
        fields.Operation("OnView", &AutoExpandGridLayoutGroup::OnView);
    }

private:
    void OnView() {
        Grid& grid = *Get<Grid>();
        const int axis = grid.fixedRows() > 0 ? 1 : 0;
        const float count = static_cast<float>(axis == 1 ? grid.fixedRows() : grid.fixedColumns());
        if (count == 0) return;
        const Vec2 room = grid.rect().size() - grid.padding().total() - grid.spacing() * (count - 1);
        Vec2 cell = grid.cellSize();
        if (aspectRatio) cell *= Ratio(room[axis] / count, cell[axis]);
        cell[axis] = room[axis] / count;
        grid.SetCellSize(cell);
    }

    bool aspectRatio = true;
};

// Gives a grid smaller cells on narrow screens and larger ones on wide screens.
class SetCellSizeByScreenRatio : public ScreenRatioAdapter {
public:
    void OnStart() override { Get<Grid>()->SetCellSize(Get<Grid>()->cellSize() * AspectFactor()); }
};

// Gives a grid square cells that take a share of the screen's width.
class ScaleGrid : public Component {
public:
    void Describe(Fields& fields) override { fields.Require("widthPercentage", widthPercentage); }
    void OnStart() override {
        Get<Grid>()->SetCellSize(Vec2(std::nearbyint(Screen::width() * widthPercentage)));
    }

private:
    float widthPercentage = 0;
};

// Colours a text or an image from its bottom to its top.
class GradientEffect : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("topColor", topColor);
        fields.Add("bottomColor", bottomColor);
    }
    void OnEnable() override { Get<Graphic>()->SetGradient(topColor, bottomColor); }
    void OnDisable() override { Get<Graphic>()->ClearGradient(); }

private:
    ThemeColor topColor = kWhite;
    ThemeColor bottomColor = kBlack;
};

QM_REGISTER(SafeAreaCustom);
QM_REGISTER(AutoExpandGridLayoutGroup);
QM_REGISTER(SetCellSizeByScreenRatio);
QM_REGISTER(ScaleGrid);
QM_REGISTER(GradientEffect);

}  // namespace
}  // namespace qm
