/*
 * Offers three ways to a world-boss ticket: diamonds, gold or a rewarded video. The two purchases
 * go through BuyTicket and the video through ViewAd and its callbacks, and each success ends in
 * GiveTicket, which adds the ticket and hides the popup. The free video rests on two saved values,
 * the number of videos ready and the time of the last watch. FreeVideoRefresh compares that time
 * with the cooldown once a second until a video is ready again.
 */
#include "battle/flow/world_boss/world_boss_menu.h"
#include "core/popups/ui_controller.h"
#include "core/util/display_format.h"
#include "data/data_manager.h"
#include "data/player_prefs_manager.h"
#include "engine/base/strings.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "hangar/widgets/spending.h"
#include "services/ads_analytics/ads/video_offer.h"

namespace qm {
namespace {

namespace Saved = PlayerPrefsManager;

}  // namespace

// Sells one world-boss ticket for diamonds or gold, and gives one for a video that comes back after a
// cooldown.
class BuyTicketWorldBoss : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("worldBossMenu", worldBossMenu);
        fields.Require("gemCost", gemCost);
        fields.Require("goldCost", goldCost);
        fields.Require("gemCostText", gemCostText);
        fields.Require("goldCostText", goldCostText);
        fields.Add("ticketCooldownText", ticketCooldownText);
        fields.Add("watchVideoButton", watchVideoButton);
        fields.Operation("RefreshUpdate", &BuyTicketWorldBoss::RefreshUpdate);
        fields.Operation("ViewAd", &BuyTicketWorldBoss::ViewAd);
        fields.Operation("GemBuyTicket", [this] { BuyTicket(gemCost); });
        fields.Operation("GoldBuyTicket", [this] { BuyTicket(goldCost); });
        fields.Operation("DisplayTicketRefresh", &BuyTicketWorldBoss::DisplayTicketRefresh);
    }

    void OnCreate() override {
        // Prices are written once, at creation, so a later change to gemCost or goldCost would not
        // show by itself.
        gemCostText->SetText(std::to_string(gemCost.value));
        goldCostText->SetText(std::to_string(goldCost.value));
    }

    void OnEnable() override {
        // Cleared on each opening, so an offer that was left without an answer does not block the
        // video button for good.
        waitingForVideo = false;
        RefreshUpdate();
    }

private:
    void RefreshUpdate() {
        // The old loop is stopped first, so repeated refreshes never leave two clocks writing to
        // the same label.
        refresh.Stop();
        refresh = Run(FreeVideoRefresh());
    }

    // With a cooldown of 3600 seconds and a watch 600 seconds ago this gives 3000. It goes on
    // below zero once the cooldown has passed, so callers test for 0 or less.
    static double SecondsToFreeVideo() {
        return DataManager::Instance().ticketBossVideoDeltaTime -
               Saved::lastTicketBossVideoWatchTime.SecondsSince();
    }

    Routine FreeVideoRefresh() {
        for (;;) {
            DisplayTicketRefresh();
            if (Saved::ticketBossVideo() != 0) co_return;
            if (SecondsToFreeVideo() <= 0) {
                Saved::ticketBossVideo.Set(1);  // Which stamps the watch time anew.
                // Goes round once more without waiting: the label and button are drawn with the
                // video ready, and then the count of 1 ends the routine.
                continue;
            }
            co_await RealSeconds(1);
        }
    }

    void DisplayTicketRefresh() {
        if (!ticketCooldownText) return;
        ticketCooldownText->SetText(Saved::ticketBossVideo() <= 0 ? ToFullTimeString(SecondsToFreeVideo())
                                                                  : ToUpper(Localize("watch")));
        if (watchVideoButton) watchVideoButton->SetInteractable(Saved::ticketBossVideo() > 0);
    }

    void ViewAd() {
        // The flag stops a second tap from opening another offer before the first has answered
        // through one of its two callbacks.
        if (Saved::ticketBossVideo() <= 0 || waitingForVideo) return;
        waitingForVideo = true;
        OfferVideo({.position = RewardedPositionType::WorldBossScreen,
                    .screen = "world_boss_screen",
                    .rewarded = {this, &BuyTicketWorldBoss::OnFinishVideoReward},
                    .unpaid = {this, &BuyTicketWorldBoss::OnUnfinishVideoReward}});
    }

    void OnFinishVideoReward() {
        waitingForVideo = false;
        // The count and the watch time must both be saved before RefreshUpdate. The new loop then
        // finds 0 videos and a full cooldown; with the old time it could find the cooldown over
        // and hand out the next video at once.
        Saved::ticketBossVideo.Set(Saved::ticketBossVideo() - 1);
        Saved::lastTicketBossVideoWatchTime.SetToNow();
        RefreshUpdate();
        GiveTicket();
    }

    // The player has been told why already; the popup stays, for another way to a ticket.
    void OnUnfinishVideoReward(OLV_ERROR_TYPE) { waitingForVideo = false; }

    void BuyTicket(GameCurrency price) {
        // Ticket and payment sit in the same callback, so a price that the player cannot meet
        // leads to neither. The price is captured by value because the callback may outlive this
        // call.
        IfAffordable(price, worldBossMenu->sceneController, {this, [this, price] {
                                                                 GiveTicket();
                                                                 Spend(price, "none",
                                                                       CategorizeName::world_boss_ticket);
                                                             }});
    }

    void GiveTicket() {
        // The saved count goes up before the menu is told to update its ticket display.
        Saved::ticketWorldBoss.Add(1);
        worldBossMenu->UpdateTicket();
        Get<UIController>()->Hide();
    }

    Ref<WorldBossMenu> worldBossMenu;
    GameCurrency gemCost;
    GameCurrency goldCost;
    Ref<Text> gemCostText;
    Ref<Text> goldCostText;
    Ref<Text> ticketCooldownText;
    Ref<Button> watchVideoButton;
    RoutineHandle refresh;
    bool waitingForVideo = false;
};

QM_REGISTER(BuyTicketWorldBoss);

}  // namespace qm
