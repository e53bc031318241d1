// Enemy teams, the stage generator that stores them, and the team editor.

#include <numbers>

#include "engine/base/format.h"
#include "engine/ui/toggle.h"
#include "data/stage/stage_path.h"
#include "engine/render/lines.h"
#include "engine/tween/tween_path.h"
#include "tools/editor/generator/auto_generate_stage.h"
#include "tools/editor/planes/airplane_edit_panel.h"
#include "tools/editor/planes/path_line_render.h"
#include "tools/editor/teams/team_concept.h"
#include "tools/editor/teams/team_edit_panel.h"
#include "tools/editor_test.h"

namespace qm {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

constexpr double kPi = std::numbers::pi;

// The ID 4 and path "P3" turn up again in the names of stored teams, so changing them here breaks
// those checks.
StageEnemy PlaneAt(Vec2 offset, float time) {
    return {.ID = 4, .SetIndex = 0, .path = "P3", .offset = offset, .time = time, .coin = 2};
}

// Formation parameters are passed as typed text, so computed angles are turned into text the same
// way the editor does it.
std::vector<std::string> Texts(std::initializer_list<double> values) {
    std::vector<std::string> texts;
    for (const double value : values) texts.push_back(ToText(value));
    return texts;
}

TEST(TeamConcept, LaysTablesOutInColumnsThatEnterOneAfterAnother) {
    // The first three parameters are the number of columns, the time step and the gap between
    // columns. Twelve members in two columns make six each, so member 7 is second in the second
    // column: time 3.5, x 1.2.
    const TeamConcept team(PlaneAt({1, 2}, 3), 0, 12, {"2", "0.5", "0.2", "0"});
    ASSERT_TRUE(team.valid());
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(team.startTime[i], 3 + 0.5f * (i % 6)) << i;
        EXPECT_EQ(team.offset[i], (Vec2{i < 6 ? 1.0f : 1.2f, 2})) << i;
    }
    // Seven members over two columns give three each by whole division. Six are placed, and index
    // 6 keeps zero offset and time.
    const TeamConcept uneven(PlaneAt({1, 2}, 3), 0, 7, {"2", "0.5", "0.2", "0"});
    EXPECT_EQ(uneven.offset[5], (Vec2{1.2f, 2}));
    EXPECT_EQ(uneven.offset[6], (Vec2{0, 0})) << "the member left over stays where it was";
    EXPECT_EQ(uneven.startTime[6], 0);
    // Zero and negative column counts read as whole numbers, so the team counts as valid, yet
    // nobody is placed. Zero must not reach the division into columns.
    for (const char* col : {"0", "-2"}) {
        const TeamConcept none(PlaneAt({1, 2}, 3), 0, 6, {col, "0.5", "0.2", "0"});
        EXPECT_TRUE(none.valid());
        EXPECT_THAT(none.offset, Each(Vec2{0, 0})) << col;
    }
}

TEST(TeamConcept, RefusesParametersItCannotRead) {
    // In turn: one parameter too few, a column count that is not whole, and text that is no
    // number.
    const std::vector<std::vector<std::string>> bad{{"2", "0.5", "0.2"}, {"2.5", "0.5", "0.2", "0"}, {"x", "1", "1", "1"}};
    for (const std::vector<std::string>& params : bad) {
        const TeamConcept team(PlaneAt({1, 2}, 3), 0, 6, params);
        EXPECT_FALSE(team.valid());
        EXPECT_THAT(team.offset, Each(Vec2{0, 0}));
    }
    // At 45 degrees to a slope of 1, one wing stands upright and has no slope at all.
    const TeamConcept upright(PlaneAt({0, 0}, 0), 1, 7, Texts({1, 0.5, kPi / 4}));
    EXPECT_FALSE(upright.valid());
    // Refusing the team is not enough. No infinite or undefined offset may be left behind in the
    // members.
    for (const Vec2& offset : upright.offset) EXPECT_TRUE(std::isfinite(offset.x) && std::isfinite(offset.y));
}

