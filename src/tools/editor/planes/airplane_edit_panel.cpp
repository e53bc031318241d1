/*
 * Edits one plane entry, either a plane of a wave in the current difficulty or, with ownSlot set,
 * a slot of the panel's own, and previews it on instances of the templates. An entry reaches the
 * widgets through OpenEntry, UpdateView and ShowPlane, and comes back through
 * GetAirplaneInfoSnapshot, on which Save and the preset operations build. The instances belong to
 * the hub's plane panel and own-slot panels borrow them; gun settings live on the instance between
 * loading and saving. Dropdown positions are translated by ActiveIndices and pathChoices, so each
 * of these changes together with its dropdown's options.
 */
#include "tools/editor/planes/airplane_edit_panel.h"

#include <algorithm>
#include <cmath>

#include "battle/enemies/bosses/boss_new.h"
#include "battle/enemies/planes/enemy_airplane.h"
#include "battle/player/guns/bullet_spawner.h"
#include "data/data_manager.h"
#include "data/stage/stage_path.h"
#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/render/lines.h"
#include "engine/text/localization.h"
#include "engine/tween/tween_path.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tools/editor/bosses/edit_boss_panel.h"
#include "tools/editor/hub/editor_libraries.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/panels/status_line.h"
#include "tools/editor/planes/path_line_render.h"
#include "tools/editor/planes/plane_edit_rules.h"
#include "tools/editor/playtest/test_generate_map.h"
#include "tools/editor/spawners/bullet_spawner_edit_panel.h"
#include "tools/editor/widgets/editor_widgets.h"
#include "tools/editor/widgets/number_fields.h"

namespace qm {

namespace Numbers = EditorNumbers;

namespace {

constexpr float kPathWidth = 0.05f;

// Makes a new record on every call. A gun that gives no data yields default settings instead of a
// null pointer, because ShowPlane dereferences each record without a test.
std::shared_ptr<BulletSpawnerData> SnapshotOf(const BulletSpawner& gun) {
    return std::make_shared<BulletSpawnerData>(gun.SaveDataBulletSpawner().value_or(BulletSpawnerData{}));
}

}  // namespace

QM_REGISTER(AirplaneEditPanel);

void AirplaneEditPanel::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Add("ownSlot", ownSlot);
    fields.Require("WaveChoice", WaveChoice);
    fields.Require("EntryChoice", EntryChoice);
    fields.Require("AirplaneDropdown", AirplaneDropdown);
    fields.Require("TemplateFilter", TemplateFilter);
    // The members taken with Add may be left empty: OnCreate makes the missing preview nodes, and
    // the two editors are tested for null before use.
    fields.Add("EditBossPanel", EditBossPanel);
    fields.Add("BulletSpawnerEditPanel", BulletSpawnerEditPanel);
    fields.Require("ItemDropdown", ItemDropdown);
    fields.Require("PathDropdown", PathDropdown);
    fields.Require("StatSetDropdown", StatSetDropdown);
    fields.Require("BulletSpawnerCountField", BulletSpawnerCountField);
    fields.Require("RecommendedBulletSpawnerText", RecommendedBulletSpawnerText);
    fields.Add("BulletSpawnerButtons", BulletSpawnerButtons);
    fields.Add("BulletSpawnerNotification", BulletSpawnerNotification);
    fields.Require("SavedEnemyDropdown", SavedEnemyDropdown);
    fields.Require("LoadAllInfoToggle", LoadAllInfoToggle);
    fields.Require("PresetNameField", PresetNameField);
    fields.Add("PathLineRender", PathLineRender);
    fields.Add("previews", previews);
    fields.Require("status", status);

    fields.Operation("LoadAll", &AirplaneEditPanel::LoadAll);
    fields.Operation("SelectAirplane", &AirplaneEditPanel::SelectAirplane);
    fields.Operation("Save", &AirplaneEditPanel::Save);
    fields.Operation("UpdateBulletSpawnerNumber", &AirplaneEditPanel::UpdateBulletSpawnerNumber);
    fields.Operation("BeginEditEnemyAirplaneBulletSpawner", &AirplaneEditPanel::BeginEditEnemyAirplaneBulletSpawner);
    fields.Operation("BeginFire", &AirplaneEditPanel::BeginFire);
    fields.Operation("UpdatePathRenderPosition", &AirplaneEditPanel::UpdatePathRenderPosition);
    fields.Operation("UpdatePathRender", &AirplaneEditPanel::UpdatePathRender);
    fields.Operation("LoadSavedEnemy", &AirplaneEditPanel::LoadSavedEnemy);
    fields.Operation("ReplaceSavedEnemy", &AirplaneEditPanel::ReplaceSavedEnemy);
    fields.Operation("AddSavedEnemy", &AirplaneEditPanel::AddSavedEnemy);
    fields.Operation("HideAll", &AirplaneEditPanel::HideAll);
}

