#pragma once

#include "engine/scene/component.h"

namespace qm {

class Button;
class InputField;
class MyButton;
class Text;

// Renames the player: free the first time, then for diamonds, which go only once the backend has agreed, and
// only if the player still has them then.
class NamePopup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void OnChangePlayerName();
    void FreeChangePlayerName() { Confirm(true); }
    void PaidChangePlayerName() { Confirm(false); }
    void ResetPlayerNameText();

private:
    std::string TypedName() const;
    void Confirm(bool isFree);
    void Send(bool isFree);
    void OnAnswered(bool success);

    Ref<InputField> playerNameField;
    Ref<Text> statSceneNameText;
    Ref<Button> freeButton;
    Ref<MyButton> paidButton;
    Ref<Button> priceButton;  // Whichever of the two is in use.
    bool awaitsAnswer = false;
};

}  // namespace qm
