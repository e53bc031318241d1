/*
 * Adapts InfoPopup to a missing currency by putting its picture on the buy button and its name
 * into the text.
 */
#include "hangar/wallet/out_of_money_popup.h"

#include "core/widgets/my_button.h"
#include "data/data_manager.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"

namespace qm {

QM_REGISTER(OutOfMoneyPopup);

void OutOfMoneyPopup::Show(const std::string& title, GameCurrencyType type, const std::string& description,
                           Action customAction) {
    customButton->leftImage->SetPicture(DataManager::Instance().currencySprites.at(type));
    // Diamonds are called GEM in the text; other currencies go by their ToString name.
    InfoPopup::Show({
        .title = title,
        .description = description + std::string(type == GameCurrencyType::Diamond ? "GEM" : ToString(type)),
        .customAction = {this, [customAction] { customAction(); }},
        .customButtonText = ToUpper(Localize("buy")),
        .customButtonCallHide = true,
        .isMoneyPopup = true,
    });
}

// Waiting a frame lets this picture replace one that Show sets in the current frame.
void OutOfMoneyPopup::LoadAsyncNext(std::string path) {
    After(NextFrame(), [this, path] { customButton->leftImage->SetPicture(path); });
}

}  // namespace qm