TEST(TeamConcept, PutsArrowsOnTwoWingsAndCirclesOnAnArc) {
    // Parameters are the slope, the distance from the tip and the angle between the slope and a
    // wing.
    const TeamConcept arrow(PlaneAt({0, 0}, 5), 1, 7, Texts({1.4, 0.5, kPi / 3}));
    ASSERT_TRUE(arrow.valid());
    EXPECT_EQ(arrow.offset[0], (Vec2{0, 0}));
    // Member 0 is the tip; odd members share one spot and even members another, so a wing does not
    // grow longer with more members.
    EXPECT_EQ(arrow.offset[1], arrow.offset[3]);
    EXPECT_EQ(arrow.offset[3], arrow.offset[5]);
    EXPECT_EQ(arrow.offset[2], arrow.offset[6]);
    EXPECT_NE(arrow.offset[1], arrow.offset[2]);
    EXPECT_NEAR(glm::length(arrow.offset[1]), 0.5f, 1e-5f);
    // Start times stay 0 although the template's time is 5; unlike a table, an arrow does not take
    // them from the template.
    EXPECT_THAT(arrow.startTime, Each(0.0f));

    const TeamConcept circle(PlaneAt({0, 0}, 5), 2, 8, Texts({0.8, kPi / 6, kPi / 4}));
    ASSERT_TRUE(circle.valid());
    // The centre lies one radius back from the template's offset along the start angle of 30
    // degrees, near (-0.69, -0.4). That puts member 0 exactly on the template's offset.
    const Vec2 centre = -0.8f * Vec2(std::cos(kPi / 6), std::sin(kPi / 6));
    EXPECT_NEAR(glm::length(circle.offset[0]), 0, 1e-6f);
    for (int i = 1; i < 8; ++i) {
        EXPECT_NEAR(glm::distance(circle.offset[i], centre), 0.8f, 1e-5f) << i;
        const Vec2 a = circle.offset[i - 1] - centre, b = circle.offset[i] - centre;
        // Both vectors have length 0.8, so dividing their dot product by 0.64 gives the cosine of
        // the angle between neighbours. Eight steps of 45 degrees make a full circle.
        EXPECT_NEAR(std::acos(glm::dot(a, b) / 0.64f), kPi / 4, 1e-3) << i;
    }
}

TEST(TeamConcept, NamesItsKindsAndDrawsRandomTeamsOfTheFirstFour) {
    EXPECT_EQ(getTeamTypeName(2), "Cirle");
    // Numbers past the named kinds, and negative ones, fall back to the same name.
    for (const int kind : {4, 7, -1}) EXPECT_EQ(getTeamTypeName(kind), "Chaos");
    std::set<int> kinds;
    // If the four kinds are equally likely, the chance that 200 draws miss one is about 4 *
    // 0.75^200, which is negligible.
    for (int i = 0; i < 200; ++i) {
        TeamConcept team;
        team.RandomTeam();
        kinds.insert(team.teamType);
        EXPECT_GE(team.enemyID, 0);
        EXPECT_LT(team.enemyID, 80);
        EXPECT_EQ(team.enemy.path, team.path);
        // The kind fixes the member count. Kind 3 has no members and must still be valid; a kind
        // outside the map makes at() throw and fails the test.
        const std::map<int, int> members{{0, 12}, {1, 7}, {2, 8}, {3, 0}};
        EXPECT_EQ(team.enemyCount, members.at(team.teamType));
        EXPECT_TRUE(team.valid());
    }
    EXPECT_THAT(kinds, ElementsAre(0, 1, 2, 3));
}

// Works on the real panel in a running editor. Fill() loads the form, the panel or generator
// stores it, and Library() shows the result.
class Teams : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // The panel is looked up in the scene after its tab has been opened. Without the assertion
        // below, a missing panel would be dereferenced for its generator.
        Play("tap Tabs/Teams\nwait 0.5");
        panel = Scenes::Find<TeamEditPanel>();
        ASSERT_TRUE(panel);
        generator = panel->generator;
    }
    // Returned by reference, so a later call sees entries added since. References to single
    // entries may dangle once the vector grows.
    std::vector<WaveDataSaveItem>& Library() { return hub->WaveDataSave->waveDataSaveItems; }
    void Choose(int entry) { hub->SavedWaveDropdown->SetValue(entry); }
    // Loads the form with a team of equal planes. The positions of the formation are worked out
    // later, when the team is saved.
    void Fill(const StageEnemy& plane, int kind, int count, std::vector<std::string> params) {
        panel->UpdateView(WaveDataSaveItem{.teamType = kind, .extraParams = params, .waveData = [&] {
            auto wave = std::make_shared<StageWave>();
            for (int i = 0; i < count; ++i) wave->planes.push_back(plane);
            return wave;
        }()});
        // Clears the fields beyond the given parameters, so text from an earlier team cannot end
        // up in the next saved one.
        for (size_t i = params.size(); i < panel->extraParams.size(); ++i) panel->extraParams[i]->SetText("");
    }
    static std::vector<float> Times(const StageWave& wave) {
        std::vector<float> times;
        for (const StageEnemy& plane : wave.planes) times.push_back(plane.time);
        return times;
    }

    Ref<TeamEditPanel> panel;
    Ref<AutoGenerateStage> generator;
};

