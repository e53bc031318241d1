#pragma once

#include "core/popups/ui_controller.h"
#include "data/game_currency.h"

namespace qm {

class Button;
class GachaCicle;
class Text;

// The lucky wheel's rewarded videos and its free ticket of the day. The videos come from a stock that
// refills one at a time; each pays a ticket.
class UpdateGachaRefreshButtonTime : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    // Starts the stock's refill, after the wheel has drawn on it.
    void RefreshUpdate();
    void DisplayGachaRefresh();
    void ViewAd();
    void OnclickFreeTicketDaily();
    void UpdateFree1TicketDailyGift();

private:
    Routine StockTimer();
    Routine FreeTicketTimer();
    void OnVideoPaid();
    void GiveTicket();

    Ref<GachaCicle> gachaCicleController;
    Ref<Text> gachaRefreshText;
    Ref<Text> gachaRefreshCooldownText;
    Ref<Text> costRefreshText;
    GameCurrency costRefreshValue;
    Ref<Text> freeTicketText;
    Ref<UIController> popup1Ticket;
    Ref<Button> watchVideoButton;
    Ref<Node> fxWatchVideo;
    Ref<Node> imageOffWatchVide;
    Ref<Button> gachaButton;

    bool requestRunning = false;  // One video at a time, so that none can pay twice.
    RoutineHandle stockTimer;
    RoutineHandle freeTicketTimer;
};

}  // namespace qm