// Scene must be usable right after the base call, with its templates and Paths loaded, since the
// own slot takes its first plane and path from them.
void AirplaneEditPanel::OnCreate() {
    EditorPanel::OnCreate();
    // Only a panel without an own slot registers here. Owner() of the own-slot panels leads to
    // this one, so the preview instances have a single holder.
    if (!ownSlot) Scene->AirplaneEditPanel = this;
    // The boss editor waits hidden until a boss is chosen, and may be asked to begin before it is made.
    if (EditBossPanel) {
        EditBossPanel->Scene = Scene;
        EditBossPanel->planes = this;
    }
    if (BulletSpawnerEditPanel) BulletSpawnerEditPanel->planes = this;
    if (!PathLineRender) PathLineRender = Node::Create("PathPreview")->Add<qm::PathLineRender>();
    if (!previews) previews = Node::Create("Previews");
    if (!BulletSpawnerNotification) BulletSpawnerNotification = Node::Create("GunMarker");
    PathLineRender->owner = this;
    // The preview belongs to the page; a panel made on a page that is not shown keeps it hidden.
    PathLineRender->node->SetActive(ShowsPreviews());
    // Gathered in the order of plane_edit::NumberFields(). ShowPlane, GetAirplaneInfoSnapshot and
    // NumberField pair fields with texts or names by position, so this order must not change on
    // its own.
    for (const plane_edit::NumberField& field : plane_edit::NumberFields()) {
        numberFields.push_back(node->Find(std::string(field.name) + "/Control")->Get<InputField>());
    }
    // The own slot has no wave to choose, and without a gun editor there is no gun to open.
    WaveChoice->node->Parent()->Parent()->SetActive(!ownSlot);
    if (!BulletSpawnerEditPanel) {
        // The parents are hidden and not the buttons, because ShowSpawnerButtons switches the
        // buttons' own nodes and would otherwise bring them back.
        for (const Ref<Button>& button : BulletSpawnerButtons) button->node->Parent()->SetActive(false);
    }
    if (ownSlot) {
        // The result is -1 when no template fits; ShowPlane then finds no such id in its list and
        // leaves the widgets alone.
        slot.ID = Scene->FirstEnemyOfKind({AirplaneType::Enemy, AirplaneType::Boss});
        slot.path = Scene->Paths.empty() ? "" : Scene->Paths.front()->node->name;
        slot.coin = 1;
    }

    std::vector<std::string> items;
    // The dropdown position is later cast to and from PowerUpType, so this list has to run from
    // value 0 upwards without gaps.
    for (const PowerUpType item : EnumValues<PowerUpType>()) items.push_back(ToString(item));
    ItemDropdown->SetOptions(std::move(items));
    ListPaths();
    RebuildPresetList();

    AirplaneDropdown->onValueChanged.Connect(this, [this](int index) { SelectAirplane(index); });
    WaveChoice->onValueChanged.Connect(this, [this](int wave) {
        RebuildEntryChoices();
        OpenEntry(wave, 0);
    });
    EntryChoice->onValueChanged.Connect(this, [this](int plane) { OpenEntry(WaveChoice->value(), plane); });
    PathDropdown->onValueChanged.Connect(this, [this](int index) { UpdatePathRender(index); });
    TemplateFilter->onEndEdit.Connect(this, [this](const std::string& text) { FilterTemplates(text); });
    for (int gun = 0; gun < Count(BulletSpawnerButtons); ++gun) {
        // The slot number is captured by value, so each button keeps its own after the loop has
        // moved on.
        BulletSpawnerButtons[gun]->onClick.Connect(this, [this, gun] { BeginEditEnemyAirplaneBulletSpawner(gun); });
    }
    LoadAll();
}

// The panel whose AirplaneInstances hold the previews: this one, or the hub's when this panel has
// an own slot. It is null while the hub has no plane panel, so callers test it. The const_cast
// lets const lookups return a panel that can be changed.
Ref<AirplaneEditPanel> AirplaneEditPanel::Owner() const {
    if (!ownSlot) return const_cast<AirplaneEditPanel*>(this);
    return Scene->AirplaneEditPanel.As<AirplaneEditPanel>();
}

// A scene without a test generator counts as one where no test is running.
bool AirplaneEditPanel::ShowsPreviews() const {
    const bool testing = TestGenerateMap::Instance && TestGenerateMap::Instance->IsRunning();
    return node->IsActive() && !testing;
}

void AirplaneEditPanel::OnEnable() {
    EditorPanel::OnEnable();
    ShowPreviews();
}

// The page that follows may show a plane panel too, and may have been shown first: it brings its own back.
void AirplaneEditPanel::OnDisable() {
    PathLineRender->node->SetActive(false);
    HideAll();
    // HideAll works on the instances that the plane panels share, so it may just have hidden the
    // plane of a panel that is still on show.
    for (const Ref<AirplaneEditPanel>& other : Scene->node->GetAllInChildren<AirplaneEditPanel>()) {
        if (other.get() != this && other->node->IsActive()) other->ShowPreviews();
    }
}

// A test flies the stage's own planes; the previews keep out of its way.
void AirplaneEditPanel::OnUpdate() {
    const bool shown = ShowsPreviews();
    // The path node's own active flag serves as the memory of the last state, so the switch below
    // runs on a change and not on every update.
    if (PathLineRender->node->IsActiveSelf() != shown) {
        PathLineRender->node->SetActive(shown);
        // Back after a test, with the plane being edited.
        if (shown) ShowSelectedAirplane();
    }
    if (shown) return;
    const Ref<AirplaneEditPanel> owner = Owner();
    if (!owner) return;
    // ShowSelectedAirplane looks at the page and not at a running test, so a template chosen
    // during a test switches its plane on. This puts it away at the next update.
    if (std::ranges::any_of(owner->AirplaneInstances, [](const Ref<Airplane>& plane) { return plane && plane->node->IsActiveSelf(); })) {
        HideAll();
    }
}

