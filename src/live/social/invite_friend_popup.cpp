/*
 * Passes on the player's referral in one of two ways: as a link handed to a sharing app, or as a
 * Facebook request with the referral packed into its data. OnEnable decides which buttons fit the
 * device, both share operations go through ShareLink, and the outcome of a request comes back to
 * ReportInvitation. The link and the login state are read from VexmoorPlayerPrefs at each use and
 * not kept here.
 */
#include "live/social/invite_friend_popup.h"

#include "core/popups/popup_quick_notification.h"
#include "core/popups/ui_controller.h"
#include "data/constants.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "live/social/invite_rules.h"
#include "platform/device_bridges.h"
#include "platform/social.h"
#include "services/backend/rest_client.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

// An empty link doesn't reach `share`, and the notice appears only when `share` returns true.
void ShareLink(bool (*share)(std::string_view url)) {
    const std::string link = VexmoorPlayerPrefs::ReferralDynamicLink();
    if (!link.empty() && share(link)) PopupQuickNotification::Open(Localize("Social/link shared"));
}

// The recipients, not the error, decide on the notice: a request that names nobody is logged and
// otherwise silent.
void ReportInvitation(const Social::Result& result) {
    Log::Info("invited {} friends {}", result.recipients.size(), result.error);
    if (!result.recipients.empty()) PopupQuickNotification::Open(Localize("Social/invitation sent"));
}

}  // namespace

QM_REGISTER(InviteFriendUIController);

void InviteFriendUIController::Describe(Fields& fields) {
    fields.Require("btnShareCommon", btnShareCommon);
    fields.Require("btnShareMessenger", btnShareMessenger);
    fields.Require("btnInviteFacebook", btnInviteFacebook);
    fields.Require("connectFacebookPanel", connectFacebookPanel);
    fields.Operation("ShareCommon", &InviteFriendUIController::ShareCommon);
    fields.Operation("ShareFBMessenger", &InviteFriendUIController::ShareFBMessenger);
    fields.Operation("InviteFacebook", &InviteFriendUIController::InviteFacebook);
}

void InviteFriendUIController::OnEnable() {
    const bool hasMessenger = AndroidHelper::IsFBMessengerInstalled();
    // Exactly one of these two buttons is active, depending on whether Messenger is installed.
    btnShareMessenger->SetActive(hasMessenger);
    btnInviteFacebook->SetActive(!hasMessenger);
    btnShareCommon->SetInteractable(!VexmoorPlayerPrefs::ReferralDynamicLink().empty());
}

void InviteFriendUIController::ShareCommon() {
    ShareLink(AndroidShareHelper::ShareToOthers);
}

void InviteFriendUIController::ShareFBMessenger() {
    ShareLink(AndroidShareHelper::ShareToFBMessenger);
}

void InviteFriendUIController::InviteFacebook() {
    // Without a login the tap only opens the connect panel; this call sends nothing.
    if (!VexmoorPlayerPrefs::FacebookLoggedIn()) return connectFacebookPanel->Show();
    const std::string referral = JsonBody()
                                     .Add("playerId", VexmoorPlayerPrefs::PlayerId())
                                     .Add("referralEventId", Constants::REFERRAL_EVENT_ID)
                                     .text();
    Social::AppRequest({.message = Invites::FB_INVITE_TEXT, .title = "Quillmere", .data = referral},
                       {this, ReportInvitation});
}

}  // namespace qm
