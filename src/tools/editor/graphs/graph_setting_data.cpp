/*
 * Records a test flight second by second and draws it, or stored figures, on charts. StartCheck
 * clears the last recording and starts CountSeconds; each tick notes the health and shows the
 * sensor, which gathers contacts for 0.8 seconds, hides itself and hands its threat sum to
 * SetDataGraphRealtime. That adds a point to the live chart and to dataGraph, from which
 * ShowReviewData redraws the run. Average and ReadDataGraph fill the same review chart from
 * recordings and level assets, and the level rows lead to ReadDataGraph or open a level.
 */
#include "tools/editor/graphs/graph_setting_data.h"

#include <algorithm>

#include "battle/player/guns/bullet.h"
#include "battle/player/player.h"
#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "platform/data_files.h"
#include "tools/editor/graphs/line_chart.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/playtest/test_generate_map.h"

namespace qm {

QM_REGISTER(GraphSettingData);
QM_REGISTER(CheckEnemyForGraph);
QM_REGISTER(ItemLevelCampaign);
QM_REGISTER(LoadDataMap);

namespace {

// The last part of a resource path: the level's name.
std::string LeafOf(std::string_view path) {
    // "LevelData/Campaign/Campaign6" gives "Campaign6"; a path without a slash comes back whole.
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// ---- The panel

void GraphSettingData::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("graphRealtime", graphRealtime);
    fields.Require("graphReviewDataMap", graphReviewDataMap);
    fields.Require("scrollBarGraph", scrollBarGraph);
    fields.Require("checkEnemy", checkEnemy);
    fields.Require("txtTime", txtTime);
    fields.Require("txtNameState", txtNameState);
    fields.Require("pause", pause);
    fields.Require("resume", resume);
    fields.Require("tranContent", tranContent);
    fields.Require("itemLevel", itemLevel);
    fields.Require("showButton", showButton);
    fields.Require("averageButton", averageButton);
    fields.Require("stopButton", stopButton);
    fields.Operation("StartCheck", &GraphSettingData::StartCheck);
    fields.Operation("ClosePanel", &GraphSettingData::ClosePanel);
    fields.Operation("PauseResumed", &GraphSettingData::PauseResumed);
    fields.Operation("ShowReviewData", &GraphSettingData::ShowReviewData);
    fields.Operation("Average", &GraphSettingData::Average);
    fields.Operation("SliderChange", &GraphSettingData::SliderChange);
    fields.Operation("SaveGraph", &GraphSettingData::SaveGraph);
    fields.Operation("LoadAllData", &GraphSettingData::LoadAllData);
}

void GraphSettingData::OnCreate() {
    EditorPanel::OnCreate();
    // The sensor hands its sums back through graphData. It starts hidden, so that the first tick's
    // SetActive(true) is a real change and runs OnEnable.
    checkEnemy->graphData = this;
    checkEnemy->node->SetActive(false);
    resume->SetActive(false);
    scrollBarGraph->onValueChanged.Connect(this, [this](float value) { SliderChange(value); });
    // The page's buttons, which lie on a page of their own, lead here.
    pause->Get<Button>()->onClick.Connect(this, [this] { PauseResumed(); });
    resume->Get<Button>()->onClick.Connect(this, [this] { PauseResumed(); });
    showButton->onClick.Connect(this, [this] { ShowReviewData(); });
    averageButton->onClick.Connect(this, [this] { Average(); });
    stopButton->onClick.Connect(this, [this] { ClosePanel(); });
    LoadAllData();
}

// A test that begins starts a fresh recording.
void GraphSettingData::OnUpdate() {
    const bool running = TestGenerateMap::Instance && TestGenerateMap::Instance->IsRunning();
    // Without wasRunning the recording would start anew on every update. ClosePanel leaves the
    // flag alone, so a closed recording stays closed until a test starts again or is restarted.
    if (running && !wasRunning) StartCheck();
    wasRunning = running;
}

Ref<Player> GraphSettingData::PlayerTest() const {
    return Scene->ControllerPlayerTest ? Scene->ControllerPlayerTest->player : nullptr;
}

void GraphSettingData::StartCheck() {
    isCheckData = true;
    const Ref<Player> player = PlayerTest();
    damagePlayer = player ? player->maxHealthPoint : 0;
    // With the previous health at 0, the first point's change is the plane's whole health.
    curenthpPlayer = 0;
    dataGraph = {};
    ResetDataGraph(graphRealtime);
    seconds = 0;
    txtTime->SetText("0");
    DataDamageEnemy.clear();
    // The old counter must end first, or two would advance seconds and show the sensor.
    counting.Stop();
    counting = Run(CountSeconds());
}

// While paused the seconds run on but the sensor is not shown. Paused over seconds 3 to 5, the
// live chart has points at 1, 2 and 6, whereas the review chart, which counts by index, draws them
// at 0, 1 and 2.
Routine GraphSettingData::CountSeconds() {
    while (true) {
        co_await Seconds(1);
        ++seconds;
        txtTime->SetText(Format("{0}", seconds));
        // Set before the sensor is shown, which passes second and damagePlayer on when it hides: a
        // point joins the health at the tick with the contacts that follow it. Without a player
        // the last health is kept and the sensor stays where it is.
        checkEnemy->second = seconds;
        const Ref<Player> player = PlayerTest();
        if (player) damagePlayer = player->healthPoint();
        checkEnemy->follow = player ? player->node : nullptr;
        if (isCheckEnemy) checkEnemy->node->SetActive(true);
    }
}

// Ends the counting but keeps the recording, so ShowReviewData can still draw it. The pause state
// goes back to its start, so that the next recording does not begin paused.
void GraphSettingData::ClosePanel() {
    isCheckData = false;
    counting.Stop();
    isCheckEnemy = true;
    pause->SetActive(true);
    resume->SetActive(false);
}

void GraphSettingData::PauseResumed() {
    isCheckEnemy = !isCheckEnemy;
    resume->SetActive(!isCheckEnemy);
    pause->SetActive(isCheckEnemy);
}

void GraphSettingData::SetDataGraphRealtime(int second, int threat, int health) {
    const InfoPoint point = Sample(health, threat, curenthpPlayer);
    DataDamageEnemy.push_back(threat);
    const auto x = static_cast<float>(second);
    for (int k = 0; k < 3; ++k) {
        graphRealtime->AddPoint(InfoPoint::kNames[k], x, static_cast<float>(point.points[k].value));
    }
    // Only after Sample has used the old value, or every change would be 0.
    curenthpPlayer = health;
    dataGraph.listData.push_back(point);
}

void GraphSettingData::SetDataGraph(int second, int threat, int health, int consumed, Ref<LineChart> chart) {
    const auto x = static_cast<float>(second);
    chart->AddPoint(kReview[0], x, static_cast<float>(health));
    chart->AddPoint(kReview[1], x, static_cast<float>(threat));
    chart->AddPoint(kReview[2], x, static_cast<float>(consumed));
}

// Clears whatever the chart draws: on the live chart its three live series.
void GraphSettingData::ResetDataGraph(Ref<LineChart> chart) {
    if (chart) chart->ClearAll();
}

void GraphSettingData::DrawPoints(const std::vector<InfoPoint>& points) {
    ResetDataGraph(graphReviewDataMap);
    for (int i = 0; i < Count(points); ++i) {
        SetDataGraph(i, points[i].threat(), points[i].health(), points[i].consumed(), graphReviewDataMap);
    }
}

void GraphSettingData::ShowReviewData() {
    DrawPoints(dataGraph.listData);
    scrollBarGraph->SetMaxValue(static_cast<float>(dataGraph.listData.size()));
}

void GraphSettingData::Average() {
    std::vector<DataGraph> runs;
    for (const std::string& file : DataFiles::List(kRecordings)) {
        if (!IsRecordingOf(file, nameStage)) continue;
        // A recording that vanished or is damaged spoils the average, so nothing is drawn.
        const std::optional<std::string> text = DataFiles::Read(fmt::format("{}/{}", kRecordings, file));
        const std::optional<DataGraph> recorded = text ? ReadRun(*text) : std::nullopt;
        if (!recorded) return;
        runs.push_back(*recorded);
    }
    // The qm:: is needed, as the method of the same name hides the free function. With no
    // recordings the average is empty and the chart is just cleared.
    DrawPoints(qm::Average(runs));
    scrollBarGraph->SetMaxValue(static_cast<float>(DataDamageEnemy.size()));
}

void GraphSettingData::SliderChange(float value) {
    graphReviewDataMap->ScrollTo(value);
}

// The asset holds one health for the level, drawn as a flat line, and no change of health, hence
// the 0. When it does not load, chart and slider stay as they were.
void GraphSettingData::ReadDataGraph(const std::string& name, const std::string& path) {
    txtNameState->SetText(name);
    const Ref<ReviewGraphData> review = Resources::Load<ReviewGraphData>(path);
    if (!review) return;
    ResetDataGraph(graphReviewDataMap);
    for (int i = 0; i < Count(review->DamageEnemy); ++i) {
        SetDataGraph(i, review->DamageEnemy[i], review->HPPlayer, 0, graphReviewDataMap);
    }
    scrollBarGraph->SetMaxValue(static_cast<float>(review->DamageEnemy.size()));
}

void GraphSettingData::LoadAllData() {
    // Clearing first lets the list be loaded again without doubled rows.
    tranContent->DestroyChildren();
    std::vector<std::string> paths = Resources::PathsUnder(kReviewFolder);
    // Sorted as text: "Campaign10" comes before "Campaign2".
    std::ranges::sort(paths);
    for (const std::string& path : paths) {
        const Ref<ItemLevelCampaign> row = Instantiate(itemLevel, tranContent)->Get<ItemLevelCampaign>();
        row->Setgrapseting(this);
        row->scene = this;
        row->SetdataItem(LeafOf(path), path, node);
        row->node->SetLocalScale(1);
        row->node->SetActive(true);
    }
}

// ---- The sensor

void CheckEnemyForGraph::Describe(Fields& fields) {
    fields.Add("graphData", graphData);
}

// The timer starts at each showing. kShownSeconds must stay below the one-second tick, or the
// sensor would still be active at the next SetActive(true) and OnEnable would not run for it.
void CheckEnemyForGraph::OnEnable() {
    After(Seconds(kShownSeconds), [this] { hidenGameObj(); });
}

void CheckEnemyForGraph::OnUpdate() {
    if (follow) node->SetPosition(follow->Position());
}

// Keyed by the node's address, so a node that touches several times during one showing counts
// once.
void CheckEnemyForGraph::OnContactEnter(Collider& other) {
    const std::string id = fmt::format("{}", static_cast<const void*>(other.node));
    if (!listInstanceid.contains(id)) listInstanceid[id] = other.node;
}

void CheckEnemyForGraph::hidenGameObj() {
    node->SetActive(false);
    int threat = 0;
    for (const auto& [id, touched] : listInstanceid) {
        if (!touched) continue;
        // A plane with bulletDamage 10 and two bullets of 5 make 2 * 10 + 5 + 5 = 30.
        if (const Ref<Airplane> plane = touched->Get<Airplane>()) threat += 2 * plane->bulletDamage;
        if (const Ref<Bullet> bullet = touched->Get<Bullet>()) threat += bullet->bulletDamage;
    }
    if (graphData) graphData->SetDataGraphRealtime(second, threat, graphData->damagePlayer);
    // Emptied for the next showing, so that a node touched again then counts anew.
    listInstanceid.clear();
}

// ---- Level lists

void ItemLevelCampaign::Describe(Fields& fields) {
    fields.Require("nameCampaign", nameCampaign);
    fields.Operation("ClickSelecLevel", &ItemLevelCampaign::ClickSelecLevel);
    fields.Operation("ClickLoadGraph", &ItemLevelCampaign::ClickLoadGraph);
}

void ItemLevelCampaign::SetdataItem(const std::string& name, const std::string& path, Ref<Node> list) {
    levelName = name;
    nameCampaign->SetText(name);
    pathLevel = path;
    objPanel = list;
}

void ItemLevelCampaign::ClickSelecLevel() {
    // nameStage is static, so a pick in LoadDataMap's lists also chooses the recordings that
    // Average reads.
    GraphSettingData::nameStage = levelName;
    if (scene) scene->Scene->LoadCampaignFile();
    if (objPanel) objPanel->SetActive(false);
}

void ItemLevelCampaign::ClickLoadGraph() {
    // Rows made by LoadDataMap get no grapsetting, so there this does nothing.
    if (grapsetting) grapsetting->ReadDataGraph(levelName, pathLevel);
}

void LoadDataMap::Describe(Fields& fields) {
    EditorPanel::Describe(fields);
    fields.Require("itemlevel", itemlevel);
    fields.Require("tranContentCampaign", tranContentCampaign);
    fields.Require("tranContentEndless", tranContentEndless);
}

void LoadDataMap::LoadAllData() {
    Setitem(tranContentCampaign, "LevelData/Campaign");
    Setitem(tranContentEndless, "LevelData/Endless");
}

void LoadDataMap::Setitem(Ref<Node> parent, std::string_view folder) {
    parent->DestroyChildren();
    std::vector<std::string> paths = Resources::PathsUnder(folder);
    std::ranges::sort(paths);
    for (const std::string& path : paths) {
        const Ref<ItemLevelCampaign> row = Instantiate(itemlevel, parent)->Get<ItemLevelCampaign>();
        row->scene = this;
        // The lists are a part of their page, not a popup that a choice closes: nothing to hide.
        row->SetdataItem(LeafOf(path), path, nullptr);
        row->node->SetActive(true);
    }
}

}  // namespace qm
