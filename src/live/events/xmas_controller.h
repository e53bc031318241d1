#pragma once

#include "live/events/xmas_event_data.h"

namespace qm {

class Image;
class Text;
class UIController;
class XmasBoard;

// The seasonal event in the menu. It asks for the event list and, while the event runs, decorates the menu,
// counts down to the end, and now and then suggests a visit.
class XmasController : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    // From the start of the event to the end of its rewards, while the menu shows its button.
    bool IsRunning() const { return running.IsRunning(); }
    bool IsOpenToPlayer() const { return resourceData->IsOpenToPlayer(); }
    void OnClickEventFirst();
    void GoXmas();
    // Once in a run and three times a day, at most.
    void ShowSuggest();

private:
    void Restart();
    Routine StartEvent();
    Routine CountTimeEndEvent(std::string label, double end);
    void Decorate(bool decorated);
    void SuggestPopup();

    Ref<XmasEventResourceData> resourceData;
    Ref<UIController> eventXmas;
    Ref<XmasBoard> board;
    Ref<UIController> goXmas;
    Ref<UIController> notEnoughStage;
    Ref<Text> txtStage;
    Ref<Text> txtEndEvent;  // On the screen.
    Ref<Text> txtEnd;       // On the suggestion.

    // The menu's own.
    Ref<Node> btnEvent;
    Ref<Text> txtEvent;
    Ref<UIController> dailyPanel;
    Ref<Image> bg;
    Picture oldBg;
    Picture newBg;

    RoutineHandle running;
};

}  // namespace qm