void AirplaneEditPanel::ShowPreviews() {
    PathLineRender->node->SetActive(ShowsPreviews());
    if (ShowsPreviews()) ShowSelectedAirplane();
}

void AirplaneEditPanel::Redraw() {
    RebuildPresetList();
    if (ownSlot) {
        UpdateView();
        return;
    }
    // The remembered wave or plane may not exist after a change of difficulty; the first plane of
    // the first wave is tried instead. If that is missing as well, OpenEntry finds no entry and
    // the widgets keep their contents.
    if (!EditingInfo()) {
        EditingWaveIndex = 0;
        EditingWaveAirplaneIndex = 0;
    }
    RebuildEntryChoices();
    OpenEntry(EditingWaveIndex, EditingWaveAirplaneIndex);
}

// Refills the wave and plane choosers from the current difficulty and sets their positions
// silently. The stored indices are left as they are and only the shown positions are clamped:
// index 5 with 3 waves shows position 2.
void AirplaneEditPanel::RebuildEntryChoices() {
    const std::optional<StageDiff> diff = Scene->CurrentDifficultyOrNone();
    const int waves = diff ? Count(diff->waves) : 0;
    std::vector<std::string> waveNames;
    for (int i = 1; i <= waves; ++i) waveNames.push_back(Format(Localize("editor_wave_number"), i));
    // The inner max keeps the upper bound at 0 when there are no waves; std::clamp requires that
    // it is not below the lower bound.
    const int wave = std::clamp(EditingWaveIndex, 0, std::max(0, waves - 1));
    WaveChoice->SetOptions(std::move(waveNames));
    WaveChoice->SetValueWithoutNotify(wave);

    std::vector<std::string> planeNames;
    // Without a difficulty both numbers are 0, so the first test fails and the empty optional is
    // not read.
    if (wave < waves && diff->waves[wave]) {
        const std::vector<std::string>& names = DataManager::Instance().enemyNames;
        for (int i = 0; i < Count(diff->waves[wave]->planes); ++i) {
            const int id = diff->waves[wave]->planes[i].ID;
            // An id outside the name list still gets a line, marked with a question mark, so that
            // positions in the chooser stay equal to indices in the wave's planes.
            planeNames.push_back(Format("{0}. {1}", i + 1, id >= 0 && id < Count(names) ? names[id] : "?"));
        }
    }
    const int plane = std::clamp(EditingWaveAirplaneIndex, 0, std::max(0, Count(planeNames) - 1));
    EntryChoice->SetOptions(std::move(planeNames));
    EntryChoice->SetValueWithoutNotify(plane);
}

// Narrows the template list to the entry's kind before showing it, because ShowPlane skips an
// entry whose template is not listed. Map objects have a list of their own; for other entries
// enemies and bosses are listed together. The indices are stored even when they lead to no entry.
void AirplaneEditPanel::OpenEntry(int waveIndex, int planeIndex) {
    if (ownSlot) return;
    EditingWaveIndex = waveIndex;
    EditingWaveAirplaneIndex = planeIndex;
    const std::optional<StageEnemy> entry = EditingInfo();
    if (!entry) return;
    if (Scene->KindOf(entry->ID) == AirplaneType::ObjectMap) {
        LoadByTypes({AirplaneType::ObjectMap});
    } else {
        LoadByTypes({AirplaneType::Enemy, AirplaneType::Boss});
    }
    UpdateView();
}

// ---- The plane list

void AirplaneEditPanel::LoadAll() {
    // A template's id is its position in enemyNames, so the full list is simply 0 up to the size
    // less one.
    std::vector<int> ids(DataManager::Instance().enemyNames.size());
    for (int id = 0; id < Count(ids); ++id) ids[id] = id;
    RefreshDropdown(std::move(ids));
}

void AirplaneEditPanel::LoadByTypes(const std::vector<AirplaneType>& types) {
    std::vector<int> ids;
    const std::vector<Ref<Node>>& templates = Scene->cachedEnemies();
    for (int id = 0; id < Count(templates); ++id) {
        if (std::ranges::find(types, Scene->KindOf(id)) != types.end()) ids.push_back(id);
    }
    RefreshDropdown(std::move(ids));
}

// Starts a new list. kindIds keeps it whole for later filtering, while ActiveIndices is what the
// dropdown shows: with ids 2, 5 and 9, position 1 means template 5. The filter text is cleared
// because the new list is shown in full.
void AirplaneEditPanel::RefreshDropdown(std::vector<int> ids) {
    kindIds = ids;
    TemplateFilter->SetTextWithoutNotify("");
    ActiveIndices = std::move(ids);
    const std::vector<std::string>& names = DataManager::Instance().enemyNames;
    std::vector<std::string> options;
    // The at() throws for an id without a name, so the names must reach as far as the templates
    // do.
    for (const int id : ActiveIndices) options.push_back(Format("{0} {1}", id, names.at(id)));
    AirplaneDropdown->SetOptions(std::move(options));
}

