#pragma once

#include <array>
#include <vector>

#include "core/popups/ui_controller.h"
#include "data/game_currency.h"
#include "engine/audio/sound_clip.h"
#include "hangar/gacha/wheel_motion.h"

namespace qm {

class Button;
class DailyGiftItem;
class GameItem;
class Text;

// The lucky wheel: eight slots, each showing one reward of its group. A spin costs a ticket.
class GachaCicle : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAppQuit() override { SettleSpin(); }
    void OnFixedStep() override;

    void OnClickStartButton();
    // Draws new rewards for all slots: free while the stock lasts, then for diamonds.
    void NewGacha();
    void OnCLickGemBuyBtn();
    void OnBuySuccess10Ticket();
    void HideGacha();
    void OnClickViewRewardDropRate();
    // Shows the tickets that the player holds.
    void AddNumberTicket();

    // Lists the last spin's reward and, with a `count` above 1, draws and grants nine more.
    void ShowResults(int count) { Run(UpdateViewItem(count)); }

    // No spin starts while a video for a ticket is being fetched.
    bool watchVideo = false;
    Signal<> onRefreshed;

private:
    void OnShown();
    void OnHidden();
    void LoadGacha();
    void RefreshGacha();
    void CheckReward();
    void ShowRefreshPrice();
    void SetBusy(bool busy);
    void RandomItem();
    void UpdateRewardItem();
    // A spin that is cut short still pays.
    void SettleSpin();

    Routine UpdateViewItem(int count);
    Routine UpdateView10Item();
    void ListResult();

    WheelMotion motion;
    int targetIndex = 0;
    int shownRefreshes = -1;
    bool checkSpin = false;
    bool checkBack = false;

    GameCurrency costGachaRefresh;
    SoundClip soundGacha;
    SoundClip soundDoneGacha;

    Ref<Node> table;
    std::array<Ref<GameItem>, WheelMotion::kSlots> reward;  // A slot is locked when its group is used up.
    std::vector<Ref<Button>> buttons;                       // Off while the wheel turns.
    Ref<Text> gachaTicketText;
    Ref<Text> freeRefreshText;
    Ref<Node> refreshPrice;
    Ref<Text> costRefreshText;
    Ref<Node> fxButton;
    Ref<Node> blockObject;
    Ref<Node> gachaNotify;
    Ref<UIController> popup1Ticket;
    Ref<UIController> buySuccessTicketPopup;
    Ref<UIController> popupIAPGachaTicket;

    Ref<UIController> resultPanel;
    Ref<Node> resultGrid;
    Ref<Node> resultClaimButton;
    Ref<DailyGiftItem> resultCell;
};

// Clicks whenever a peg of the wheel passes the pointer.
class SoundCheckGacha : public Component {
public:
    void Describe(Fields& fields) override;
    void OnContactEnter(Collider& other) override;

private:
    SoundClip clip;
    Signal<> onPeg;
};

}  // namespace qm
