// The components through which content reaches analytics.

#include "engine/prelude.h"
#include "engine/ui/button.h"
#include "services/ads_analytics/analytics/game_analytics.h"

namespace qm {

// Reports the taps of the button on its node.
class ButtonTapLog : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("logName", logName);
        fields.Add("screenName", screenName);
    }
    void OnCreate() override {
        Get<Button>()->onClick.Connect(this, [this] { GameAnalytics::LogEventButton(screenName, logName); });
    }

private:
    std::string logName;
    std::string screenName;
};
QM_REGISTER(ButtonTapLog);

// Reports the taps of whatever is wired to it.
class ButtonClickLog : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("nameScreen", nameScreen);
        fields.Add("nameButton", nameButton);
        fields.Operation("LogEventButtonClick",
                         [this] { GameAnalytics::LogEventButton(nameScreen, nameButton); });
    }

private:
    std::string nameScreen;
    std::string nameButton;
};
QM_REGISTER(ButtonClickLog);

}  // namespace qm