// Searches kindIds and not the list on show, so that shortening the text brings templates back.
// Case is ignored, and an empty text matches every name, since an empty string is found at
// position 0. The first match is selected with its event, so the preview follows; without a match
// no event is forced.
void AirplaneEditPanel::FilterTemplates(const std::string& text) {
    const std::vector<std::string>& names = DataManager::Instance().enemyNames;
    const std::string wanted = ToLower(Trim(text));
    ActiveIndices.clear();
    std::vector<std::string> options;
    for (const int id : kindIds) {
        if (ToLower(names.at(id)).find(wanted) == std::string::npos) continue;
        ActiveIndices.push_back(id);
        options.push_back(Format("{0} {1}", id, names.at(id)));
    }
    AirplaneDropdown->SetOptions(std::move(options));
    if (!ActiveIndices.empty()) Numbers::SetForceEvent(*AirplaneDropdown, 0);
}

// Looks only in the list on show: an id that the kind or the filter has left out is ignored.
void AirplaneEditPanel::SelectEnemyId(int enemyId) {
    const auto found = std::ranges::find(ActiveIndices, enemyId);
    if (found != ActiveIndices.end()) Numbers::SetForceEvent(*AirplaneDropdown, int(found - ActiveIndices.begin()));
}

// Makes a template's preview on first use and keeps it at its id. The list grows as needed and the
// places skipped stay null: asking for id 7 first gives 8 places, 7 of them empty, so code that
// walks the list must test each one. An own-slot panel passes the request to its owner and gets
// the same instance; the owner has no own slot, so this goes one step at most.
Ref<Airplane> AirplaneEditPanel::InstanceOf(int id) {
    if (ownSlot) {
        const Ref<AirplaneEditPanel> owner = Owner();
        return owner ? owner->InstanceOf(id) : nullptr;
    }
    if (id < 0 || id >= Count(DataManager::Instance().enemyNames)) return nullptr;
    if (Count(AirplaneInstances) <= id) AirplaneInstances.resize(id + 1);
    if (!AirplaneInstances[id]) {
        const Ref<Node> copy = Instantiate(DataManager::Instance().getEnemyById(id), previews);
        copy->SetActive(false);
        copy->SetLocalPosition({0, 0});
        // A preview shows its guns; it is no target for the test plane's bullets, nor a danger to it.
        PutOnShow(*copy);
        AirplaneInstances[id] = copy->Get<Airplane>();
    }
    return AirplaneInstances[id];
}

// Gives -1 when the list is empty or the dropdown's position lies outside it.
int AirplaneEditPanel::SelectedId() const {
    const int index = AirplaneDropdown->value();
    return index >= 0 && index < Count(ActiveIndices) ? ActiveIndices[index] : -1;
}

// Only looks up and, unlike InstanceOf, creates nothing: the result is null until the template's
// preview has been made.
Ref<Airplane> AirplaneEditPanel::EditingPlane() const {
    const Ref<AirplaneEditPanel> owner = Owner();
    const int id = SelectedId();
    if (!owner) return nullptr;
    return id >= 0 && id < Count(owner->AirplaneInstances) ? owner->AirplaneInstances[id] : nullptr;
}

// A boss can pass this cast too, so SelectAirplane and UpdateBulletSpawnerNumber test for BossNew
// as well.
Ref<EnemyAirplane> AirplaneEditPanel::EditingEnemy() const {
    const Ref<Airplane> plane = EditingPlane();
    return plane ? plane.As<EnemyAirplane>() : nullptr;
}

// Walks the owner's list, so a call from an own-slot panel also hides what the hub's panel has on
// show.
void AirplaneEditPanel::HideAll() {
    const Ref<AirplaneEditPanel> owner = Owner();
    if (!owner) return;
    for (const Ref<Airplane>& plane : owner->AirplaneInstances) {
        if (!plane) continue;
        plane->CeaseFire();
        plane->node->SetActive(false);
    }
}

void AirplaneEditPanel::ShowSelectedAirplane() {
    // The panel of a page that is not shown leaves the battle view to the page that is.
    if (!node->IsActive()) return;
    // The previews are all created at the same spot, so the others go before the chosen one
    // appears. With no valid choice none is left showing.
    HideAll();
    const int index = AirplaneDropdown->value();
    if (index < 0 || index >= Count(ActiveIndices)) return;
    const Ref<Airplane> plane = InstanceOf(ActiveIndices[index]);
    if (!plane) return;
    plane->node->SetActive(true);
    plane->Fire(false);
}

void AirplaneEditPanel::BeginFire() {
    if (ActiveIndices.empty()) return;
    if (const Ref<Airplane> plane = InstanceOf(ActiveIndices.front())) plane->Fire(false);
}

// ---- The edited entry

