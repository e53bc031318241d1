#pragma once

#include "core/popups/info_popup.h"
#include "data/enums.h"

namespace qm {

// The plane screens' form of the not-enough popup: its buy button shows the missing currency.
class OutOfMoneyPopup : public InfoPopup {
public:
    // The currency's name is appended to `description`. Without an action the button only closes the popup.
    void Show(const std::string& title, GameCurrencyType type, const std::string& description,
              Action customAction);
    // Puts a picture on the button in the next frame.
    void LoadAsyncNext(std::string path);
};

}  // namespace qm
