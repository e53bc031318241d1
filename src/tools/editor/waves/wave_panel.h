// The wave editor: the waves of the difficulty under edit as rows, each with its planes, edited in place.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/stage/stage_data.h"
#include "tools/editor/hub/editor_panel.h"

namespace qm {

class Button;
class InputField;
class PopupSaveWaveTool;
class Text;
class TimeGenerationPanel;
class Toggle;
class WaveAirplaneItem;
class WaveItem;

class WavePanel : public EditorPanel {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void Redraw() override { Load(); }

    void Load();
    void AddWave();
    void SortWaves();
    void CopyWaveFromEasy();
    void MergeSelectedWave();
    void EnterCopyMode(Ref<WaveAirplaneItem> source);
    void ExitCopyMode();
    // Every selected plane, in any wave, becomes a copy of the source's plane.
    void Paste(Ref<WaveAirplaneItem> source);
    // Redraws one plane's row, as the plane edit panel does after a save.
    void RefreshPlane(int waveIndex, int planeIndex);
    bool InCopyMode() const { return static_cast<bool>(copySource); }
    // Puts a new list of waves in place of the difficulty's, and redraws.
    void WriteWaves(std::vector<std::shared_ptr<StageWave>> waves);

    Ref<WaveItem> WaveItemPrefab;
    Ref<Node> WaveItemContainer;
    std::vector<Ref<WaveItem>> WaveItems;
    Ref<Text> MaxWaveField;
    Ref<qm::PopupSaveWaveTool> PopupSaveWaveTool;
    Ref<qm::TimeGenerationPanel> TimeGenerationPanel;
    Ref<Node> CopyWaveButton;

private:
    Ref<WaveAirplaneItem> copySource;
};

// One wave's row.
class WaveItem : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<WaveItem> Bind(Ref<WavePanel> panel, int index);
    void LoadAirplanes();
    void UpdateSourceTime(const std::string& text);
    void UpdateSourceWarn(bool on);
    void UpdateSourceStopMap(bool on);
    void UpdateSourceCheckKillAll(bool on);
    void AddEnemy();
    void AddObjectMap();
    void Delete();
    void SortAirplanes();
    void MoveUpWave();
    void MoveDownWave();
    void OnClickSaveWaveToWaveGourp();
    void OpenTimeGeneration();

    // The wave in the stage: shared, so that edits through it land there.
    StageWave& Source() const;
    bool selected() const;

    Ref<Text> title;
    Ref<WavePanel> Panel;
    int WaveIndex = 0;
    Ref<WaveAirplaneItem> WaveAirplaneItemPrefab;
    Ref<Node> WaveAirplaneItemContainer;
    std::vector<Ref<WaveAirplaneItem>> WaveAirplaneItems;
    Ref<InputField> TimeField;
    Ref<Toggle> SelectionToggle, WarnToggle, StopMapToggle, CheckKillAllToggle;

private:
    void AddPlane(bool mapObject);
    void Move(int by);
};

// One plane's row, below its wave's.
class WaveAirplaneItem : public Component {
public:
    // A label of the row: its caption, and how it reads a plane and its stats (null when it has none).
    struct Column {
        const char* term;
        std::function<std::string(const StageEnemy&, const EnemyStatSet*, const StageDiff&)> show;
    };
    static const std::vector<Column>& Columns();

    void Describe(Fields& fields) override;

    Ref<WaveAirplaneItem> Bind(Ref<WaveItem> parent, int index);
    void UpdateView();
    void Delete();
    void MoveUpInWave();
    void MoveDownInWave();
    void Edit();
    void ToggleShow();
    // The copy button: the first tap picks this plane to copy, a tap on its paste button copies it.
    void Copy();
    void PasteHere();
    void ShowCopyButtons(bool shown);

    StageEnemy InfoInWave() const;
    bool selected() const;

    Ref<WaveItem> ParentWave;
    int IndexInWave = 0;
    Ref<Toggle> SelectionToggle;
    Ref<Node> DeleteButton, CopyButton, PasteButton, ObjectMapLabel;
    Ref<Text> title_Enemy;
    Ref<Node> StatsContainer;
    Ref<Node> statTemplate;

private:
    void Move(int by);
};

}  // namespace qm