std::optional<StageEnemy> AirplaneEditPanel::EditingInfo() const {
    // The result is a copy in both cases, so changing it leaves the slot or the stage as it was;
    // writing back is up to the caller. Below, each step from difficulty to wave to plane is
    // checked, because the stored indices can outlive the lists they point into.
    if (ownSlot) return slot;
    const std::optional<StageDiff> diff = Scene->CurrentDifficultyOrNone();
    if (!diff || EditingWaveIndex < 0 || EditingWaveIndex >= Count(diff->waves)) return std::nullopt;
    const std::shared_ptr<StageWave>& wave = diff->waves[EditingWaveIndex];
    if (!wave || EditingWaveAirplaneIndex < 0 || EditingWaveAirplaneIndex >= Count(wave->planes)) return std::nullopt;
    return wave->planes[EditingWaveAirplaneIndex];
}

// Unlike OpenEntry this does not narrow the template list. The caller has to list the entry's kind
// first, or ShowPlane passes the entry over.
void AirplaneEditPanel::SetEditingEnemy(int waveIndex, int planeIndex) {
    if (ownSlot) return;
    EditingWaveIndex = waveIndex;
    EditingWaveAirplaneIndex = planeIndex;
    RebuildEntryChoices();
    UpdateView();
}

void AirplaneEditPanel::UpdateView() {
    if (const std::optional<StageEnemy> entry = EditingInfo()) ShowPlane(*entry);
}

// Puts an entry on the preview and into the widgets. The guns are set before the template's
// dropdown event, because SelectAirplane counts the guns in use from them. The stat set is chosen
// after that event, because SelectAirplane rebuilds its list and resets the position.
void AirplaneEditPanel::ShowPlane(const StageEnemy& entry) {
    const auto found = std::ranges::find(ActiveIndices, entry.ID);
    // The wave editor narrows the list to the entry's kind first; an entry of another kind is not shown.
    if (found == ActiveIndices.end()) return;
    const int k = static_cast<int>(found - ActiveIndices.begin());

    if (const Ref<Airplane> plane = InstanceOf(entry.ID); plane && !plane.As<BossNew>()) {
        if (const Ref<EnemyAirplane> enemy = plane.As<EnemyAirplane>()) {
            // The instance may have shown another entry of its template. An entry without records flies the
            // template's own guns, as in a battle.
            for (const Ref<BulletSpawner>& gun : enemy->bulletSpawners) gun->ResetDataDefault();
            // Records and guns pair by position, and a gun beyond the last record is put out of
            // use: 2 records on a plane with 4 guns set guns 0 and 1 and switch off 2 and 3.
            for (int i = 0; i < Count(enemy->bulletSpawners) && !entry.bulletSpawnerDatas.empty(); ++i) {
                if (i < Count(entry.bulletSpawnerDatas)) {
                    enemy->bulletSpawners[i]->UpdateData(*entry.bulletSpawnerDatas[i], -1, -1, nullptr);
                } else {
                    enemy->bulletSpawners[i]->SetInUse(false);
                }
            }
        }
    }
    // The event is needed even if the position stays the same: two entries of one template can
    // differ in their guns, and SelectAirplane has to read those again.
    Numbers::SetForceEvent(*AirplaneDropdown, k);

    const std::vector<std::string> texts = plane_edit::TextsOf(entry);
    for (size_t i = 0; i < texts.size(); ++i) numberFields[i]->SetTextWithoutNotify(texts[i]);
    ItemDropdown->SetValueWithoutNotify(static_cast<int>(entry.item));

    // The entry's own path has to be in the list before the search. A path that is still not found
    // leaves position 0, the first choice.
    ListPaths(entry.path);
    int path = 0;
    for (int i = 0; i < Count(pathChoices); ++i) {
        if (pathChoices[i]->node->name == entry.path) {
            path = i;
            break;
        }
    }
    if (!pathChoices.empty()) Numbers::SetForceEvent(*PathDropdown, path);
    // The event above placed the line from the text fields. This places it from the entry itself,
    // which also covers an empty path list, where no event is raised.
    PathLineRender->PlaceAt(entry.offset);

    // Save hides this chooser; showing an entry brings it back.
    StatSetDropdown->node->SetActive(true);
    // SetIndex is not the dropdown's position: StatSetPosition translates it here, and SetIndexAt
    // translates back when the entry is read.
    StatSetDropdown->SetValueWithoutNotify(plane_edit::StatSetPosition(entry.SetIndex));
}

