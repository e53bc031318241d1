/*
 * Loads a boss for editing and keeps its phase, gun rows and spawner rows in step. `BeginEdit`
 * finds the entry, copies its patterns and shares into the live boss, adds missing patterns to the
 * entry, then shows phase 0 and the totals. Choosing a phase shows all its guns; choosing a gun
 * narrows that to one and binds its spawners to rows. A typed percentage goes from a row through
 * `owner` to the live boss, and the totals are worked out again.
 */
#include "tools/editor/bosses/edit_boss_panel.h"

#include "battle/enemies/bosses/boss_new.h"
#include "battle/player/guns/bullet_spawner.h"
#include "engine/base/format.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "tools/editor/bosses/boss_edit_rules.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/planes/airplane_edit_panel.h"
#include "tools/editor/spawners/bullet_spawner_edit_panel.h"
#include "tools/editor/widgets/number_fields.h"

namespace qm {

namespace Numbers = EditorNumbers;

QM_REGISTER(EditBossPanel);
QM_REGISTER(InputHpBossGunItem);

// ---- A gun's row

void InputHpBossGunItem::Describe(Fields& fields) {
    fields.Require("HPPercentField", HPPercentField);
    fields.Require("imgbutton", imgbutton);
    fields.Add("GunIndex", GunIndex);
    fields.Operation("Select", &InputHpBossGunItem::Select);
}

void InputHpBossGunItem::OnCreate() {
    HPPercentField->onEndEdit.Connect(this, [this](const std::string& text) { UpdateGunHP(text); });
}

Ref<InputHpBossGunItem> InputHpBossGunItem::Initialize(float hpLevel) {
    // Set without notifying, so that filling the row is not taken for an edit. Only the text is
    // rounded: the boss keeps 0.125 while the row shows 13.
    HPPercentField->SetTextWithoutNotify(boss_edit::ShareText(hpLevel));
    return this;
}

void InputHpBossGunItem::UpdateGunHP(const std::string& text) {
    if (owner) owner->UpdateGunHP(GunIndex, text);
}

void InputHpBossGunItem::Select() {
    if (owner) owner->SelectGun(GunIndex);
}

void InputHpBossGunItem::Mark(bool chosen) {
    imgbutton->SetColor(chosen ? boss_edit::kChosenGun : kWhite);
}

// ---- The editor

void EditBossPanel::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("PhaseDropdown", PhaseDropdown);
    fields.Add("BulletSpawnerItems", BulletSpawnerItems);
    fields.Add("GunHPItems", GunHPItems);
    fields.Require("SumATKText", SumATKText);
    fields.Require("SumHPText", SumHPText);
    fields.Operation("UpdatePhase", &EditBossPanel::UpdatePhase);
    fields.Operation("SelectGun", &EditBossPanel::SelectGun);
}

// Gives each row its way back to the panel and its position, which is the gun's index within the
// shown phase. Without `owner` a row's edits and picks do nothing.
void EditBossPanel::OnCreate() {
    EditorPanel::OnCreate();
    for (int i = 0; i < Count(GunHPItems); ++i) {
        GunHPItems[i]->owner = this;
        GunHPItems[i]->GunIndex = i;
    }
    PhaseDropdown->onValueChanged.Connect(this, [this](int phase) { UpdatePhase(phase); });
}

Ref<AirplaneEditPanel> EditBossPanel::Planes() const {
    if (planes) return planes;
    return Scene->AirplaneEditPanel ? Scene->AirplaneEditPanel.As<AirplaneEditPanel>() : nullptr;
}

void EditBossPanel::BeginEdit() {
    const Ref<AirplaneEditPanel> form = Planes();
    if (!form) return;
    const Ref<Airplane> plane = form->EditingPlane();
    const Ref<BossNew> boss = plane ? plane.As<BossNew>() : nullptr;
    if (!boss) return;
    // The record itself, the stage's or the own slot's, so that completed patterns land there.
    StageEnemy* entry = nullptr;
    if (form->ownSlot) {
        entry = &form->slot;
    } else if (form->EditingInfo()) {
        entry = &Scene->CurrentDifficulty().waves.at(form->EditingWaveIndex)->planes.at(
            form->EditingWaveAirplaneIndex);
    }
    const int id = form->SelectedId();
    // The boss is still shown when the picked id differs from the entry's, but with no entry:
    // nothing is written back and no set index is kept.
    BeginEdit(boss, id, entry && entry->ID == id ? entry : nullptr);
}

