// The wave editor and its two tools.

#include "data/data_manager.h"
#include "engine/base/format.h"
#include "engine/ui/toggle.h"
#include "tools/editor/waves/wave_panel.h"
#include "tools/editor/waves/wave_rules.h"
#include "tools/editor/waves/wave_tools.h"
#include "tools/editor_test.h"

namespace qm {
namespace {

using testing::ElementsAre;

// Tests set up waves through Use(), act on the drawn rows as a user would, and read the result
// back from the hub's current difficulty.
class WaveEditor : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        panel = hub->WavePanel.As<WavePanel>();
        ASSERT_TRUE(panel);
    }

    static StageEnemy Plane(int id, float time) { return {.ID = id, .SetIndex = -1, .path = "P0", .time = time}; }
    static std::shared_ptr<StageWave> WaveOf(float time, std::vector<StageEnemy> planes) {
        auto wave = std::make_shared<StageWave>();
        wave->time = time;
        wave->planes = planes;
        return wave;
    }
    static std::vector<float> Times(const StageWave& wave) {
        std::vector<float> times;
        for (const StageEnemy& plane : wave.planes) times.push_back(plane.time);
        return times;
    }
    static std::vector<float> WaveTimes(const WaveRules::Waves& waves) {
        std::vector<float> times;
        for (const auto& wave : waves) times.push_back(wave->time);
        return times;
    }
    // Edits a copy of the current difficulty and hands it back, then reloads the panel so the rows
    // match the new waves. Select the difficulty before calling this.
    void Use(WaveRules::Waves waves) {
        StageDiff diff = hub->CurrentDifficulty();
        diff.waves = waves;
        hub->SetDifficulty(diff);
        panel->Load();
    }
    Ref<WaveItem> Row(int index) { return panel->WaveItems.at(index); }
    // Columns are counted from 0 in the row's container: 1 is the time, 6 the stat set, 7 the
    // damage and 8 the hp.
    std::string Cell(int wave, int plane, int column) {
        return Row(wave)->WaveAirplaneItems.at(plane)->StatsContainer->Children().at(column)->Find("Value")->Get<Text>()->text();
    }

    Ref<WavePanel> panel;
    // Initialised while the fixture is constructed, before SetUp() runs, so the name list has to
    // be loaded by then.
    const int kMapObject = IdOf("Depot");

private:
    // An enemy's ID is its position in the name list. A name that is not found gives the size of
    // the list, which is no valid ID.
    static int IdOf(std::string_view name) {
        const std::vector<std::string>& names = DataManager::Instance().enemyNames;
        return static_cast<int>(std::ranges::find(names, name) - names.begin());
    }
};

const int kEnemy = 0;  // RaiderRed

TEST_F(WaveEditor, MergesTheSelectedWavesIntoTheFirst) {
    const WaveRules::Waves waves{WaveOf(0, {}), WaveOf(6, {Plane(kEnemy, 0.5f)}), WaveOf(8, {}),
                                 WaveOf(10, {Plane(kEnemy, 0), Plane(kEnemy, 1)}), WaveOf(12, {})};
    const WaveRules::Waves merged = WaveRules::Merge(waves, {1, 3});
    EXPECT_THAT(WaveTimes(merged), ElementsAre(0, 6, 8, 12));
    // Planes from the wave at 10 join the wave at 6, so their times grow by 4: 0 becomes 4 and 1
    // becomes 5. They still fly at the same moment of the stage.
    EXPECT_THAT(Times(*merged[1]), ElementsAre(0.5f, 4, 5));

    Use({WaveOf(0, {}), WaveOf(1, {}), WaveOf(2, {}), WaveOf(3, {}), WaveOf(4, {})});
    // Waves 2 and 4 are folded into wave 0, which leaves the times 0, 1 and 3.
    for (const int index : {0, 2, 4}) Row(index)->SelectionToggle->SetOn(true);
    panel->MergeSelectedWave();
    EXPECT_THAT(WaveTimes(hub->CurrentDifficulty().waves.items()), ElementsAre(0, 1, 3));
    EXPECT_EQ(Count(panel->WaveItems), 3) << "the list is drawn again";
}

