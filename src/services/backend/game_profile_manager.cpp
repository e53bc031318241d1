/*
 * Copies the saved values listed in CloudKeys into a document, uploads it through GameServices,
 * and rebuilds the store from the account's copy. ProfileConnected guards the upload: a load sets
 * it once it has found no copy or has restored a sound one, so progress that this device has not
 * seen is not overwritten. ProfileLastSaved and ProfileLastSavedSuccess differ while an upload is
 * unconfirmed, and OnEnable then sends it again.
 */
#include "services/backend/game_profile_manager.h"

#include <nlohmann/json.hpp>

#include "core/util/time_stamp.h"
#include "data/player_prefs_manager.h"
#include "platform/clock.h"
#include "platform/prefs.h"
#include "services/backend/cloud_keys.h"
#include "services/backend/game_services.h"
#include "services/backend/rest_client.h"
#include "services/backend/vexmoor_player_prefs.h"

namespace qm {
namespace {

using namespace PlayerPrefsManager;

constexpr TextKey kOldPlayerName{"player_name"};
constexpr IndexedKey<IntKey> kOldMapBossCleared{"clear map boss "};
// Inclusive, as the loop in MigrateDataV1 compares with <=.
constexpr int kLastOldMapBoss = 50;
constexpr int kIndent = 2;

struct LoadSignals {
    Signal<CloudLoadFailure> failed;
};

void ForEachKey(std::span<const CloudKeys::Family> families, FunctionRef<void(const std::string&)> visit) {
    for (const auto& [prefix, count] : families) {
        for (int number = 0; number < count; ++number) visit(prefix + std::to_string(number));
    }
}

// What a sealed copy's text holds, read on the worker: nothing unless the whole text is a document that holds a
// save.
std::shared_ptr<const DecodedBody> ReadSave(std::string_view text) {
    std::optional<CloudDocument> document = FromJsonText<CloudDocument>(text);
    if (document && !GameProfileManagerSO::HoldsASave(*document)) document.reset();
    // The pointer is set even when the document was refused. LoadAndApplyData relies on that: a
    // null pointer means that the account has no copy, an empty optional that the copy is damaged.
    return std::make_shared<Decoded<std::optional<CloudDocument>>>(std::move(document));
}

}  // namespace

QM_REGISTER(GameProfileManagerSO);

void CloudDocument::Describe(Fields& fields) {
    // These names are the members of the uploaded text; renaming intFields would make existing
    // copies fail HoldsASave.
    fields.Add("stringFields", stringFields);
    fields.Add("intFields", intFields);
    fields.Add("floatFields", floatFields);
}

void GameProfileManagerSO::OnEnable() {
    if (!DataMigrateV1()) MigrateDataV1();
    // An exact comparison of doubles works because a confirmed save stores the very same value in
    // both.
    if (ProfileLastSaved() != ProfileLastSavedSuccess()) SaveDataIfNeed();
}

void GameProfileManagerSO::SaveDataIfNeed() {
    if (!ProfileConnected()) return;
    const double now = Clock::LocalNow();
    // Set before the request, so a run that ends without an answer leaves the stamps unequal.
    ProfileLastSaved.Set(now);

    const std::string data = Json::parse(ToJsonText(CollectData())).dump(kIndent);
    const auto finish = [now](bool ok) {
        // Uses the time of this save, not of the answer. If saves at 100 and 200 go out and only
        // the first is confirmed, the stamps read 200 and 100 and the save is repeated.
        if (ok) ProfileLastSavedSuccess.Set(now);
    };
    GameServices::Instance()->SaveGameData(ToUnixTimestamp(JavaTimeStampToDateTime(now)), data,
                                           {this, finish});
}

void GameProfileManagerSO::LoadAndApplyData(Action callback) {
    const auto finish = [callback](int status, const std::shared_ptr<const DecodedBody>& made) {
        const auto* save = DecodedAs<std::optional<CloudDocument>>(made);
        if (status != RestReply::kOk) {
            LoadFailed().Emit(CloudLoadFailure::NotLoaded);
        } else if (!made) {
            // There is no copy to protect yet, so the first upload may go.
            ProfileConnected.Set(true);
        } else if (!save || !*save) {
            LoadFailed().Emit(CloudLoadFailure::Damaged);
        } else {
            ApplyProfile(**save);
        }
        callback();
    };
    GameServices::Instance()->LoadGameData(ReadSave, {this, finish});
}

Signal<CloudLoadFailure>& GameProfileManagerSO::LoadFailed() {
    return RunState<LoadSignals>().failed;
}

bool GameProfileManagerSO::HoldsASave(const CloudDocument& document) {
    // Only presence counts: a player with 0 gold still holds a save.
    return std::ranges::all_of(CloudKeys::savedByEveryGame,
                               [&](const char* key) { return document.intFields.contains(key); });
}

CloudDocument GameProfileManagerSO::CollectData() {
    CloudDocument document;
    const auto copyText = [&](const std::string& key) {
        // Empty texts are left out; ApplyProfile wipes the store first, so such a key comes back
        // absent.
        if (std::string text = Prefs::GetString(key); !text.empty())
            document.stringFields[key] = std::move(text);
    };
    const auto copyInt = [&](const std::string& key) {
        // A stored 0 travels, but a key never stored must not, or GetInt's default would be
        // restored as a real value.
        if (Prefs::Has(key)) document.intFields[key] = Prefs::GetInt(key);
    };

    for (const char* key : CloudKeys::stringKeys) copyText(key);
    ForEachKey(CloudKeys::stringsKeys, copyText);
    for (const char* key : CloudKeys::intKeys) copyInt(key);
    ForEachKey(CloudKeys::intsKeys, copyInt);
    for (const char* key : CloudKeys::namedCounters) copyInt(key);
    for (const char* key : CloudKeys::floatKeys) {
        if (Prefs::Has(key)) document.floatFields[key] = Prefs::GetFloat(key);
    }
    return document;
}

void GameProfileManagerSO::ApplyProfile(const CloudDocument& document) {
    // The wipe comes first so that values of the previous player that the document lacks do not
    // survive.
    VexmoorPlayerPrefs::WipeKeepingIdentity([&] {
        for (const auto& [key, text] : document.stringFields) Prefs::SetString(key, text);
        for (const auto& [key, number] : document.intFields) Prefs::SetInt(key, number);
        for (const auto& [key, number] : document.floatFields) Prefs::SetFloat(key, number);
        if (!DataMigrateV1()) MigrateDataV1();
    });
    // Connected last, so that a half-restored store cannot be uploaded.
    ProfileConnected.Set(true);
}

void GameProfileManagerSO::MigrateDataV1() {
    if (const std::optional<std::string> name = kOldPlayerName()) VexmoorPlayerPrefs::PlayerName.Set(*name);
    for (int level = kLevelsPerMapBoss; level <= kLastOldMapBoss; level += kLevelsPerMapBoss) {
        // The old key's existence is what counts, whatever number it holds.
        if (kOldMapBossCleared[level].Exists()) mapBossCleared[level].Set(1);
    }
    // Marked last: a migration that was cut short runs again.
    DataMigrateV1.Set(true);
}

}  // namespace qm
