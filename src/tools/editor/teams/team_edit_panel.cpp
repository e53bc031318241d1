#include "tools/editor/teams/team_edit_panel.h"

#include "battle/enemies/bosses/boss_new.h"
#include "battle/enemies/planes/enemy_airplane.h"
#include "battle/player/guns/bullet_spawner.h"
#include "data/data_manager.h"
#include "data/stage/stage_path.h"
#include "engine/base/format.h"
#include "engine/prelude.h"
#include "engine/render/lines.h"
#include "engine/tween/tween_path.h"
#include "engine/text/localization.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "tools/editor/generator/auto_generate_stage.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/planes/airplane_edit_panel.h"
#include "tools/editor/planes/path_line_render.h"
#include "tools/editor/planes/plane_edit_rules.h"
#include "tools/editor/teams/team_concept.h"
#include "tools/editor/widgets/number_fields.h"

namespace qm {
namespace {

namespace Numbers = EditorNumbers;

// The captions of the parameter fields, by formation; Arc and Chaos keep whatever was shown.
const std::vector<std::vector<const char*>> kParameterNames{
    {"col(i)", "deltaTime(f)", "deltaX(f)", "deltaY(f)"},
    {"k(f)", "radius(f)", "alpha(d)"},
    {"radius(f)", "alpha(d)", "deltaA(d)"},
};
const std::vector<std::vector<const char*>> kParameterCaptions{
    {"col(i)", "deltaT(f)", "deltaX(f)", "deltaY(f)"},
    {"k(f)", "radius(f)", "alpha(d)"},
    {"radius(f)", "alpha(d)", "deltaA(d)"},
};

constexpr float kRotatingDelay = -10;
constexpr float kPathWidth = 0.05f;  // A gun with this delay turns rather than fires by itself.

std::shared_ptr<BulletSpawnerData> SnapshotOf(const BulletSpawner& gun) {
    return std::make_shared<BulletSpawnerData>(gun.SaveDataBulletSpawner().value_or(BulletSpawnerData{}));
}

std::string PathName(const TestScene& hub, int index) {
    return hub.Paths.at(index)->node->name;
}

}  // namespace

QM_REGISTER(TeamEditPanel);

const std::vector<TeamEditPanel::NumberField>& TeamEditPanel::NumberFields() {
    static const std::vector<NumberField> fields{
        {"Time", false, [](const StageEnemy& p) { return p.time; }, [](StageEnemy& p, float v) { p.time = v; }},
        {"Coin", true, [](const StageEnemy& p) { return static_cast<float>(p.coin); },
         [](StageEnemy& p, float v) { p.coin = ToInt(v); }},
        {"OffsetX", false, [](const StageEnemy& p) { return p.offset.x; }, [](StageEnemy& p, float v) { p.offset.x = v; }},
        {"OffsetY", false, [](const StageEnemy& p) { return p.offset.y; }, [](StageEnemy& p, float v) { p.offset.y = v; }},
        {"Layer", true, [](const StageEnemy& p) { return static_cast<float>(p.layer); },
         [](StageEnemy& p, float v) { p.layer = ToInt(v); }},
    };
    return fields;
}

void TeamEditPanel::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("AirplaneDropdown", AirplaneDropdown);
    fields.Require("StatSetDropdown", StatSetDropdown);
    fields.Require("PathDropdown", PathDropdown);
    fields.Require("ItemDropdown", ItemDropdown);
    fields.Require("SavedEnemyDropdown", SavedEnemyDropdown);
    fields.Require("LoadAllInfoToggle", LoadAllInfoToggle);
    fields.Require("SavedEnemyName", SavedEnemyName);
    fields.Require("NumberFieldsNode", NumberFieldsNode);
    fields.Require("BulletSpawnerCountDropdown", BulletSpawnerCountDropdown);
    fields.Require("RecommendedBulletSpawnerText", RecommendedBulletSpawnerText);
    fields.Require("TeamTypeDropdown", TeamTypeDropdown);
    fields.Require("CountEnemyInput", CountEnemyInput);
    fields.Require("extraParams", extraParams);
    fields.Require("extraParamCaptions", extraParamCaptions);
    fields.Require("generator", generator);
    fields.Require("PathLineRender", PathLineRender);
    fields.Operation("SelectAirplane", &TeamEditPanel::SelectAirplane);
    fields.Operation("Save", &TeamEditPanel::Save);
    fields.Operation("UpdateBulletSpawnerNumber", &TeamEditPanel::UpdateBulletSpawnerNumber);
    fields.Operation("HideAll", &TeamEditPanel::HideAll);
    fields.Operation("UpdatePathRender", &TeamEditPanel::UpdatePathRender);
    fields.Operation("UpdatePathRenderPosition", &TeamEditPanel::UpdatePathRenderPosition);
    fields.Operation("LoadSavedEnemy", &TeamEditPanel::LoadSavedEnemy);
    fields.Operation("ReplaceSavedEnemy", &TeamEditPanel::ReplaceSavedEnemy);
    fields.Operation("AddSavedEnemy", &TeamEditPanel::AddSavedEnemy);
    fields.Operation("SelectTeamType", &TeamEditPanel::SelectTeamType);
    fields.Operation("UpdateTeamData", &TeamEditPanel::UpdateTeamData);
    fields.Operation("ReplaceTeamToJson", &TeamEditPanel::ReplaceTeamToJson);
    fields.Operation("SaveTeamAsNewToJson", &TeamEditPanel::SaveTeamAsNewToJson);
    fields.Operation("SaveTeamToJson", &TeamEditPanel::SaveTeamToJson);
}