TEST_F(WaveEditor, AddsACopyOfTheLastEnemyOrTheFirstTemplateOfItsKind) {
    // Guards the setup: if this were an ordinary enemy, the first row would copy it and the
    // template case would go untested.
    ASSERT_EQ(hub->KindOf(kMapObject), AirplaneType::ObjectMap);
    Use({WaveOf(0, {Plane(kMapObject, 0)}), WaveOf(5, {Plane(kEnemy, 1), Plane(kMapObject, 2)})});
    // The wave holds nothing but a map object, so there is no enemy to copy and a new one is built
    // from a template.
    Row(0)->AddEnemy();
    const StageEnemy added = hub->CurrentDifficulty().waves[0]->planes[1];
    EXPECT_EQ(added.ID, hub->FirstEnemyOfKind({AirplaneType::Enemy, AirplaneType::Boss}));
    EXPECT_EQ(added.coin, 1);
    EXPECT_EQ(added.path, "Down") << "the hub's first path, the straight dive";

    Row(1)->AddEnemy();
    const StageWave& second = *hub->CurrentDifficulty().waves[1];
    ASSERT_EQ(second.planes.size(), 3u);
    EXPECT_EQ(second.planes[2].ID, kEnemy);
    // The time tells the two candidates apart: the enemy flies at 1, the map object at 2.
    EXPECT_EQ(second.planes[2].time, 1) << "a copy of the last enemy, not of the map object";
    EXPECT_EQ(Count(Row(1)->WaveAirplaneItems), 3);
}

TEST_F(WaveEditor, MovesWavesAndPlanesWithinTheirLists) {
    Use({WaveOf(0, {Plane(kEnemy, 0), Plane(kEnemy, 1)}), WaveOf(5, {})});
    // The first wave cannot go up and the last plane cannot go down, so both calls must change
    // nothing.
    Row(0)->MoveUpWave();
    Row(0)->WaveAirplaneItems[1]->MoveDownInWave();
    EXPECT_THAT(WaveTimes(hub->CurrentDifficulty().waves.items()), ElementsAre(0, 5));
    EXPECT_THAT(Times(*hub->CurrentDifficulty().waves[0]), ElementsAre(0, 1));

    Row(0)->MoveDownWave();
    EXPECT_THAT(WaveTimes(hub->CurrentDifficulty().waves.items()), ElementsAre(5, 0));
    // The wave with two planes is now in row 1, so it has to be looked up again under its new
    // index.
    Row(1)->WaveAirplaneItems[0]->MoveDownInWave();
    EXPECT_THAT(Times(*hub->CurrentDifficulty().waves[1]), ElementsAre(1, 0));
    Row(1)->WaveAirplaneItems[0]->Delete();
    EXPECT_THAT(Times(*hub->CurrentDifficulty().waves[1]), ElementsAre(0));
}

TEST_F(WaveEditor, CopiesEasysWavesButGivesTheStatsATableOfTheirOwn) {
    hub->AddDifficulty();
    // Keeps the address of the table, not its contents, since the test asks which difficulties
    // share one.
    const auto hardTable = &hub->EditingData->diffs[2].StatSets.entries();
    hub->DifficultyDropdown->SetValue(3);
    ASSERT_TRUE(panel->CopyWaveButton->IsActive());
    panel->CopyWaveFromEasy();

    StageDiff copied = hub->CurrentDifficulty();
    // The copied difficulty still points to the same waves, so a write through it reaches Easy as
    // well.
    copied.waves[0]->planes[0].time = 9;
    EXPECT_EQ(Difficulty(0).waves[0]->planes[0].time, 9) << "the waves are Easy's own";
    EXPECT_NE(&copied.StatSets.entries(), &Difficulty(0).StatSets.entries());
    EXPECT_EQ(&Difficulty(2).StatSets.entries(), hardTable) << "Hard keeps the table it shared";
    EXPECT_EQ(Difficulty(2).StatSets.entries().size(), hardTable->size());
}

TEST_F(WaveEditor, ShowsAPlanesBaseStatsScaledByTheDifficulty) {
    hub->DifficultyDropdown->SetValue(1);
    Use({WaveOf(0, {Plane(kEnemy, 0.5f)})});
    // Base stats come from the first difficulty of the base stage; the multipliers come from the
    // one being edited.
    const EnemyStatSet& base = *hub->BaseEnemyPower->diffs[0].StatSets.at(kEnemy)->Values[0];
    const StageDiff diff = hub->CurrentDifficulty();
    EXPECT_EQ(Cell(0, 0, 6), "Default");
    // The scaled value is rounded down, so a product of 12.9 shows as 12.
    EXPECT_EQ(Cell(0, 0, 7), ToText(FloorToInt(base.dam * diff.ATKMultiplier)));
    EXPECT_EQ(Cell(0, 0, 8), ToText(FloorToInt(base.hp * diff.HPMultiplier)));
    EXPECT_EQ(Cell(0, 0, 1), "0.5");
}

