/*
 * Swaps the plane that flies the test and sets it up from the level typed in the panel.
 * SelectedPlayer makes a plane the first time it is asked for and keeps it in Players;
 * ChangeSelectedPlayer hides the one that was flying, puts the chosen one in its place and hands
 * it to the ControllerPlayerTest, which drags it. RefreshPlayerInfo then applies the level and
 * fills the fields with that row's base numbers. The two Apply methods put typed base numbers
 * through the plane's bonuses.
 */
#include "tools/editor/player/player_edit_panel.h"

#include "battle/player/player.h"
#include "data/data_manager.h"
#include "data/planes/player_plane.h"
#include "data/player_prefs_manager.h"
#include "engine/base/log.h"
#include "engine/text/localization.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/panels/status_line.h"
#include "tools/editor/player/player_edit_rules.h"
#include "tools/editor/playtest/test_generate_map.h"
#include "tools/editor/widgets/number_fields.h"

namespace qm {

namespace Numbers = EditorNumbers;

namespace {

constexpr Vec2 kStart{0, -3};

}  // namespace

QM_REGISTER(PlayerEditPanel);

void PlayerEditPanel::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("PlayerLevelField", PlayerLevelField);
    fields.Require("AttackField", AttackField);
    fields.Require("HealthField", HealthField);
    fields.Require("BulletText", BulletText);
    fields.Require("PlaneName", PlaneName);
    fields.Require("status", status);
    fields.Operation("ChangeSelectedPlayer", &PlayerEditPanel::ChangeSelectedPlayer);
    fields.Operation("RefreshPlayerInfo", &PlayerEditPanel::RefreshPlayerInfo);
    fields.Operation("ApplyPlayerHealth", &PlayerEditPanel::ApplyPlayerHealth);
    fields.Operation("ApplyPlayerAttack", &PlayerEditPanel::ApplyPlayerAttack);
    fields.Operation("ResetCurrentPlayerHealth", &PlayerEditPanel::ResetCurrentPlayerHealth);
}

void PlayerEditPanel::OnCreate() {
    EditorPanel::OnCreate();
    Scene->PlayerEditPanel = this;
    // One empty slot for each plane of the database, so that an index into Players is also an
    // index into playerPlanes.
    Players.resize(DataManager::Instance().playerPlanes.size());
}

// Null when the index is out of range, as with an empty database, which is why the callers test
// the result.
Ref<Player> PlayerEditPanel::SelectedPlayer() {
    if (SelectedPlayerIndex < 0 || SelectedPlayerIndex >= Count(Players)) return nullptr;
    // A reference, so that the plane made below lands in its slot and the next call finds it.
    Ref<Player>& player = Players[SelectedPlayerIndex];
    if (!player) {
        const Ref<PlayerPlane> plane = DataManager::Instance().playerPlanes.at(SelectedPlayerIndex);
        const Ref<Player> flying = Scene->ControllerPlayerTest ? Scene->ControllerPlayerTest->player : nullptr;
        const Vec2 at = flying ? flying->node->Position() : kStart;
        player = plane->planePrefab->Get<Player>()->GetPooledInstance<Player>(at, plane->planePrefab->Rotation());
        player->HideMenuShadow();
        player->SetCollidersEnabled(true);
        // The plane stays hidden until ChangeSelectedPlayer shows it, because other operations
        // come through here too and must not bring a second plane into view.
        player->node->SetActive(false);
    }
    return player;
}