void TeamEditPanel::OnCreate() {
    EditorPanel::OnCreate();
    std::vector<std::string> paths;
    for (int i = 0; i < Count(Scene->Paths); ++i) paths.push_back(PathName(*Scene, i));
    PathDropdown->SetOptions(std::move(paths));
    std::vector<std::string> items;
    for (const PowerUpType item : EnumValues<PowerUpType>()) items.push_back(ToString(item));
    ItemDropdown->SetOptions(std::move(items));
    std::vector<std::string> kinds;
    for (int kind = 0; kind <= static_cast<int>(TeamType::TEAM_CHAOS); ++kind) kinds.push_back(getTeamTypeName(kind));
    TeamTypeDropdown->SetOptions(std::move(kinds));
    ShowSavedEnemies();
    LoadAll();

    // A slot of its own, so that building teams never touches the stage's planes.
    slot.ID = Scene->FirstEnemyOfKind({AirplaneType::Enemy, AirplaneType::Boss});
    slot.path = PathName(*Scene, 0);
    slot.coin = 1;
    CountEnemyInput->SetTextWithoutNotify("6");
    const std::vector<std::string> table{"3", "0.5", "0.3", "0"};
    for (int i = 0; i < Count(table); ++i) extraParams.at(i)->SetTextWithoutNotify(table[i]);
    SelectTeamType(0);
}

void TeamEditPanel::OnEnable() {
    PathLineRender->node->SetActive(true);
    EditorPanel::OnEnable();
}

void TeamEditPanel::OnDisable() {
    HideAll();
    PathLineRender->node->SetActive(false);
}

void TeamEditPanel::UpdatePathRenderPosition() {
    const std::optional<float> x = Numbers::ReadFloat(Field(NumberFields()[2])->text());
    const std::optional<float> y = Numbers::ReadFloat(Field(NumberFields()[3])->text());
    if (x && y) PathLineRender->PlaceAt({*x, *y});
}

void TeamEditPanel::UpdatePathRender(int pathIndex) {
    PathLineRender->ResetPathLineRender();
    UpdatePathRenderPosition();
    if (pathIndex < 0 || pathIndex >= Count(Scene->Paths)) return;
    const Ref<TweenPath> route = Scene->Paths[pathIndex]->Path();
    if (!route) return;
    const std::vector<Color> colours = plane_edit::PathSegmentColours(Count(route->wps));
    for (int i = 0; i < Count(colours); ++i) {
        const Ref<LineRenderer> line = Node::Create(Format("Leg {0}", i), PathLineRender->node)->Add<LineRenderer>();
        line->worldSpace = true;
        line->width = kPathWidth;
        line->endWidth = kPathWidth;
        line->SetColor(colours[i]);
        line->points = {route->wps[i], route->wps[i + 1]};
        PathLineRender->Add(line);
    }
}

void TeamEditPanel::Redraw() {
    UpdateView();
}

void TeamEditPanel::ShowSavedEnemies() {
    std::vector<std::string> names;
    for (const EnemyDataSaveItem& item : Scene->EnemyDataSave->enemyDataSaveItems) names.push_back(item.name);
    SavedEnemyDropdown->SetOptions(std::move(names));
}