TEST_F(WaveEditor, ReadsAWaveTimeOnlyWhenItIsANumber) {
    Use({WaveOf(3, {})});
    Row(0)->UpdateSourceTime("30");
    EXPECT_EQ(Wave(0).time, 30);
    EXPECT_EQ(Row(0)->TimeField->text(), "30");
    // "nan" is on the list because common number readers accept it. After each refusal the field
    // must show the stored time again, not the bad text.
    for (const char* nonsense : {"", "x", "1..2", "nan"}) {
        Row(0)->UpdateSourceTime(nonsense);
        EXPECT_EQ(Wave(0).time, 30) << nonsense;
        EXPECT_EQ(Row(0)->TimeField->text(), "30");
    }
}

TEST_F(WaveEditor, SpacesTheSelectedPlanes) {
    Use({WaveOf(0, {Plane(kEnemy, 9), Plane(kEnemy, 9), Plane(kEnemy, 9), Plane(kEnemy, 9), Plane(kEnemy, 9)})});
    for (const int index : {1, 2, 4}) Row(0)->WaveAirplaneItems[index]->SelectionToggle->SetOn(true);
    TimeGenerationPanel& times = *panel->TimeGenerationPanel;
    times.Bind(Row(0));
    times.StartTimeField->SetText("2");
    // The start time reads but the step does not, so no plane may be changed, not even the first
    // selected one.
    times.TimeStepField->SetText("abc");
    times.GenerateTime();
    EXPECT_THAT(Times(Wave(0)), ElementsAre(9, 9, 9, 9, 9));
    times.TimeStepField->SetText("0.5");
    times.GenerateTime();
    // Steps count selected planes, not places in the wave: 2, 2.5 and 3 go to places 1, 2 and 4,
    // and the other two keep 9.
    EXPECT_THAT(Times(Wave(0)), ElementsAre(9, 2, 2.5f, 9, 3));
}

TEST_F(WaveEditor, StoresAWaveAsAClone) {
    Use({WaveOf(4, {Plane(kEnemy, 1)})});
    PopupSaveWaveTool& library = *panel->PopupSaveWaveTool;
    Row(0)->OnClickSaveWaveToWaveGourp();
    ASSERT_TRUE(library.node->IsActive());
    library.nameAddNew->SetText("Lone raider");
    library.OnClickAddNew();
    std::vector<WaveDataSaveItem>& items = hub->WaveDataSave->waveDataSaveItems;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].name, "Lone raider");
    EXPECT_EQ(hub->SavedWaveDropdown->options().back(), "Lone raider");
    // Changes the live wave after it was stored. The library must still hold 1, or later edits
    // would leak into saved waves.
    Wave(0).planes[0].time = 7;
    EXPECT_EQ(items[1].waveData->planes[0].time, 1);

    library.dd_newWaveGroup->SetValue(0);
    library.nameReplace->SetText("Another name");
    // Replacing takes the wave as it is now, with time 7, but keeps the entry's old name whatever
    // was typed.
    library.OnCLickReplace();
    EXPECT_EQ(items[0].name, "Raider pair");
    EXPECT_EQ(items[0].waveData->planes[0].time, 7);
}

TEST_F(WaveEditor, PastesOnePlaneOverTheSelectedOnes) {
    Use({WaveOf(0, {Plane(kEnemy, 1), Plane(kEnemy, 2)}), WaveOf(5, {Plane(kMapObject, 3)})});
    const Ref<WaveAirplaneItem> source = Row(0)->WaveAirplaneItems[0];
    source->Copy();
    // Copying switches the buttons of other rows too: while a plane is held, Delete gives way to
    // Paste.
    EXPECT_FALSE(Row(1)->WaveAirplaneItems[0]->DeleteButton->IsActive());
    EXPECT_TRUE(source->PasteButton->IsActive());
    Row(1)->WaveAirplaneItems[0]->SelectionToggle->SetOn(true);
    // Pasting goes to the ticked plane in the other wave, not to the row whose button is used. The
    // whole plane is replaced, ID and time included, and unticked planes keep theirs.
    source->PasteHere();
    EXPECT_EQ(Wave(1).planes[0].ID, kEnemy);
    EXPECT_EQ(Wave(1).planes[0].time, 1);
    EXPECT_EQ(Wave(0).planes[1].time, 2);
    EXPECT_TRUE(Row(1)->WaveAirplaneItems[0]->DeleteButton->IsActive()) << "the rows are drawn again";
}

}  // namespace
}  // namespace qm