void PlayerEditPanel::ChangeSelectedPlayer(int delta) {
    const int count = Count(Players);
    if (count == 0) return;
    // The index stops at the ends and does not wrap: with three planes, a step of 1 from index 2
    // stays at 2. A step of 0 shows the current choice, as OnStart does.
    SelectedPlayerIndex = std::clamp(SelectedPlayerIndex + delta, 0, count - 1);
    const Ref<Player> chosen = SelectedPlayer();
    Vec2 at = kStart;
    for (const Ref<Player>& player : Players) {
        if (!player || player == chosen || !player->node->IsActiveSelf()) continue;
        at = player->node->Position();
        player->CeaseFire();
        player->node->SetActive(false);
    }
    // The plane that the hub flew before any was chosen gives way too.
    if (Scene->ControllerPlayerTest) {
        const Ref<Player> flying = Scene->ControllerPlayerTest->player;
        if (flying && flying != chosen && std::ranges::find(Players, flying) == Players.end()) {
            at = flying->node->Position();
            flying->CeaseFire();
            flying->node->SetActive(false);
        }
        // The controller drags and clamps whatever `player` it holds, so without this line a
        // finger would go on moving the hidden plane.
        Scene->ControllerPlayerTest->player = chosen;
    }
    chosen->node->SetPosition(at);
    chosen->node->SetActive(true);
    PlaneName->SetText(DataManager::Instance().playerPlanes.at(SelectedPlayerIndex)->planePrefab->name);
    RefreshPlayerInfo();
    // Firing starts last, after RefreshPlayerInfo has had its chance to set the plane up for the
    // typed level.
    chosen->Fire(false);
}

void PlayerEditPanel::RefreshPlayerInfo() {
    const Ref<Player> player = SelectedPlayer();
    if (!player) return;
    const Ref<PlayerPlane> plane = DataManager::Instance().playerPlanes.at(SelectedPlayerIndex);
    const auto index = player_edit::LevelIndex(PlayerLevelField->text(), Count(plane->levels));
    // Every error leaves the plane and the fields as they were. Text that is not a number gets no
    // message, as neither branch below covers it.
    if (const auto* error = std::get_if<player_edit::LevelError>(&index)) {
        if (*error == player_edit::LevelError::AboveTop) {
            Log::Error("level larger than 180 is not accepted");
            ShowStatus("editor_player_level_too_high");
        } else if (*error == player_edit::LevelError::NoSuchRow) {
            ShowStatus("editor_player_no_level");
        }
        return;
    }
    const int level = std::get<int>(index);
    const PlaneSpec stored = PlayerPrefsManager::playerPlaneDataList().at(SelectedPlayerIndex);
    player->SetUpPlayer(plane, stored, {}, {}, 0, level);
    const PlaneLevel& row = plane->levels.at(level);
    // These are the row's base numbers, before bonuses, and they overwrite whatever was typed
    // here.
    Numbers::Put(*AttackField, row.attackPoint);
    Numbers::Put(*HealthField, row.healthPoint);
    BulletText->SetText(Numbers::Show(row.bulletCount));
}

void PlayerEditPanel::ApplyPlayerHealth() {
    const Ref<Player> player = SelectedPlayer();
    const std::optional<int> typed = Numbers::ReadInt(HealthField->text());
    if (!player || !typed) return;
    // The typed number is a base value: the bonuses turn it into the maximum, and the plane is
    // then filled up to that maximum.
    player->maxHealthPoint = player->bonuses.Health(*typed);
    player->SetHealthPoint(player->maxHealthPoint);
}

void PlayerEditPanel::ApplyPlayerAttack() {
    const Ref<Player> player = SelectedPlayer();
    const std::optional<int> typed = Numbers::ReadInt(AttackField->text());
    if (!player || !typed) return;
    // Damage is worked out from the typed base attack and the weight of a volley at the plane's
    // present bullet count, so the same number can give a different damage at another count.
    player->bulletDamage = player->bonuses.Damage(*typed, player->mainGun.VolleyWeight(player->bulletCount));
    player->UpdateBulletDamage(0);
}

void PlayerEditPanel::ResetCurrentPlayerHealth() {
    // Fills up to the plane's present maximum and does not read the field, so a health applied
    // earlier still holds after a test restarts.
    if (const Ref<Player> player = SelectedPlayer()) player->SetHealthPoint(player->maxHealthPoint);
}

void PlayerEditPanel::ShowStatus(const std::string& term) {
    status_line::Show(*this, status, term);
}

}  // namespace qm
