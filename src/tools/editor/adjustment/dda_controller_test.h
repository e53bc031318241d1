// The difficulty-adjustment editor: per difficulty, the classes of player that the battle's adjustment
// reads, and in each class the rules that make some enemies of some waves harder or easier. A rule is a row
// with pickers for its waves and its enemies.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/stage/stage_data.h"
#include "tools/editor/hub/editor_panel.h"

namespace qm {

class Button;
class DDAControllerTest;
class Dropdown;
class InputField;
class Text;
class Toggle;

// One entry of a picker: a wave or an enemy id, ticked or not.
class DDAPickItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(int number, bool ticked, std::function<void(int, bool)> changed);
    int number() const { return value; }
    Ref<Toggle> toggle;

private:
    Ref<Text> label;
    int value = 0;
};

// One rule of the shown class.
class WaveDDA : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

    void InitContent(std::shared_ptr<DDAWaveInfo> rule, int index);
    void SaveData();
    void DeleteWaveDDA();
    void HideInfoDDA();
    void ShowInfoDDA();
    void HideOrShowDDA();
    void ShowWaveSelect();
    void ShowIDEnemy();
    void SelectedAllWave(bool on);
    void SelectedAllEnemy(bool on);
    void ClosePopupEnemies();
    void UpdateSelectedWaves(int wave, bool on);
    void UpdateSelectedEnemies(int id, bool on);

    Ref<DDAControllerTest> owner;
    std::shared_ptr<DDAWaveInfo> waveInfo;
    int diff = 0;
    int classUser = 0;
    int idWave = 0;
    bool hide = true;
    std::vector<int> selectedWaves;
    std::vector<int> selectedEnemies;
    std::vector<int> enemies;

private:
    void ShowStatus(const std::string& term);
    void Rewrite();

    Ref<InputField> hp, speedBullet, dam, bulletLevel, concurrentBullet, txtWave, inputEnemy;
    Ref<Node> waveContent;
    Ref<Text> txtDDA, txtStatus;
    Ref<Node> objLstEnemy, contentLstEnemy;
    Ref<DDAPickItem> enemyItem;
    Ref<Toggle> checkAll;
    std::vector<Ref<DDAPickItem>> enemyRows;
};

class DDAControllerTest : public EditorPanel {
public:
    static inline Ref<DDAControllerTest> instance;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnStart() override { Redraw(); }
    void Redraw() override;

    void InitClassNewUser();
    void InitWaveDDA();
    void UpdateDropDiffCloneDDA();
    void ChangeDiff(int index);
    void InsertClassUser();
    void InsertDDA();
    void CloneDiff();
    void ClearClassUser();
    void CheckApplyDDA();
    void SaveFile();
    void SaveDataForEdit() {}
    void CloseDDA();
    void CloseWaveSelected();

    // The wave picker, serving one rule row.
    void OpenWavePicker(Ref<WaveDDA> row);
    void ShowStatus(const std::string& term);

    StageData& stageDataForEdit() const;
    int DifficultySelection() const;
    int ClassSelection() const;
    // The class shown: null when the difficulty has no such class.
    DDAData* ShownClass() const;

    std::vector<std::shared_ptr<DDAWaveInfo>> dDAWaveInfos;
    std::vector<int> waves;  // The waves of the difficulty that no rule of the shown class claims.

private:
    void SelectAllWaves(bool on);
    void MakeRow(std::shared_ptr<DDAWaveInfo> rule, int index);
    void ShowNoRules();

    Ref<Node> objDDA;
    Ref<WaveDDA> waveDDA;
    Ref<Node> contentDDA;
    Ref<Dropdown> dropMenu, dropDiff, choiceDiffClone;
    Ref<InputField> fileName;
    Ref<Node> waveSelect, contentWaveSelect;
    Ref<Node> noRules;  // Says what to do while the class shown has no rules.
    Ref<DDAPickItem> waveItem;
    Ref<Toggle> btnSelectAllWave;
    Ref<Text> txtStatus;
    Ref<Toggle> checkApply;

    std::vector<Ref<WaveDDA>> rows;
    std::vector<Ref<DDAPickItem>> waveRows;
    Ref<WaveDDA> idSelect;  // The row that the wave picker serves.
};

}  // namespace qm