void TeamEditPanel::LoadAll() {
    std::vector<int> ids;
    for (int id = 0; id < Count(DataManager::Instance().enemyNames); ++id) ids.push_back(id);
    RefreshDropdown(std::move(ids));
}

void TeamEditPanel::LoadByTypes(const std::vector<AirplaneType>& types) {
    std::vector<int> ids;
    for (int id = 0; id < Count(Scene->cachedEnemies()); ++id) {
        if (std::ranges::find(types, Scene->KindOf(id)) != types.end()) ids.push_back(id);
    }
    RefreshDropdown(std::move(ids));
}

void TeamEditPanel::RefreshDropdown(std::vector<int> ids) {
    ActiveIndices = std::move(ids);
    std::vector<std::string> names;
    for (const int id : ActiveIndices) names.push_back(DataManager::Instance().enemyNames.at(id));
    AirplaneDropdown->SetOptions(std::move(names));
}

int TeamEditPanel::EditingId() const {
    return ActiveIndices.at(AirplaneDropdown->value());
}

Ref<AirplaneEditPanel> TeamEditPanel::Planes() const {
    return Scene->AirplaneEditPanel.As<AirplaneEditPanel>();
}

Ref<Airplane> TeamEditPanel::EditingPlane() const {
    const Ref<AirplaneEditPanel> planes = Planes();
    return planes ? planes->InstanceOf(EditingId()) : nullptr;
}

void TeamEditPanel::HideAll() {
    if (const Ref<AirplaneEditPanel> planes = Planes()) planes->HideAll();
}

void TeamEditPanel::ShowSelectedAirplane() {
    HideAll();
    const Ref<Airplane> plane = EditingPlane();
    if (!plane) return;
    plane->node->SetActive(true);
    plane->Fire(false);
}

void TeamEditPanel::SelectAirplane(int index) {
    const int id = ActiveIndices.at(index);
    ShowSelectedAirplane();
    const Ref<Airplane> plane = EditingPlane();
    const Ref<EnemyAirplane> enemy = plane ? plane.As<EnemyAirplane>() : nullptr;
    std::vector<std::string> counts;
    int inUse = 0, firing = 0;
    if (enemy && !plane.As<BossNew>()) {
        for (int i = 0; i <= Count(enemy->bulletSpawners); ++i) counts.push_back(ToText(i));
        for (const Ref<BulletSpawner>& gun : enemy->bulletSpawners) {
            inUse += gun->InUse();
            firing += gun->delay != kRotatingDelay;
        }
    }
    BulletSpawnerCountDropdown->SetOptions(std::move(counts));
    BulletSpawnerCountDropdown->SetValueWithoutNotify(inUse);
    RecommendedBulletSpawnerText->SetText(Format(Localize("editor_team_guns_suggested"), firing));

    const std::optional<StageDiff> diff = Scene->CurrentDifficultyOrNone();
    const int sets = diff && diff->StatSets.contains(id) ? Count(diff->StatSets.at(id)->Values) : 0;
    std::vector<std::string> labels{"Default"};
    for (int set = 1; set <= sets; ++set) labels.push_back(Format("Set {0}", set));
    StatSetDropdown->SetOptions(std::move(labels));
    StatSetDropdown->SetValueWithoutNotify(sets > 0 ? 1 : 0);
}

void TeamEditPanel::UpdateBulletSpawnerNumber(int count) {
    const Ref<Airplane> plane = EditingPlane();
    const Ref<EnemyAirplane> enemy = plane ? plane.As<EnemyAirplane>() : nullptr;
    if (!enemy) return;
    for (int i = 0; i < Count(enemy->bulletSpawners); ++i) enemy->bulletSpawners[i]->SetInUse(i < count);
}

void TeamEditPanel::TakeGuns(StageEnemy& plane) const {
    const Ref<Airplane> preview = EditingPlane();
    if (!preview) return;
    std::vector<std::shared_ptr<BulletSpawnerData>> guns;
    std::vector<BossGunData> shares;
    if (const Ref<BossNew> boss = preview.As<BossNew>()) {
        for (const Ref<BulletSpawner>& gun : boss->Spawners()) guns.push_back(SnapshotOf(*gun));
        for (const BossGunItem* item : boss->GunItems()) shares.push_back({item->hpLevel});
    } else if (const Ref<EnemyAirplane> enemy = preview.As<EnemyAirplane>()) {
        const int count = std::min(BulletSpawnerCountDropdown->value(), Count(enemy->bulletSpawners));
        for (int i = 0; i < count; ++i) guns.push_back(SnapshotOf(*enemy->bulletSpawners[i]));
    } else {
        return;
    }
    plane.bulletSpawnerDatas = std::move(guns);
    plane.bossGunData = std::move(shares);
}

