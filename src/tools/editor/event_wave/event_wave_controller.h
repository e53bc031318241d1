// The event-boss wave editor: when the seasonal boss wave shows up in campaign battles, and the event
// settings of each of its enemies. The wave itself is the first wave of the stage under edit, taken in on
// save. Everything stays in memory.
#pragma once

#include <string>
#include <vector>

#include "data/stage/boss_event_data.h"
#include "tools/editor/hub/editor_panel.h"

namespace qm {

class EventAirplaneEditPanel;
class EventWaveController;
class InputField;
class Text;

// One enemy of the event wave.
class EventWaveAirplaneItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Bind(int index);
    void Delete();
    void MoveUpInWave();
    void MoveDownInWave();
    void Edit();

    int IndexInWave = 0;
    Ref<qm::EventWaveController> EventWaveController;

private:
    Ref<Text> title, LivetimeText, DamThresholdText, TimeThresholdText;
};

// The settings of the enemy chosen in the list.
class EventAirplaneEditPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void OnStart() override;

    void UpdateView(int index);
    void Save();

    Ref<qm::EventWaveController> EventWaveController;
    int EditingWaveAirplaneIndex = 0;  // The first enemy is open until another is chosen.

private:
    Ref<InputField> liveTime, DamThreshold, TimeThreshold;
    Ref<Text> title;
};

class EventWaveController : public EditorPanel {
public:
    static inline Ref<EventWaveController> Instance;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { InitEventStatList(); }
    void Redraw() override;

    void InitEventStatList();
    void SaveEventFile();
    void UpdateShowRate(const std::string& text);
    void UpdateMustShowStage(const std::string& text);
    void UpdateStartRandTime(const std::string& text);
    void UpdateEndRandTime(const std::string& text);
    void UpdateMaxBossPerDay(const std::string& text);
    void LoadEventCampaignFile();

    BossEventWave& Wave() const { return *editingData->bossEventWave; }
    void ShowRows();
    void Edit(int index);

    Ref<BossEventData> editingData;

private:
    Ref<EventWaveAirplaneItem> rowTemplate;
    Ref<Node> rowContainer;
    Ref<EventAirplaneEditPanel> detail;
    Ref<InputField> nameField, showRate, mustShowStage, startRandTime, endRandTime, maxBossPerDay;
    Ref<Text> status;
    std::vector<Ref<EventWaveAirplaneItem>> rows;
};

}  // namespace qm