TEST_F(Teams, GeneratesTenTeamsAtOnceAndNumbersThem) {
    ASSERT_EQ(Library().size(), 1u);
    generator->GenTeamToJson();
    ASSERT_EQ(Library().size(), 11u);
    EXPECT_THAT(Library()[1].name, testing::EndsWith("_id_0"));
    EXPECT_THAT(Library()[10].name, testing::EndsWith("_id_9"));
    EXPECT_EQ(hub->SavedWaveDropdown->options().size(), 11u);
    // Deleting one of 11 entries leaves 10, and the next batch takes places 10 to 19. The number
    // in a name is the entry's place less one, so the batch starts at 9 again.
    Choose(3);
    generator->DeleteWaveFromJson();
    generator->GenTeamToJson();
    EXPECT_THAT(Library()[10].name, testing::EndsWith("_id_9"));
    EXPECT_THAT(Library()[19].name, testing::EndsWith("_id_18"));
}

TEST_F(Teams, StoresATeamAsAnEntryOfItsMembers) {
    // Three columns of two: x steps by 0.5 from column to column, and time by 1 within a column,
    // both counted from the template's offset and time.
    Fill(PlaneAt({1, 0}, 2), 0, 6, {"3", "1", "0.5", "0"});
    panel->SaveTeamAsNewToJson();
    ASSERT_EQ(Library().size(), 2u);
    const WaveDataSaveItem& entry = Library()[1];
    // The name is put together from the enemy ID, path, formation, member count and running
    // number.
    EXPECT_EQ(entry.name, "T_e4P3_Table6_id_0");
    EXPECT_EQ(entry.baseOffset, (Vec2{1, 0}));
    EXPECT_EQ(entry.baseStartTime, 2);
    // The unused fifth field is stored as an empty text, so the list has one text per field.
    EXPECT_THAT(entry.extraParams, ElementsAre("3", "1", "0.5", "0", ""));
    std::vector<float> xs;
    for (const StageEnemy& plane : entry.waveData->planes) xs.push_back(plane.offset.x);
    EXPECT_THAT(xs, ElementsAre(1, 1, 1.5f, 1.5f, 2, 2));
    EXPECT_THAT(Times(*entry.waveData), ElementsAre(2, 3, 2, 3, 2, 3));
    EXPECT_EQ(entry.waveData->planes[0].coin, 2);
    EXPECT_EQ(hub->SavedWaveDropdown->value(), 1) << "the new entry is chosen";
}

TEST_F(Teams, BuildingATeamLeavesTheStageAlone) {
    // Copied by value. A reference would follow any change to the stage and the comparison below
    // would prove nothing.
    const StageEnemy first = hub->CurrentDifficulty().waves[0]->planes[0];
    Fill(PlaneAt({1, 0}, 2), 2, 8, Texts({0.8, kPi / 6, kPi / 4}));
    panel->SaveTeamAsNewToJson();
    Choose(0);
    panel->ReplaceTeamToJson();
    const StageEnemy after = hub->CurrentDifficulty().waves[0]->planes[0];
    EXPECT_EQ(after.ID, first.ID);
    EXPECT_EQ(after.path, first.path);
    EXPECT_EQ(after.offset, first.offset);
    // The form still holds the template's own offset, not that of a member placed on the circle.
    EXPECT_EQ(panel->EditingInfo().offset, (Vec2{1, 0}));
}

TEST_F(Teams, ReplacingKeepsTheEntrysFormationAndNonsenseChangesNothing) {
    Fill(PlaneAt({0, 0}, 0), 0, 4, {"2", "1", "1", "0"});
    panel->SaveTeamAsNewToJson();
    Fill(PlaneAt({0, 0}, 0), 2, 8, Texts({0.8, kPi / 6, kPi / 4}));
    // Saving has selected the new entry, so this replaces it. The eight members are taken over,
    // but the formation and its parameters stay those of the table.
    panel->ReplaceTeamToJson();
    EXPECT_EQ(Library()[1].teamType, 0);
    EXPECT_THAT(Library()[1].extraParams, ElementsAre("2", "1", "1", "0", ""));
    EXPECT_EQ(Library()[1].waveData->planes.size(), 8u);

    const std::string name = Library()[1].name;
    // 2000000000 still fits a 32-bit int, so reading it succeeds and a limit has to stop it before
    // that many planes are built.
    for (const char* count : {"", "8.5", "many", "2000000000"}) {
        panel->CountEnemyInput->SetText(count);
        panel->ReplaceTeamToJson();
        panel->SaveTeamAsNewToJson();
        panel->SaveTeamToJson();
    }
    // The count is made readable again, so the refusal that follows can come just from the
    // parameter "half".
    panel->CountEnemyInput->SetText("8");
    panel->extraParams[1]->SetText("half");
    panel->SaveTeamToJson();
    EXPECT_EQ(Library().size(), 2u);
    EXPECT_EQ(Library()[1].name, name);
}

