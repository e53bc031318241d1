#include "app/connections.h"

#include "engine/prelude.h"
#include "engine/text/localization.h"
#include "platform/device.h"
#include "platform/prefs.h"
#include "platform/settings.h"

namespace qm {
namespace {

void ChooseLanguage() {
    const std::string setting = Settings::GetString("language");
    Localization::SetLanguage(setting.empty() ? Device::Facts().language.code : setting);
}

}  // namespace

void ConnectLayers() {
    ChooseLanguage();
}

}  // namespace qm
