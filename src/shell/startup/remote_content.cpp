/*
 * Carries the remote configuration into the database in independent steps. RemoteBundleAddress and
 * RefreshOfferConditions read two entries of the same game data document, one for the gameplay
 * bundle and one for the offers' conditions. The other two steps replace offer contents and the
 * suggestion screens straight from configuration texts, without a download.
 */
#include "shell/startup/remote_content.h"

#include "data/data_manager.h"
#include "data/offers/condition_data.h"
#include "data/offers/iap_data.h"
#include "data/offers/special_iap_pack.h"
#include "data/player_prefs_manager.h"
#include "engine/base/format.h"
#include "platform/http.h"
#include "services/backend/remote_config_manager.h"

namespace qm {
namespace {

constexpr int kHttpOk = 200;

// A server may write a hash or a version as a text or as a number.
struct Word {
    // Turns both forms into text, so that ParseInt and the comparison of hashes have a single form
    // to deal with.
    void Read(const Source& source) { text = source.IsText() ? source.Text() : ToText(source.Number()); }

    std::string text;
};

struct Download {
    void Describe(Fields& fields) {
        fields.Add("url", url);
        fields.Add("version", version);
        fields.Add("hash", hash);
    }

    std::string url;
    Word version;
    Word hash;
};

struct GameDataDocument {
    void Describe(Fields& fields) {
        fields.Add("gameplay", gameplay);
        fields.Add("InGameSuggestion", suggestions);
    }

    Download gameplay;
    Download suggestions;
};

struct SuggestionDocument {
    void Describe(Fields& fields) {
        fields.Add("event_home", home);
        fields.Add("event_shop", shop);
        fields.Add("event_endgame", endGame);
    }

    std::vector<Word> home, shop, endGame;
};

GameDataDocument RemoteGameData() {
    // A document that cannot be read becomes one with empty texts, which both callers take as
    // nothing to fetch.
    return FromJsonText<GameDataDocument>(RemoteConfigManagerI::GameData()).value_or(GameDataDocument{});
}

std::vector<std::string> Texts(const std::vector<Word>& words) {
    std::vector<std::string> texts;
    for (const Word& word : words) texts.push_back(word.text);
    return texts;
}

void Overlay(IAPData& offer) {
    const std::string contents = RemoteConfigManager::GetString(offer.key, "");
    // An empty text stands for a key that the configuration does not set, and the offer then keeps
    // its content.
    if (!contents.empty()) offer.SaveContent(contents);
}

}  // namespace

std::optional<BundleAddress> RemoteBundleAddress() {
    const Download gameplay = RemoteGameData().gameplay;
    const std::optional<int> version = ParseInt(gameplay.version.text);
    // An empty version is no number either, so an entry without one gives no address.
    if (!version || gameplay.url.empty()) return std::nullopt;
    return BundleAddress{gameplay.url, *version};
}

void OverlayOfferContents() {
    const DataManager& data = DataManager::Instance();
    for (const Ref<SpecialIAPPack> pack : data.specialIAPPacks) Overlay(*pack->iapData);
    for (const auto& [name, offer] : data.iapPack) Overlay(*offer);
}

void ReadSuggestionScreens() {
    const auto document = FromJsonText<SuggestionDocument>(RemoteConfigManagerI::SuggestionPackage());
    if (!document) return;
    // The three lists are replaced together, and only once the document has been read.
    DataManager::Instance().suggestScreen = {Texts(document->home), Texts(document->shop),
                                             Texts(document->endGame)};
}

void RefreshOfferConditions() {
    const Download conditions = RemoteGameData().suggestions;
    const std::string hash = conditions.hash.text;
    // The stored hash belongs to the conditions last saved, so an equal one means there is nothing
    // new. Without a hash no change could be told, and nothing is requested.
    if (conditions.url.empty() || hash.empty() || hash == PlayerPrefsManager::dataGameHashs()) return;

    // The hash is stored only with the conditions, so that a failed download is tried again at the next
    // start.
    const auto keep = [hash](const HttpResponse& response) {
        // Looked up when the answer arrives, since this function has returned long before. The new
        // hash is stored only if the rules exist and accept the body.
        const Ref<ConditionData> rules = DataManager::Instance().conditionGameData;
        if (response.status == kHttpOk && rules && rules->SaveContent(response.body)) {
            PlayerPrefsManager::dataGameHashs.Set(hash);
        }
    };
    Http::Send({.url = conditions.url}, {WholeRun(), keep});
}

}  // namespace qm