TEST_F(Teams, AddsATeamToTheLastWaveTwentySecondsOnEachTime) {
    // Refers to the live wave, so both the planes set here and those added by the generator show
    // up in it.
    StageWave& last = *hub->CurrentDifficulty().waves.items().back();
    last.planes = std::vector<StageEnemy>(3, PlaneAt({0, 0}, 0));
    WaveDataSaveItem team{.name = "eight"};
    for (int i = 0; i < 8; ++i) team.waveData->planes.push_back(PlaneAt({0, 0}, static_cast<float>(i)));
    generator->AddWaveToJson(team);
    generator->AddTeamToWave();
    ASSERT_EQ(last.planes.size(), 11u);
    // The eight new planes follow the three old ones, with their times 0 to 7 moved to 20 to 27.
    EXPECT_EQ(last.planes[3].time, 20);
    EXPECT_EQ(last.planes[10].time, 27);
    // The shift is also written to the library entry. The second call starts from there, which is
    // why the last time becomes 27 + 20 = 47.
    EXPECT_EQ(Library()[1].waveData->planes[7].time, 27);
    generator->AddTeamToWave();
    EXPECT_EQ(last.planes.items().back().time, 47);
}

TEST_F(Teams, DrawsThePathWhereTheOffsetPutsIt) {
    // The waits give the dropdown and the preview time to update before the next step. Enter
    // commits the typed offset.
    Play("tap Path/Control\nwait 0.3\ntap ArcLeft\nwait 0.3\ntap OffsetX/Control\ntype \"1.5\"\nkey enter\nwait 0.3");
    const PathLineRender& preview = *panel->Plane->PathLineRender;
    const auto arc = std::ranges::find_if(hub->Paths, [](const Ref<StagePath>& path) { return path->node->name == "ArcLeft"; });
    ASSERT_NE(arc, hub->Paths.end());
    const Ref<TweenPath> route = (*arc)->Path();
    // A line joins each pair of neighbouring waypoints, so there is one line fewer than there are
    // points.
    EXPECT_EQ(Count(preview.Lines()), Count(route->wps) - 1);
    EXPECT_EQ(preview.node->LocalPosition(), (Vec2{1.5f, 0}));
    EXPECT_EQ(preview.Lines()[0]->points[0], route->wps[0] + Vec2(1.5f, 0)) << "the lines follow the preview";
    // Text that is no number leaves the preview at the last good offset.
    Play("tap OffsetX/Control\ntype \"left\"\nkey enter\nwait 0.3");
    EXPECT_EQ(preview.node->LocalPosition(), (Vec2{1.5f, 0}));
    Play("press Tabs/Waves");
    EXPECT_FALSE(preview.node->IsActive());
}

TEST_F(Teams, LoadsAnEntryAndASavedEnemy) {
    Fill(PlaneAt({0.5f, 0}, 1), 1, 7, Texts({1.4, 0.5, kPi / 3}));
    panel->SaveTeamAsNewToJson();
    // Puts a different team in the form first. The arrow, the count of 7 and the angle can then
    // have come from nowhere but the stored entry.
    Fill(PlaneAt({0, 0}, 0), 0, 3, {"1", "1", "1", "1"});
    panel->UpdateTeamData();
    EXPECT_EQ(panel->TeamTypeDropdown->value(), 1);
    EXPECT_EQ(panel->CountEnemyInput->text(), "7");
    EXPECT_EQ(panel->extraParamCaptions[0]->text(), "k(f)");
    EXPECT_EQ(panel->extraParams[2]->text(), ToText(kPi / 3));
    // Every field in sight has its caption: an arrow reads three.
    for (int i = 0; i < TeamEditPanel::kParameterFields; ++i) {
        EXPECT_EQ(panel->extraParams[i]->node->IsActive(), i < 3) << i;
    }

    // With the toggle off, the saved enemy brings its ID, while path and item stay with the slot.
    // The two inequality checks need sample data in which these really differ.
    panel->Plane->node->Find("LoadAll")->Get<Toggle>()->SetOn(false);
    panel->Plane->LoadSavedEnemy();
    const StageEnemy& saved = hub->EnemyDataSave->enemyDataSaveItems[0].stageEnemyData;
    EXPECT_EQ(panel->EditingInfo().ID, saved.ID);
    EXPECT_NE(panel->EditingInfo().path, saved.path) << "the slot keeps its own path";
    EXPECT_NE(panel->EditingInfo().item, saved.item);
}

}  // namespace
}  // namespace qm