// Takes a position in the template list, not an id, and brings the preview, the gun editor, the
// boss editor, the gun slots and the stat sets in line with that template. The stored entry stays
// untouched until Save.
void AirplaneEditPanel::SelectAirplane(int index) {
    if (index < 0 || index >= Count(ActiveIndices)) return;
    const int id = ActiveIndices[index];
    // Called for its side effect: on a hidden page ShowSelectedAirplane returns before it makes
    // the preview, and EditingPlane would then find nothing.
    InstanceOf(id);
    ShowSelectedAirplane();
    const Ref<Airplane> plane = EditingPlane();
    // The gun editor and its marker belong to the plane on show: a gun of another is out of sight and reach,
    // and a gun of this one may just have taken the settings of another entry.
    if (BulletSpawnerEditPanel && BulletSpawnerEditPanel->EditingSpawner) {
        if (plane && BulletSpawnerEditPanel->EditingSpawner->node->IsUnder(plane->node)) {
            BulletSpawnerEditPanel->UpdateView();
        } else {
            BulletSpawnerEditPanel->EndEdit();
            BulletSpawnerNotification->SetActive(false);
        }
    }

    const Ref<BossNew> boss = plane ? plane.As<BossNew>() : nullptr;
    if (EditBossPanel) {
        EditBossPanel->node->SetActive(static_cast<bool>(boss));
        if (boss) EditBossPanel->BeginEdit();
    }

    // A boss's guns are its parts', in the boss editor; the count and the slots are for other planes.
    BulletSpawnerCountField->node->Parent()->SetActive(!boss);
    RecommendedBulletSpawnerText->node->Parent()->SetActive(!boss);
    const Ref<EnemyAirplane> enemy = EditingEnemy();
    if (enemy && !boss) {
        const int inUse = static_cast<int>(std::ranges::count_if(
            enemy->bulletSpawners, [](const Ref<BulletSpawner>& gun) { return gun->InUse(); }));
        // A held gun waits for its owner's own order, and is no part of the usual pattern.
        const int unheld = static_cast<int>(std::ranges::count_if(
            enemy->bulletSpawners, [](const Ref<BulletSpawner>& gun) { return !gun->isHeld(); }));
        // This number is also read back by GetAirplaneInfoSnapshot and decides how many guns are
        // saved. The advice beside it counts differently: of 5 guns with 3 in use and 1 held, the
        // field shows 3 and the advice 4.
        Numbers::Put(*BulletSpawnerCountField, inUse);
        RecommendedBulletSpawnerText->SetText(Numbers::Show(unheld));
        ShowSpawnerButtons(inUse);
    } else {
        ShowSpawnerButtons(0);
    }
    RebuildStatSets(id);
}

// Counts the stat sets that the current difficulty has for this template; a missing difficulty or
// a template without sets counts as 0.
void AirplaneEditPanel::RebuildStatSets(int id) {
    const std::optional<StageDiff> diff = Scene->CurrentDifficultyOrNone();
    const int count = diff && diff->StatSets.contains(id) ? Count(diff->StatSets.at(id)->Values) : 0;
    std::vector<std::string> labels = plane_edit::StatSetLabels(count);
    const int entries = Count(labels);
    StatSetDropdown->SetOptions(std::move(labels));
    // Chooses position 1, or position 0 when the list has a single line. ShowPlane then replaces
    // this with the entry's own set.
    StatSetDropdown->SetValueWithoutNotify(std::min(entries - 1, 1));
}

// A count above the number of buttons shows them all and one of zero or less shows none, so a
// typed number can be passed as it is.
void AirplaneEditPanel::ShowSpawnerButtons(int count) {
    for (int gun = 0; gun < Count(BulletSpawnerButtons); ++gun) {
        BulletSpawnerButtons[gun]->node->SetActive(gun < count);
    }
}

// Builds an entry from the widgets and the preview's guns and does not start from the stored
// entry, so a member that nothing here fills keeps its StageEnemy default. The result is empty,
// never half filled, when no template is chosen or a number cannot be read.
std::optional<StageEnemy> AirplaneEditPanel::GetAirplaneInfoSnapshot() const {
    const int index = AirplaneDropdown->value();
    if (index < 0 || index >= Count(ActiveIndices)) return std::nullopt;
    std::vector<std::string> texts;
    for (const Ref<InputField>& field : numberFields) texts.push_back(field->text());
    const std::optional<StageEnemy> read = plane_edit::ReadTexts(texts, StageEnemy{});
    if (!read) return std::nullopt;

    StageEnemy snapshot = *read;
    snapshot.ID = ActiveIndices[index];
    snapshot.SetIndex = plane_edit::SetIndexAt(StatSetDropdown->value());
    snapshot.path = SelectedPath();
    snapshot.item = static_cast<PowerUpType>(ItemDropdown->value());

    std::vector<std::shared_ptr<BulletSpawnerData>> guns;
    std::vector<BossGunData> gunShares;
    const Ref<Airplane> plane = EditingPlane();
    // The boss is tested first because it can pass as an EnemyAirplane too. Its guns come from
    // Spawners() and the count field, hidden for a boss, is not read.
    if (const Ref<BossNew> boss = plane ? plane.As<BossNew>() : nullptr) {
        for (const Ref<BulletSpawner>& gun : boss->Spawners()) guns.push_back(SnapshotOf(*gun));
        for (const BossGunItem* item : boss->GunItems()) gunShares.push_back({item->hpLevel});
    } else if (const Ref<EnemyAirplane> enemy = EditingEnemy()) {
        const std::optional<int> count = Numbers::ReadInt(BulletSpawnerCountField->text());
        if (!count) return std::nullopt;
        // Takes the first guns up to the typed count and no more than the plane has: a count of 9
        // on a plane with 4 guns records 4.
        for (int i = 0; i < std::min(*count, Count(enemy->bulletSpawners)); ++i) {
            guns.push_back(SnapshotOf(*enemy->bulletSpawners[i]));
        }
    }
    snapshot.bulletSpawnerDatas = std::move(guns);
    snapshot.bossGunData = std::move(gunShares);
    return snapshot;
}

