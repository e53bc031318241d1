/*
 * Loads the scene named Test into a wide 1600 by 900 window and keeps a reference to its hub,
 * through which the helpers read and change the stage. They need SetUp to have found that hub
 * first. Wave and UseWaves work on the hub's current difficulty, while Difficulty takes an index
 * into the whole stage.
 */
#pragma once

#include "battle/enemies/waves/enemy_spawner.h"
#include "engine/render/screen.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "tools/editor/hub/editor_libraries.h"
#include "tools/editor/hub/test_scene.h"
#include "tools/editor/playtest/test_generate_map.h"

namespace qm {

// The editor's scene, opened on its own stage, in the editor's wide window.
class EditorTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Screen::SetShape(Screen::Shape::Wide);
        Screen::SetOutputSize({1600, 900});
        Scenes::LoadNow("Test");
        RunFrames(2);
        hub = Scenes::Find<TestScene>();
        ASSERT_TRUE(hub);
    }

    StageDiff& Difficulty(int index) { return hub->EditingData->diffs.at(index); }
    StageWave& Wave(int index) { return *hub->CurrentDifficulty().waves.at(index); }
    // A difficulty of nothing but waves at these times, each with one plane.
    void UseWaves(std::initializer_list<float> times) {
        std::vector<std::shared_ptr<StageWave>> waves;
        for (const float time : times) {
            auto wave = std::make_shared<StageWave>();
            wave->time = time;
            wave->planes.push_back({.ID = 0, .SetIndex = -1, .path = "P0", .coin = 1});
            waves.push_back(wave);
        }
        // The current difficulty is copied, given the new waves and handed back through
        // SetDifficulty, so its other settings carry over and the hub learns of the change.
        StageDiff diff = hub->CurrentDifficulty();
        diff.waves = waves;
        hub->SetDifficulty(diff);
    }
    int Released() const { return Count(hub->TestGenerateMap->listES); }
    std::string WaveShown() const { return hub->TestGenerateMap->waveText->text(); }
    void Type(InputField& field, std::string_view text) { field.SetText(text); }

    Ref<TestScene> hub;
};

}  // namespace qm
