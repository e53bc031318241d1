#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "shell/settings/pages.h"

namespace qm {

// Names the game's version, and links to the people who make it.
class AboutPopup : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("version", version);
        fields.Add("contactButton", contactButton);
        fields.Operation("Contact", [] { OpenPage(Page::Fans); });
    }
    void OnEnable() override {
        version->SetText(Localize("about_version", Device::AppVersion()));
        OfferPage(contactButton, Page::Fans);
    }

private:
    Ref<Text> version;
    Ref<Node> contactButton;
};

QM_REGISTER(AboutPopup);

}  // namespace qm