Ref<InputField> TeamEditPanel::Field(const NumberField& field) const {
    return NumberFieldsNode->Find(std::string(field.node) + "/Control")->Get<InputField>();
}

void TeamEditPanel::ShowPlane(const StageEnemy& plane) {
    const auto listed = std::ranges::find(ActiveIndices, plane.ID);
    if (listed == ActiveIndices.end()) return;
    const Ref<AirplaneEditPanel> planes = Planes();
    const Ref<Airplane> preview = planes ? planes->InstanceOf(plane.ID) : nullptr;
    if (const Ref<EnemyAirplane> enemy = preview ? preview.As<EnemyAirplane>() : nullptr; enemy && !preview.As<BossNew>()) {
        // A plane without records flies its template's own guns, as in a battle.
        for (const Ref<BulletSpawner>& gun : enemy->bulletSpawners) gun->ResetDataDefault();
        for (int i = 0; i < Count(enemy->bulletSpawners) && !plane.bulletSpawnerDatas.empty(); ++i) {
            if (i < Count(plane.bulletSpawnerDatas)) {
                enemy->bulletSpawners[i]->UpdateData(*plane.bulletSpawnerDatas[i], -1, -1, nullptr);
            } else {
                enemy->bulletSpawners[i]->SetInUse(false);
            }
        }
    }
    Numbers::SetForceEvent(*AirplaneDropdown, static_cast<int>(listed - ActiveIndices.begin()));
    for (const NumberField& field : NumberFields()) {
        if (field.whole) {
            Numbers::Put(*Field(field), ToInt(field.get(plane)));
        } else {
            Numbers::Put(*Field(field), field.get(plane));
        }
    }
    ItemDropdown->SetValueWithoutNotify(static_cast<int>(plane.item));
    int path = 0;
    for (int i = 0; i < Count(Scene->Paths); ++i) {
        if (PathName(*Scene, i) == plane.path) {
            path = i;
            break;
        }
    }
    Numbers::SetForceEvent(*PathDropdown, path);
    StatSetDropdown->node->Parent()->SetActive(true);
    StatSetDropdown->SetValueWithoutNotify(plane.SetIndex < 0 ? 0 : plane.SetIndex + 1);
}

void TeamEditPanel::UpdateView() {
    ShowPlane(slot);
}

std::optional<StageEnemy> TeamEditPanel::GetAirplaneInfoSnapshot() const {
    StageEnemy plane = slot.DeepClone();
    plane.ID = EditingId();
    plane.SetIndex = StatSetDropdown->value() - 1;
    plane.path = PathName(*Scene, PathDropdown->value());
    plane.item = static_cast<PowerUpType>(ItemDropdown->value());
    TakeGuns(plane);
    for (const NumberField& field : NumberFields()) {
        const std::string& text = Field(field)->text();
        const std::optional<float> value = field.whole ? [&]() -> std::optional<float> {
            const std::optional<int> whole = Numbers::ReadInt(text);
            return whole ? std::optional<float>(static_cast<float>(*whole)) : std::nullopt;
        }()
                                                       : Numbers::ReadFloat(text);
        if (!value) return std::nullopt;
        field.set(plane, *value);
    }
    return plane;
}

bool TeamEditPanel::Save() {
    const std::optional<StageEnemy> plane = GetAirplaneInfoSnapshot();
    if (!plane) return false;
    slot = *plane;
    return true;
}

void TeamEditPanel::LoadSavedEnemy() {
    const std::vector<EnemyDataSaveItem>& saved = Scene->EnemyDataSave->enemyDataSaveItems;
    const int index = SavedEnemyDropdown->value();
    if (index < 0 || index >= Count(saved)) return;
    StageEnemy loaded = saved[index].stageEnemyData.DeepClone();
    if (!LoadAllInfoToggle->isOn()) {
        loaded.SetIndex = slot.SetIndex;
        loaded.path = slot.path;
        loaded.offset = slot.offset;
        loaded.time = slot.time;
        loaded.coin = slot.coin;
        loaded.item = slot.item;
        loaded.layer = slot.layer;
    }
    slot = loaded;
    UpdateView();
}