// A path is stored by its node's name, or as an empty string without a choice. ShowPlane takes the
// first path of that name, so names should differ within the list.
std::string AirplaneEditPanel::SelectedPath() const {
    const int index = PathDropdown->value();
    return index >= 0 && index < Count(pathChoices) ? pathChoices[index]->node->name : "";
}

// Gives null for a name that is not in the table. UpdatePathRenderPosition and ShowOffset use the
// result without a test, so both offset names must stay there.
Ref<InputField> AirplaneEditPanel::NumberField(std::string_view name) const {
    const std::vector<plane_edit::NumberField>& table = plane_edit::NumberFields();
    for (size_t i = 0; i < table.size() && i < numberFields.size(); ++i) {
        if (table[i].name == name) return numberFields[i];
    }
    return nullptr;
}

// Returns false with nothing written when the widgets do not read as an entry or the edited entry
// no longer exists.
bool AirplaneEditPanel::Save() {
    const std::optional<StageEnemy> snapshot = GetAirplaneInfoSnapshot();
    if (!snapshot || !EditingInfo()) return false;
    StatSetDropdown->node->SetActive(false);
    if (ownSlot) {
        slot = *snapshot;
        return true;
    }
    // The difficulty is a copy but its waves are shared pointers, so this assignment reaches the
    // stage without SetDifficulty. The EditingInfo test above has already proved both indices,
    // which keeps the at() calls from throwing.
    Scene->CurrentDifficulty().waves.at(EditingWaveIndex)->planes.at(EditingWaveAirplaneIndex) = *snapshot;
    // The saved plane may be of another template, and the chooser lists planes by template name.
    RebuildEntryChoices();
    if (Scene->WavePanel) Scene->WavePanel->Redraw();
    ShowStatus("editor_saved");
    return true;
}

// ---- Guns

void AirplaneEditPanel::UpdateBulletSpawnerNumber(const std::string& text) {
    // Text that holds no number changes nothing. Otherwise the first guns are put in use and the
    // rest out of it: 2 on a plane with 4 guns leaves 0 and 1 in use. This touches the preview
    // only.
    const std::optional<int> count = Numbers::ReadInt(text);
    if (!count) return;
    ShowSpawnerButtons(*count);
    const Ref<EnemyAirplane> enemy = EditingEnemy();
    if (!enemy || enemy.As<BossNew>()) return;
    for (int i = 0; i < Count(enemy->bulletSpawners); ++i) enemy->bulletSpawners[i]->SetInUse(i < *count);
}

void AirplaneEditPanel::BeginEditEnemyAirplaneBulletSpawner(int gunSlot) {
    const Ref<EnemyAirplane> enemy = EditingEnemy();
    if (!BulletSpawnerEditPanel || !enemy || gunSlot < 0 || gunSlot >= Count(enemy->bulletSpawners)) return;
    // The team page keeps its gun editor on a page of its own.
    Scene->ShowPanel(BulletSpawnerEditPanel);
    const Ref<BulletSpawner> gun = enemy->bulletSpawners[gunSlot];
    // The editor is given the preview's own gun, so settings changed on it reach the entry at the
    // next Save, through SnapshotOf.
    BulletSpawnerEditPanel->BeginEdit(gun);
    // A gun without a muzzle node is marked at its own node.
    MarkMuzzle(gun->bulletPosition ? gun->bulletPosition : gun->node);
}

// The marker becomes a child of the muzzle, so it moves with the gun and is hidden along with the
// plane. Its position is zeroed after the change of parent, as Keep::Local would carry the old
// local offset over.
void AirplaneEditPanel::MarkMuzzle(Ref<Node> muzzle) {
    BulletSpawnerNotification->SetParent(muzzle, Keep::Local);
    BulletSpawnerNotification->SetLocalPosition({0, 0});
    BulletSpawnerNotification->SetActive(true);
}

// ---- The path preview

void AirplaneEditPanel::UpdatePathRenderPosition() {
    // Both fields must read as numbers; while one is half typed the line stays where it is.
    const std::optional<float> x = Numbers::ReadFloat(NumberField("OffsetX")->text());
    const std::optional<float> y = Numbers::ReadFloat(NumberField("OffsetY")->text());
    if (!x || !y) return;
    PathLineRender->PlaceAt({*x, *y});
}

// Starts with a reset on every call, so an index outside the list or a path without a route adds
// no legs of its own.
void AirplaneEditPanel::UpdatePathRender(int pathIndex) {
    PathLineRender->ResetPathLineRender();
    UpdatePathRenderPosition();
    if (pathIndex < 0 || pathIndex >= Count(pathChoices)) return;
    const Ref<TweenPath> route = pathChoices[pathIndex]->Path();
    if (!route) return;
    const std::vector<Vec2>& points = route->wps;
    // The loop reads points[i + 1], so there must be fewer colours than points, one for each leg:
    // 4 points make the legs 0-1, 1-2 and 2-3.
    const std::vector<Color> colours = plane_edit::PathSegmentColours(Count(points));
    for (int i = 0; i < Count(colours); ++i) {
        const Ref<Node> leg = Node::Create(Format("Leg {0}", i), PathLineRender->node);
        const Ref<LineRenderer> line = leg->Add<LineRenderer>();
        // The points are world positions, so moving the parent node does not shift them. The line
        // is handed to PathLineRender, which learns the offset through PlaceAt.
        line->worldSpace = true;
        line->width = kPathWidth;
        line->endWidth = kPathWidth;
        line->SetColor(colours[i]);
        line->points = {points[i], points[i + 1]};
        PathLineRender->Add(line);
    }
}