void EditBossPanel::BeginEdit(Ref<BossNew> boss, int id, StageEnemy* entry) {
    EditingBoss = boss;
    boss->currentBossPhaseValue = 0;
    std::vector<std::string> phases;
    for (int i = 1; i <= Count(boss->bossPhase); ++i) phases.push_back(Format("Phase {0}", i));
    PhaseDropdown->SetOptions(std::move(phases));

    const Guns spawners = boss->Spawners();
    const std::vector<BossGunItem*> guns = boss->GunItems();
    // An entry of another enemy is never touched: the boss then shows its template's own patterns.
    if (entry) {
        // Runs twice. The first pass loads the stored patterns, so the snapshots are taken with
        // them in place; the second follows the completion, so spawners that had no record get
        // theirs too. With two records and three spawners, the first pass updates spawners 0 and
        // 1, the second all three.
        const auto apply = [&] {
            for (int i = 0; i < std::min(Count(spawners), Count(entry->bulletSpawnerDatas)); ++i) {
                spawners[i]->UpdateData(*entry->bulletSpawnerDatas[i], -1, -1, nullptr);
            }
        };
        apply();
        // The shorter count rules, so guns past the end of the entry's list keep the share they
        // already have.
        for (int i = 0; i < std::min(Count(guns), Count(entry->bossGunData)); ++i) {
            guns[i]->hpLevel = entry->bossGunData[i].hpLevelData;
        }
        std::vector<std::shared_ptr<BulletSpawnerData>> snapshots;
        for (const Ref<BulletSpawner>& gun : spawners) {
            // A spawner that yields no record still adds a default one; skipping it would shift
            // later snapshots onto the wrong spawners.
            snapshots.push_back(
                std::make_shared<BulletSpawnerData>(gun->SaveDataBulletSpawner().value_or(BulletSpawnerData{})));
        }
        entry->bulletSpawnerDatas = boss_edit::CompletePatterns(entry->bulletSpawnerDatas, snapshots);
        apply();
    }
    // The id and set index are kept instead of the entry pointer, so later sums do not depend on
    // how long the entry lives.
    entryId = id;
    entrySetIndex = entry ? entry->SetIndex : -1;
    // Called directly: the editor may not be made yet, as on a page that has not been shown, and then hears
    // no change of its dropdown.
    if (!boss->bossPhase.empty()) {
        PhaseDropdown->SetValueWithoutNotify(0);
        UpdatePhase(0);
    }
    UpdateSum();
}

// Null when there is no boss or when the phase or gun is out of range, so `SelectGun` needs just
// one check.
Ref<BossGun> EditBossPanel::GunOf(int phase, int gun) const {
    if (!EditingBoss || phase < 0 || phase >= Count(EditingBoss->bossPhase)) return nullptr;
    const auto& guns = EditingBoss->bossPhase[phase].bossGunOut;
    return gun >= 0 && gun < Count(guns) ? guns[gun].bossGun : nullptr;
}

// Needs a boss in `EditingBoss`; both callers make sure of that first.
void EditBossPanel::HideAllGuns() const {
    for (const BossPhase& phase : EditingBoss->bossPhase) {
        for (const BossGunItem& item : phase.bossGunOut) {
            BossUnit::CeaseGuns(item.bossGun->BulletSpawners);
            item.bossGun->node->SetActive(false);
        }
    }
}