void TeamEditPanel::ReplaceSavedEnemy() {
    std::vector<EnemyDataSaveItem>& saved = Scene->EnemyDataSave->enemyDataSaveItems;
    const int index = SavedEnemyDropdown->value();
    if (index < 0 || index >= Count(saved)) return;
    const std::optional<StageEnemy> plane = GetAirplaneInfoSnapshot();
    if (!plane) return;
    saved[index].stageEnemyData = *plane;
    if (!Numbers::IsBlank(SavedEnemyName->text())) saved[index].name = SavedEnemyName->text();
    Scene->SaveEnemyData();
    ShowSavedEnemies();
}

void TeamEditPanel::AddSavedEnemy() {
    const std::optional<StageEnemy> plane = GetAirplaneInfoSnapshot();
    if (!plane) return;
    std::vector<EnemyDataSaveItem>& saved = Scene->EnemyDataSave->enemyDataSaveItems;
    saved.push_back({.name = SavedEnemyName->text(), .stageEnemyData = *plane});
    Scene->SaveEnemyData();
    ShowSavedEnemies();
    SavedEnemyDropdown->SetValueWithoutNotify(Count(saved) - 1);
}

// ---- Formations

void TeamEditPanel::SelectTeamType(int kind) {
    if (kind < 0 || kind >= Count(kParameterNames)) return;
    for (int i = 0; i < Count(kParameterNames[kind]); ++i) {
        extraParams.at(i)->placeholder->SetText(kParameterNames[kind][i]);
        extraParamCaptions.at(i)->SetText(kParameterCaptions[kind][i]);
    }
}

void TeamEditPanel::UpdateTeamData() {
    const std::vector<WaveDataSaveItem>& items = Scene->WaveDataSave->waveDataSaveItems;
    if (items.empty()) return;
    UpdateView(generator->GetCurrentTeamItem());
    SelectTeamType(TeamTypeDropdown->value());
}

void TeamEditPanel::UpdateView(const WaveDataSaveItem& entry) {
    if (entry.waveData->planes.empty()) return;
    ShowPlane(entry.waveData->planes.at(0));
    Numbers::Put(*CountEnemyInput, Count(entry.waveData->planes));
    TeamTypeDropdown->SetValueWithoutNotify(entry.teamType);
    for (int i = 0; i < std::min(Count(entry.extraParams), kParameterFields); ++i) {
        extraParams.at(i)->SetTextWithoutNotify(entry.extraParams[i]);
    }
}

std::vector<std::string> TeamEditPanel::Parameters() const {
    std::vector<std::string> texts;
    for (const Ref<InputField> field : extraParams) texts.push_back(field->text());
    return texts;
}

std::optional<WaveDataSaveItem> TeamEditPanel::GetTeamInfoSnapshot() const {
    const std::optional<int> count = Numbers::ReadInt(CountEnemyInput->text());
    if (!count) return std::nullopt;
    const std::optional<StageEnemy> plane = GetAirplaneInfoSnapshot();
    if (!plane) return std::nullopt;
    return generator->CreateStageTeam(*plane, TeamTypeDropdown->value(), *count, Parameters());
}

void TeamEditPanel::ReplaceTeamToJson() {
    if (!Save() || Scene->WaveDataSave->waveDataSaveItems.empty()) return;
    if (const std::optional<WaveDataSaveItem> entry = GetTeamInfoSnapshot()) generator->SaveTeamToJson(*entry);
}

void TeamEditPanel::SaveTeamAsNewToJson() {
    if (!Save()) return;
    if (const std::optional<WaveDataSaveItem> entry = GetTeamInfoSnapshot()) generator->AddWaveToJson(*entry);
}

void TeamEditPanel::SaveTeamToJson() {
    if (Scene->WaveDataSave->waveDataSaveItems.empty()) return;
    const std::optional<int> count = Numbers::ReadInt(CountEnemyInput->text());
    const std::optional<int> coins = Numbers::ReadInt(Field(NumberFields()[1])->text());
    if (!count || !coins) return;
    const TeamConcept team(EditingId(), std::max(*count, 0), PathName(*Scene, PathDropdown->value()), *coins,
                           TeamTypeDropdown->value(), Parameters());
    if (!team.valid()) return;
    generator->SaveTeamToJson(generator->CreateStageTeam(team));
}

}  // namespace qm