// The hub's paths, and the entry's own when the hub does not list it: a save keeps the path that the plane
// flies unless the designer picks another.
void AirplaneEditPanel::ListPaths(const std::string& own) {
    // Starts again from the hub's list, so a path added for an earlier entry drops out.
    pathChoices = Scene->Paths;
    const bool listed = std::ranges::any_of(pathChoices, [&](const Ref<StagePath>& path) { return path->node->name == own; });
    if (!listed && !own.empty()) {
        // A name that loads nothing is not added, which keeps null paths out of the loop below.
        if (const Ref<StagePath> path = Resources::Load<StagePath>(std::string(StagePath::kFolder) + own)) {
            pathChoices.push_back(path);
        }
    }
    std::vector<std::string> names;
    for (const Ref<StagePath>& path : pathChoices) names.push_back(path->node->name);
    // Filled in the order of pathChoices, because SelectedPath and UpdatePathRender use the
    // dropdown's position as an index into it.
    PathDropdown->SetOptions(std::move(names));
}

// Sets the fields silently, so they do not answer the drag with events of their own. An offset of
// 1.237 becomes round(123.7) / 100, shown as 1.24. The entry takes it at the next Save.
void AirplaneEditPanel::ShowOffset(Vec2 offset) {
    // A drag lands anywhere; the fields take it to a hundredth of a unit.
    const auto rounded = [](float value) { return Numbers::Show(std::round(value * 100) / 100); };
    NumberField("OffsetX")->SetTextWithoutNotify(rounded(offset.x));
    NumberField("OffsetY")->SetTextWithoutNotify(rounded(offset.y));
}

// ---- Presets

void AirplaneEditPanel::RebuildPresetList() {
    // A position in this dropdown is an index into enemyDataSaveItems, so the list has to be
    // rebuilt whenever presets are added or renamed.
    std::vector<std::string> names;
    for (const EnemyDataSaveItem& item : Scene->EnemyDataSave->enemyDataSaveItems) names.push_back(item.name);
    SavedEnemyDropdown->SetOptions(std::move(names));
}

void AirplaneEditPanel::LoadSavedEnemy() {
    const auto& presets = Scene->EnemyDataSave->enemyDataSaveItems;
    const int chosen = SavedEnemyDropdown->value();
    const std::optional<StageEnemy> entry = EditingInfo();
    if (chosen < 0 || chosen >= Count(presets) || !entry) return;
    // Merges with the stored entry and not with the widgets, so edits that were not saved are lost
    // when the result is shown.
    const StageEnemy loaded =
        plane_edit::MergePreset(presets[chosen].stageEnemyData, *entry, LoadAllInfoToggle->isOn());
    if (ownSlot) {
        slot = loaded;
        // OpenEntry does nothing for an own slot, so the view is updated directly.
        return UpdateView();
    }
    Scene->CurrentDifficulty().waves.at(EditingWaveIndex)->planes.at(EditingWaveAirplaneIndex) = loaded;
    RebuildEntryChoices();
    // The preset may be of another kind than the list on show, so the entry is opened afresh,
    // which narrows the list again.
    OpenEntry(EditingWaveIndex, EditingWaveAirplaneIndex);
    if (Scene->WavePanel) Scene->WavePanel->Redraw();
}

void AirplaneEditPanel::ReplaceSavedEnemy() {
    auto& presets = Scene->EnemyDataSave->enemyDataSaveItems;
    const int chosen = SavedEnemyDropdown->value();
    const std::optional<StageEnemy> snapshot = GetAirplaneInfoSnapshot();
    if (chosen < 0 || chosen >= Count(presets) || !snapshot) return;
    presets[chosen].stageEnemyData = *snapshot;
    // A blank name field keeps the preset's old name.
    if (!Numbers::IsBlank(PresetNameField->text())) presets[chosen].name = PresetNameField->text();
    RebuildPresetList();
    // The options have just been replaced, so the choice is set again.
    SavedEnemyDropdown->SetValueWithoutNotify(chosen);
    Scene->SaveEnemyData();
    ShowStatus("editor_preset_replaced");
}

void AirplaneEditPanel::AddSavedEnemy() {
    const std::optional<StageEnemy> snapshot = GetAirplaneInfoSnapshot();
    if (!snapshot) return;
    auto& presets = Scene->EnemyDataSave->enemyDataSaveItems;
    // The name is taken as typed, even when blank.
    presets.push_back({PresetNameField->text(), *snapshot});
    RebuildPresetList();
    // The new preset stands last, so it becomes the chosen one and a following replace applies to
    // it.
    SavedEnemyDropdown->SetValueWithoutNotify(Count(presets) - 1);
    Scene->SaveEnemyData();
    ShowStatus("editor_preset_added");
}

// Expects a localization term and not finished text.
void AirplaneEditPanel::ShowStatus(const std::string& term) {
    status_line::Show(*this, status, term);
}

}  // namespace qm
