// The balance graphs: while a stage is test-flown, once a second, the threat around the player's plane and
// the plane's health, drawn on a live chart; the run again on a review chart, the average of recorded runs
// of a stage, and the reviewed figures of a level.
#pragma once

#include <string>
#include <vector>

#include "tools/editor/graphs/balance_graph.h"
#include "tools/editor/hub/editor_panel.h"

namespace qm {

class Button;
class CheckEnemyForGraph;
class LineChart;
class Player;
class Slider;
class Text;

class GraphSettingData : public EditorPanel {
public:
    static constexpr const char* kReview[] = {"Player 1", "Player 2", "Player 3"};
    // Where recorded runs are looked for in the data folder.
    static constexpr std::string_view kRecordings = "Graph/Data";
    static constexpr std::string_view kReviewFolder = "LevelData/DataGraph/Campaign";

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;
    void OnTestRestarted() override { StartCheck(); }

    void StartCheck();
    void ClosePanel();
    void PauseResumed();
    void ShowReviewData();
    void Average();
    void SliderChange(float value);
    void SaveGraph() {}
    void LoadAllData();
    void ReadDataGraph(const std::string& name, const std::string& path);
    void ResetDataGraph(Ref<LineChart> chart);
    void SetDataGraphRealtime(int second, int threat, int health);
    void SetDataGraph(int second, int threat, int health, int consumed, Ref<LineChart> chart);

    // The level last picked in a level list; it names the recordings to average.
    static inline std::string nameStage;

    const DataGraph& run() const { return dataGraph; }
    const Ref<LineChart>& liveChart() const { return graphRealtime; }
    const Ref<LineChart>& reviewChart() const { return graphReviewDataMap; }
    int seconds = 0;
    bool isCheckData = false;
    bool isCheckEnemy = true;
    int damagePlayer = 0;
    int curenthpPlayer = 0;
    std::vector<int> DataDamageEnemy;

private:
    Routine CountSeconds();
    Ref<Player> PlayerTest() const;
    void DrawPoints(const std::vector<InfoPoint>& points);

    Ref<LineChart> graphRealtime, graphReviewDataMap;
    Ref<Slider> scrollBarGraph;
    Ref<CheckEnemyForGraph> checkEnemy;
    Ref<Text> txtTime, txtNameState;
    Ref<Node> pause, resume;
    Ref<Node> tranContent;
    Ref<Node> itemLevel;
    Ref<Button> showButton, averageButton, stopButton;

    DataGraph dataGraph;
    RoutineHandle counting;
    bool wasRunning = false;
};

// The threat sensor: shown for a moment each second around the player's plane, it adds up the damage of
// the enemies and enemy bullets that it touches.
class CheckEnemyForGraph : public Component {
public:
    static constexpr float kShownSeconds = 0.8f;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnContactEnter(Collider& other) override;

    void hidenGameObj();

    Ref<GraphSettingData> graphData;
    Ref<Node> follow;  // The plane it stays with.
    int second = 0;

private:
    OrderedMap<std::string, Ref<Node>> listInstanceid;
};

// A level of one of the level lists: picking it opens the level in the editor, or shows its reviewed
// figures.
class ItemLevelCampaign : public Component {
public:
    void Describe(Fields& fields) override;

    void Setgrapseting(Ref<GraphSettingData> panel) { grapsetting = panel; }
    void SetdataItem(const std::string& name, const std::string& path, Ref<Node> list);
    void ClickSelecLevel();
    void ClickLoadGraph();

    Ref<EditorPanel> scene;

private:
    Ref<Text> nameCampaign;
    Ref<GraphSettingData> grapsetting;
    std::string pathLevel;
    std::string levelName;
    Ref<Node> objPanel;
};

// The lists of campaign and endless levels.
class LoadDataMap : public EditorPanel {
public:
    void Describe(Fields& fields) override;
    void OnStart() override { LoadAllData(); }

    void LoadAllData();

private:
    void Setitem(Ref<Node> parent, std::string_view folder);

    Ref<Node> itemlevel;
    Ref<Node> tranContentCampaign, tranContentEndless;
};

}  // namespace qm
