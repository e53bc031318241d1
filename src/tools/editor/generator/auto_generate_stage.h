// Turns enemy teams into entries of the wave library, and keeps that library for the team editor.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/editor/hub/editor_libraries.h"
#include "tools/editor/hub/editor_panel.h"

namespace qm {

class Dropdown;
class TeamConcept;

class AutoGenerateStage : public EditorPanel {
public:
    static constexpr int kTeamsAtOnce = 10;
    static constexpr float kLaterInWave = 20;  // Seconds by which a team added to a wave follows its own times.

    void Describe(Fields& fields) override;
    void OnCreate() override;

    // The library entry of a team: its members are copies of its plane, each at its own offset and time.
    WaveDataSaveItem CreateStageTeam(const TeamConcept& team);
    // Empty when the team's parameters do not read.
    std::optional<WaveDataSaveItem> CreateStageTeam(const StageEnemy& enemy, int teamType, int enemyCount,
                                                    const std::vector<std::string>& extraParams);
    void AddWaveToJson(const WaveDataSaveItem& entry);
    // Gives the selected entry that name and a copy of that wave; the rest of the entry stays.
    void SaveTeamToJson(const WaveDataSaveItem& entry);
    void GenTeamToJson();
    void DeleteWaveFromJson();
    void AddTeamToWave();
    // The entry chosen in the stage bar; none when the library is empty.
    const WaveDataSaveItem* GetCurrentTeamItem() const;

    Ref<Dropdown> SavedWaveDropdown;
    int waveID = 0;

private:
    std::vector<WaveDataSaveItem>& Library() const;
    void Stored(int select);
};

}  // namespace qm
