// The components through which content asks for ads.

#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_rect.h"
#include "services/ads_analytics/ads/ads_controller.h"
#include "services/ads_analytics/ads/ads_show_condition.h"
#include "services/ads_analytics/house_ads/olv_data.h"

namespace qm {

// Asks the gate for an interstitial on the way back from a screen.
class AdsInterstitialBackPositition : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("interstitialClosedAction", interstitialClosedAction);
        fields.Add("interstitialShowFailedAction", interstitialShowFailedAction);
        fields.Operation("ShowInterstitial", &AdsInterstitialBackPositition::ShowInterstitial);
    }

private:
    void ShowInterstitial() {
        AdsShowCondition::ShowIntersWithCheckCondition(
            {this, [this] { interstitialClosedAction.Emit(); }},
            {this, [this] { interstitialShowFailedAction.Emit(); }}, InterstitialPositionType::Back);
    }

    Signal<> interstitialClosedAction;
    Signal<> interstitialShowFailedAction;
};
QM_REGISTER(AdsInterstitialBackPositition);

// Makes a button ask for an interstitial, past the gate, and raises `closeEvent` however that ends.
class AdsInterBehavior : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("positionType", positionType);
        fields.Add("closeEvent", closeEvent);
        fields.Add("button", button);
    }
    void OnCreate() override {
        if (!button) button = Get<Button>();
        button->onClick.Clear();
        button->onClick.Connect(this, &AdsInterBehavior::ShowInter);
    }

private:
    void ShowInter() {
        AdsController::Instance().ShowInterstitial({this, [this] { closeEvent.Emit(); }}, positionType);
    }

    InterstitialPositionType positionType = InterstitialPositionType::None;
    Signal<> closeEvent;
    Ref<Button> button;
};
QM_REGISTER(AdsInterBehavior);

// Keeps a banner's area within the sizes that networks serve, at the edge that the house ads name.
class ResizeBanner : public Component {
public:
    void OnEnable() override {
        constexpr Vec2 kSmallest{350, 50};
        constexpr Vec2 kLargest{1200, 628};
        const Ref<UiRect> area = Get<UiRect>();
        const Vec2 size = glm::trunc(area->size());
        area->SetSize(glm::clamp(size, kSmallest, kLargest));
        const float halfHeight = std::trunc(size.y / 2);
        const float y = OLVData::Current().isShowBannerBottom ? halfHeight : Screen::height() - halfHeight;
        const Rect bounds = area->ScreenBounds();
        area->SetAnchoredPosition(area->anchoredPosition() + Vec2(0, y - (bounds.min.y + bounds.max.y) / 2));
    }
};
QM_REGISTER(ResizeBanner);

}  // namespace qm
