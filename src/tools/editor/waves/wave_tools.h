// Two tools of the wave editor: even start times for a wave's selected planes, and storing a wave in the
// library.
#pragma once

#include <memory>
#include <string>

#include "data/stage/stage_wave.h"
#include "tools/editor/hub/editor_panel.h"

namespace qm {

class Dropdown;
class InputField;
class WaveItem;

class TimeGenerationPanel : public EditorPanel {
public:
    void Describe(Fields& fields) override;

    // Opens the tool for one wave's row.
    void Bind(Ref<WaveItem> row);
    void GenerateTime();
    void Close();

    Ref<InputField> StartTimeField;
    Ref<InputField> TimeStepField;
    Ref<WaveItem> Source;
};

class PopupSaveWaveTool : public EditorPanel {
public:
    void Describe(Fields& fields) override;

    void UpdateView(int waveIndex);
    void UpdateNameReplace(int entryIndex);
    void OnCLickReplace();
    void OnClickAddNew();
    void Close();

    int waveID = 0;
    Ref<Dropdown> dd_newWaveGroup;
    Ref<InputField> nameReplace;
    Ref<InputField> nameAddNew;

private:
    void ShowLibrary(int selected);
    // The wave that the popup stores; none when the difficulty no longer has it.
    std::shared_ptr<StageWave> SourceWave() const;
};

}  // namespace qm