void EditBossPanel::UpdatePhase(int phase) {
    if (!EditingBoss || phase < 0 || phase >= Count(EditingBoss->bossPhase)) return;
    const auto& guns = EditingBoss->bossPhase[phase].bossGunOut;
    // Runs over the rows, not the guns: with four rows and two guns, rows 0 and 1 are filled and
    // rows 2 and 3 hidden.
    for (int i = 0; i < Count(GunHPItems); ++i) {
        GunHPItems[i]->node->SetActive(i < Count(guns));
        if (i < Count(guns)) GunHPItems[i]->Initialize(guns[i].hpLevel);
        GunHPItems[i]->Mark(false);
    }
    // No gun is chosen after a phase change, so the last gun's spawner rows are put away.
    for (const Ref<BulletSpawnerItem>& row : BulletSpawnerItems) row->node->SetActive(false);
    HideAllGuns();
    for (const BossGunItem& item : guns) {
        item.bossGun->node->SetActive(true);
        for (const Ref<BulletSpawner>& spawner : item.bossGun->BulletSpawners) spawner->Fire(false);
    }
    if (const Ref<BossPhaseStateSwitcher> switcher = EditingBoss->node->Get<BossPhaseStateSwitcher>()) {
        switcher->Switch(phase);
    }
}

void EditBossPanel::SelectGun(int gun) {
    const Ref<BossGun> chosen = GunOf(PhaseDropdown->value(), gun);
    if (!chosen) return;
    const Ref<AirplaneEditPanel> form = Planes();
    if (form) form->MarkMuzzle(chosen->node);

    for (const Ref<BulletSpawnerItem>& row : BulletSpawnerItems) row->node->SetActive(false);
    // This hides the chosen gun as well, which is why its node is switched on again further down.
    HideAllGuns();
    const Guns& spawners = chosen->BulletSpawners;
    for (int i = 0; i < std::min(Count(spawners), Count(BulletSpawnerItems)); ++i) {
        BulletSpawnerItems[i]->editor = form ? form->BulletSpawnerEditPanel : nullptr;
        BulletSpawnerItems[i]->planes = form;
        BulletSpawnerItems[i]->Bind(spawners[i], i + 1);
        BulletSpawnerItems[i]->node->SetActive(true);
    }
    chosen->node->SetActive(true);
    for (const Ref<BulletSpawner>& spawner : spawners) spawner->Fire(false);
    for (int i = 0; i < Count(GunHPItems); ++i) GunHPItems[i]->Mark(i == gun);
}

// Changes the live boss, not the entry. Unreadable text or an index out of range leaves the share
// as it was. With 2000 health in the set, typing 25 stores 0.25 and makes the gun count for 500.
void EditBossPanel::UpdateGunHP(int gun, const std::string& text) {
    const std::optional<float> share = boss_edit::ShareFromText(text);
    if (!share || !EditingBoss) return;
    const int phase = PhaseDropdown->value();
    if (phase < 0 || phase >= Count(EditingBoss->bossPhase)) return;
    auto& guns = EditingBoss->bossPhase[phase].bossGunOut;
    if (gun < 0 || gun >= Count(guns)) return;
    guns[gun].hpLevel = *share;
    UpdateSum();
}

void EditBossPanel::UpdateSum() {
    if (!EditingBoss) return;
    const std::optional<StageDiff> diff = Scene->CurrentDifficultyOrNone();
    // An entry holding just the id and set index is passed to the stats lookup. With no
    // difficulty, id or set, both totals come to zero.
    StageEnemy stand;
    stand.ID = entryId;
    stand.SetIndex = entrySetIndex;
    const EnemyStatSet* set = diff && entryId >= 0 ? Scene->StatsOf(stand, *diff) : nullptr;
    const int dam = set ? set->dam : 0;
    const int hp = set ? set->hp : 0;
    std::vector<float> levels, shares;
    for (const Ref<BulletSpawner>& spawner : EditingBoss->Spawners()) levels.push_back(spawner->bulletDamageLevel);
    for (const BossGunItem* item : EditingBoss->GunItems()) shares.push_back(item->hpLevel);
    SumATKText->SetText(Numbers::Show(boss_edit::SumAttack(levels, dam)));
    SumHPText->SetText(Numbers::Show(boss_edit::SumHealth(shares, hp)));
}

}  // namespace qm
