#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace qm {

class Text;

// The tutorial's speech box. A text may come in pieces separated by '#': each is typed out in turn, the next on
// a tap, and a tap after the last puts the box away.
class TutorialTextControl : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateView(std::string textTutorial);
    void ShowText();
    void OnClickNextStepText();

    Ref<Text> textUI;
    std::vector<std::string> arrListStr;
    int textProgress = 0;
};

}  // namespace qm
