// The editor's panels in their scene: what reaches the stage, and what is kept from it.
#include "battle/enemies/bosses/boss_new.h"
#include "battle/player/player.h"
#include "data/player_prefs_manager.h"
#include "editor_test.h"
#include "engine/assets/resources.h"
#include "engine/base/format.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "platform/data_files.h"
#include "platform/settings.h"
#include "platform/social.h"
#include "services/ads_analytics/house_ads/fb_login.h"
#include "services/ads_analytics/house_ads/olv_scripts.h"
#include "support/report_server.h"
#include "tools/editor/bosses/edit_boss_panel.h"
#include "tools/editor/debug/control_panel_fps.h"
#include "tools/editor/debug/demo_ex.h"
#include "tools/editor/debug/information_data_editor.h"
#include "tools/editor/debug/money_charge.h"
#include "tools/editor/debug/plane_viewer.h"
#include "tools/editor/generator/auto_generate_stage.h"
#include "tools/editor/graphs/balance_graph.h"
#include "tools/editor/graphs/graph_setting_data.h"
#include "tools/editor/graphs/line_chart.h"
#include "tools/editor/planes/airplane_edit_panel.h"
#include "tools/editor/planes/path_line_render.h"
#include "tools/editor/spawners/bullet_spawner_edit_panel.h"
#include "tools/editor/spawners/spawner_fields.h"
#include "tools/editor/teams/team_edit_panel.h"
#include "tools/editor/waves/wave_tools.h"
#include "tools/editor/widgets/editor_widgets.h"

namespace qm {
namespace {

// Starts each test with the first plane of the first wave open in the enemy page's panel. Entry
// reads the stage while Field reaches the form's inputs, so a test can tell what is merely typed
// from what has been saved.
class EditorPanels : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        planes = hub->AirplaneEditPanel.As<AirplaneEditPanel>();
        ASSERT_TRUE(planes);
        planes->OpenEntry(0, 0);
    }

    StageEnemy& Entry(int wave, int plane) { return Wave(wave).planes.at(plane); }
    InputField& Field(std::string_view path) { return *planes->node->Find(path)->Get<InputField>(); }

    Ref<AirplaneEditPanel> planes;
};

TEST_F(EditorPanels, ABossChosenForAnotherEnemyPadsNoEntryUntilSaved) {
    // Choosing a template may change only the preview, so the entry's own number of records is
    // kept for comparison.
    const size_t before = Entry(0, 0).bulletSpawnerDatas.size();
    planes->FilterTemplates("sunscorch");
    RunFrames(1);
    const Ref<BossNew> boss = planes->EditingPlane().As<BossNew>();
    ASSERT_TRUE(boss);
    EXPECT_EQ(Entry(0, 0).bulletSpawnerDatas.size(), before);

    planes->Save();
    // Saving writes one record for each spawner of the boss and one for each of its gun items. The
    // counts are compared with the boss itself, so the test does not depend on how many guns it
    // has.
    const size_t spawners = boss->Spawners().size();
    EXPECT_EQ(Entry(0, 0).bulletSpawnerDatas.size(), spawners);
    EXPECT_EQ(Entry(0, 0).bossGunData.size(), boss->GunItems().size());

    // An entry of the boss with fewer records than guns is completed from the template as it opens.
    Entry(0, 0).bulletSpawnerDatas = {Entry(0, 0).bulletSpawnerDatas[0]};
    // Entry 0 is left and opened again, because the short list is filled up on opening.
    planes->OpenEntry(0, 1);
    planes->OpenEntry(0, 0);
    EXPECT_EQ(Entry(0, 0).bulletSpawnerDatas.size(), spawners);
}

TEST_F(EditorPanels, ASaveTakesTheFieldsOnlyWhenAllOfThemRead) {
    // This is a copy, so it still holds the old values after the panel has saved.
    const StageEnemy before = Entry(0, 0);
    Type(Field("Coin/Control"), "12");
    // A layer has to be a whole number. The coin reads well by itself, but must not reach the
    // stage while another field is refused.
    Type(Field("Layer/Control"), "2.5");
    planes->Save();
    EXPECT_EQ(Entry(0, 0).coin, before.coin);
    EXPECT_EQ(Entry(0, 0).layer, before.layer);

    // Only the layer is typed again. The coin's 12 has stayed in its field since the refused save,
    // so both values now go through together.
    Type(Field("Layer/Control"), "3");
    planes->Save();
    EXPECT_EQ(Entry(0, 0).coin, 12);
    EXPECT_EQ(Entry(0, 0).layer, 3);
    // A path that the hub's list lacks is kept, not swapped for the list's first.
    EXPECT_EQ(Entry(0, 0).path, before.path);
}

TEST_F(EditorPanels, ThePathPreviewWritesTheOffsetOnceForEachMove) {
    const Ref<PathLineRender> preview = planes->PathLineRender;
    ASSERT_TRUE(preview);
    // The preview is active only while the plane page is shown, so that page is opened before the
    // preview is moved.
    Play("press Tabs/Plane\nwait 0.2");
    preview->MoveTo({2, -1.5f});
    RunFor(0.1);
    EXPECT_EQ(Field("OffsetX/Control").text(), "2");
    EXPECT_EQ(Field("OffsetY/Control").text(), "-1.5");

    // What is being typed stays, though the preview has moved before.
    Type(Field("OffsetX/Control"), "0.7");
    // A preview that wrote its offset on every frame, not once for each move, would overwrite the
    // typed 0.7 during this wait.
    RunFor(0.1);
    EXPECT_EQ(Field("OffsetX/Control").text(), "0.7");
}

TEST_F(EditorPanels, ADragOnThePathPreviewMovesItAndTheOffsetButNotThePlane) {
    Play("press Tabs/Plane\nwait 0.2");
    // The drags below aim at the line that this path draws, so the test stops here if the entry
    // flies another one.
    ASSERT_EQ(Entry(0, 0).path, "Down");
    const Vec2 offset = Entry(0, 0).offset;
    const Ref<Player> plane = hub->ControllerPlayerTest->player;
    const Vec2 flying = plane->node->Position();
    // The straight dive is drawn down the field at the offset's x.
    const auto drag = [&](Vec2 from, Vec2 by) {
        // Both ends are given in world units and go through the camera to output pixels, which the
        // drag command is given. The drags therefore land on the line wherever the camera puts it.
        const Ref<Camera> camera = Camera::Main();
        const Vec2 a = Screen::ToPixels(camera->WorldToScreen(from));
        const Vec2 b = Screen::ToPixels(camera->WorldToScreen(from + by));
        Play(Format("drag {0} {1} {2} {3} 0.5\nwait 0.2", a.x, a.y, b.x, b.y));
    };
    // The drag begins on the line, so it belongs to the preview: the plane does not move at all,
    // and the fields show the old offset plus 1 and 0.5. The tolerance of 0.05 leaves room for
    // what is lost between world units and pixels.
    drag({offset.x, 0.5f}, {1, 0.5f});
    EXPECT_EQ(plane->node->Position(), flying);
    EXPECT_NEAR(std::stof(Field("OffsetX/Control").text()), offset.x + 1, 0.05f);
    EXPECT_NEAR(std::stof(Field("OffsetY/Control").text()), offset.y + 0.5f, 0.05f);
    EXPECT_EQ(Entry(0, 0).offset, offset) << "the stage has it once the plane is saved";
    planes->Save();
    EXPECT_NEAR(Entry(0, 0).offset.x, offset.x + 1, 0.05f);

    // Away from every line the drag is the plane's.
    drag({2.2f, 0}, {0.5f, 0});
    // This time only the plane follows, by 0.5, and the form keeps the offset from the first drag.
    EXPECT_NEAR(plane->node->Position().x, flying.x + 0.5f, 0.05f);
    EXPECT_NEAR(std::stof(Field("OffsetX/Control").text()), offset.x + 1, 0.05f);
}

TEST_F(EditorPanels, ThePathPreviewShowsOnlyOnItsPageAndNeverInATest) {
    const Node& preview = *planes->PathLineRender->node;
    EXPECT_FALSE(preview.IsActive()) << "the editor opens on another page";
    Play("press Tabs/Plane\nwait 0.2");
    EXPECT_TRUE(preview.IsActive());
    Play("press Tabs/Waves\nwait 0.2");
    EXPECT_FALSE(preview.IsActive());
    // The plane page is open when the test starts, so the running test alone can be the reason
    // that the preview goes away.
    Play("press Tabs/Plane\nwait 0.2\npress StartTest\nwait 0.3");
    ASSERT_TRUE(hub->TestGenerateMap->IsRunning());
    EXPECT_FALSE(preview.IsActive());
    EXPECT_FALSE(planes->EditingPlane()->node->IsActive()) << "the test flies the stage's own planes";
    Play("press StopTest\nwait 0.3");
    // The plane page is still the open one, so stopping the test has to bring back both the path
    // and the plane.
    EXPECT_TRUE(preview.IsActive());
    EXPECT_TRUE(planes->EditingPlane()->node->IsActive());
}

TEST_F(EditorPanels, TheGunEditorFollowsThePlaneOnShow) {
    Play("press Tabs/Plane\nwait 0.2");
    BulletSpawnerEditPanel& guns = *planes->BulletSpawnerEditPanel;
    const Ref<Node> form = guns.node->Find("Form");
    EXPECT_FALSE(form->IsActive()) << "no gun is open yet";
    const Ref<Node> hint = guns.node->Find("Hint");
    EXPECT_TRUE(hint->IsActive()) << "and the page says how to open one";
    const Ref<Node> marker = hub->node->Find("EditorGunMarker");
    // Opening a gun is what swaps the hint for the form. Exactly one of the two is shown, before
    // and after.
    planes->BeginEditEnemyAirplaneBulletSpawner(0);
    const Ref<BulletSpawner> gun = guns.EditingSpawner;
    ASSERT_TRUE(gun);
    EXPECT_TRUE(form->IsActive());
    EXPECT_FALSE(hint->IsActive());

    // Another entry of the same template: the same gun, with that entry's settings.
    Entry(0, 1).bulletSpawnerDatas = {std::make_shared<BulletSpawnerData>(*gun->SaveDataBulletSpawner())};
    // The record was copied from the gun's data for entry 1, so this speed belongs to that entry
    // alone. It differs from the gun's present settings only if the form is filled again on
    // opening.
    Entry(0, 1).bulletSpawnerDatas[0]->bulletSpeed = 7.5f;
    planes->OpenEntry(0, 1);
    // Both entries use one template and so one preview, which is why the open gun can stay the
    // same object while its settings are replaced.
    EXPECT_EQ(guns.EditingSpawner, gun);
    EXPECT_EQ(guns.node->Find("BulletPanel/Fields/bulletSpeed")->GetInChildren<InputField>()->text(), "7.5");

    // Another template: its gun is not the one that was open.
    planes->FilterTemplates("gnat");
    ASSERT_TRUE(planes->EditingPlane());
    // The old gun belongs to a preview that is no longer edited. The panel has to let go of it, or
    // later changes would go to a plane that is not on show.
    EXPECT_FALSE(guns.EditingSpawner);
    EXPECT_FALSE(form->IsActive());
    EXPECT_TRUE(hint->IsActive());
    EXPECT_FALSE(marker->IsActiveSelf());
}

TEST_F(EditorPanels, ThePlanesOnShowHarmNothing) {
    const Ref<Player> player = hub->ControllerPlayerTest->player;
    ASSERT_TRUE(player);
    // Full health is the measure for both halves of the test: untouched by the previews, lowered
    // by the real enemies.
    const int full = player->maxHealthPoint;
    // The enemy page's preview and the debug page's viewer fly above the plane and fire at it.
    Play("press Tabs/Plane\nwait 40\npress Tabs/Debug\nwait 40");
    EXPECT_EQ(player->healthPoint(), full);

    // A test's own enemies still do, with the shots that the previews' pooled bullets left behind.
    Play("press Tabs/Waves\npress StartTest\nwait 30");
    // Without this half the test would also pass if nothing could hurt the player, or if bullets
    // first used by a preview stayed harmless once they were reused.
    EXPECT_LT(player->healthPoint(), full);
}

// A gun whose bullet the database cannot name still makes a preset, an empty one, which changes nothing when
// it is applied; the name is taken as typed, blank included.
TEST_F(EditorPanels, AGunWithoutANamedBulletSavesAnEmptyPreset) {
    Play("press Tabs/Plane\nwait 0.2");
    BulletSpawnerEditPanel& guns = *planes->BulletSpawnerEditPanel;
    planes->BeginEditEnemyAirplaneBulletSpawner(0);
    const Ref<BulletSpawner> gun = guns.EditingSpawner;
    ASSERT_TRUE(gun);
    // A reference to the hub's list, so the preset that the panel adds is seen here.
    auto& presets = hub->SpawnerDataSave->spawnerDataSaveItems;
    const int before = Count(presets);
    // The bullet is taken away for the save alone and put back straight after, so the gun is whole
    // again when the preset is loaded.
    const Ref<Bullet> bullet = gun->bulletPrefab;
    gun->bulletPrefab = nullptr;
    guns.OnCLickSaveAddNewSpawner();
    gun->bulletPrefab = bullet;
    ASSERT_EQ(Count(presets), before + 1);
    EXPECT_EQ(presets.back().name, "");
    // The preset is in the list but its record is null, and loading has to cope with that.
    EXPECT_FALSE(presets.back().spawnerData);

    // The speed is changed after the save, so a load that wrote anything to it would show.
    gun->bulletSpeed = 7.5f;
    guns.OnClickLoadReplaceSpawner();
    EXPECT_EQ(gun->bulletSpeed, 7.5f) << "the empty preset, chosen after the save, changes nothing";
}

// Every operation on a library ends where the library has nothing to give.
TEST_F(EditorPanels, EveryLibraryOperationEndsQuietlyOnAnEmptyLibrary) {
    hub->WaveDataSave->waveDataSaveItems.clear();
    hub->EnemyDataSave->enemyDataSaveItems.clear();
    hub->SpawnerDataSave->spawnerDataSaveItems.clear();
    // The panels may still list items that were just removed, so they are redrawn before any
    // operation picks one.
    hub->RedrawAll();
    // The team page and the popup may be hidden at this point, and a plain search would pass over
    // hidden ones.
    const Ref<TeamEditPanel> teams = Scenes::Find<TeamEditPanel>(Search::IncludeInactive);
    const Ref<PopupSaveWaveTool> popup = Scenes::Find<PopupSaveWaveTool>(Search::IncludeInactive);
    ASSERT_TRUE(teams && popup);
    const Ref<BulletSpawnerEditPanel> guns = planes->BulletSpawnerEditPanel;
    // Some of the calls below would add a wave or start a test if the library had one to give, so
    // the count is taken first.
    const int waves = Count(hub->CurrentDifficulty().waves);

    // Nothing is checked between the calls: each has to return without failing on the missing
    // item, and the state is compared once after the last of them.
    hub->AddWaveFromSavedWaves();
    hub->StartTestSavedWave();
    teams->generator->SaveTeamToJson(WaveDataSaveItem{.name = "team"});
    teams->generator->DeleteWaveFromJson();
    teams->generator->AddTeamToWave();
    teams->UpdateTeamData();
    teams->ReplaceTeamToJson();
    teams->SaveTeamToJson();
    // The team page has an instance of the panel of its own, so both are tried.
    for (const Ref<AirplaneEditPanel>& form : {planes, teams->Plane}) {
        form->LoadSavedEnemy();
        form->ReplaceSavedEnemy();
    }
    guns->OnClickLoadReplaceSpawner();
    guns->OnClickSaveReplaceSpawner();
    // Wave 0 exists, but the library has no item to replace with it. An index equal to the number
    // of waves is the first one past the end, so adding that wave must store nothing.
    popup->UpdateView(0);
    popup->OnCLickReplace();
    popup->UpdateView(waves);  // A wave that is not there.
    popup->OnClickAddNew();

    EXPECT_EQ(Count(hub->CurrentDifficulty().waves), waves);
    EXPECT_TRUE(hub->WaveDataSave->waveDataSaveItems.empty());
    EXPECT_TRUE(hub->EnemyDataSave->enemyDataSaveItems.empty());
    EXPECT_TRUE(hub->SpawnerDataSave->spawnerDataSaveItems.empty());
    EXPECT_FALSE(hub->TestGenerateMap->IsRunning());
}

// The team page's template plane is the enemy page's panel on a slot of its own: it flies the same previews,
// and a boss chosen there reaches neither the stage nor the enemy page's boss editor.
TEST_F(EditorPanels, TheTeamPagesPlaneIsThePlanePanelOnASlotOfItsOwn) {
    const Ref<TeamEditPanel> teams = Scenes::Find<TeamEditPanel>(Search::IncludeInactive);
    ASSERT_TRUE(teams);
    const Ref<AirplaneEditPanel> form = teams->Plane;
    ASSERT_TRUE(form->ownSlot);
    EXPECT_EQ(hub->AirplaneEditPanel, planes);
    ASSERT_TRUE(form->EditBossPanel && form->BulletSpawnerEditPanel)
        << "the page has its own gun and boss editors";
    EXPECT_NE(form->EditBossPanel, planes->EditBossPanel);
    EXPECT_NE(form->BulletSpawnerEditPanel, planes->BulletSpawnerEditPanel);
    // A copy of the stage's entry, compared near the end to show that nothing done on the team
    // page has changed it.
    const StageEnemy stageFirst = Entry(0, 0);

    // A gun of a plain template opens on the page's second tab.
    Play("press Tabs/Teams\nwait 0.2");
    // The object that switches the tabs is two levels above the gun editor. Its page 0 is shown at
    // first, and opening a gun turns it to page 1.
    const Ref<EditorPages> sides = form->BulletSpawnerEditPanel->node->Parent()->Parent()->Get<EditorPages>();
    ASSERT_TRUE(sides);
    EXPECT_EQ(sides->shown(), 0);
    form->BeginEditEnemyAirplaneBulletSpawner(0);
    EXPECT_EQ(sides->shown(), 1);
    EXPECT_TRUE(form->BulletSpawnerEditPanel->EditingSpawner);
    // Each page keeps its own open gun, so the enemy page's editor must still have none.
    EXPECT_FALSE(planes->BulletSpawnerEditPanel->EditingSpawner);
    sides->tabs->Select(0);

    // A boss, chosen while the boss editor's tab is not shown, is ready in it all the same.
    form->FilterTemplates("sunscorch");
    RunFrames(1);
    const Ref<BossNew> boss = form->EditingPlane().As<BossNew>();
    ASSERT_TRUE(boss);
    EXPECT_EQ(form->EditingPlane(), planes->InstanceOf(form->SelectedId()))
        << "one preview for each template";
    EXPECT_TRUE(boss->node->IsActive());
    // Both panels share the preview, but the boss was chosen on this page only, so the enemy
    // page's boss editor stays closed.
    EXPECT_FALSE(planes->EditBossPanel->node->IsActiveSelf());
    EXPECT_EQ(form->EditBossPanel->EditingBoss, boss);
    Play("tap Guns\nwait 0.2");
    EXPECT_TRUE(form->EditBossPanel->node->IsActive());
    // The rows found are compared with the guns of phase 0, so rows of other phases or spare ones
    // would make the numbers differ.
    EXPECT_EQ(Count(form->EditBossPanel->node->GetAllInChildren<InputHpBossGunItem>()),
              Count(boss->bossPhase[0].bossGunOut))
        << "the first phase's parts, and no more";

    // A boss gun changed in the page's gun editor is kept by the slot, not the stage.
    form->EditBossPanel->SelectGun(0);
    const Ref<BulletSpawner> gun = boss->Spawners()[0];
    // The gun is handed to the page's editor directly and one field is changed as if typed, which
    // alters the gun on the preview. Nothing is stored until the save that follows.
    form->BulletSpawnerEditPanel->BeginEdit(gun);
    form->BulletSpawnerEditPanel->UpdateField(*spawner_form::Find("bulletSpeed"), "7.5");
    // Saving this form fills the team page's slot, which EditingInfo returns: the template's id,
    // one record for each spawner, and the new speed in the first.
    EXPECT_TRUE(form->Save());
    EXPECT_EQ(teams->EditingInfo().ID, form->SelectedId());
    EXPECT_EQ(teams->EditingInfo().bulletSpawnerDatas.size(), boss->Spawners().size());
    EXPECT_EQ(teams->EditingInfo().bulletSpawnerDatas[0]->bulletSpeed, 7.5f);
    EXPECT_EQ(Entry(0, 0).ID, stageFirst.ID);
    EXPECT_EQ(Entry(0, 0).bulletSpawnerDatas.size(), stageFirst.bulletSpawnerDatas.size());

    // Each page shows its own plane; the one left behind leaves the battle view.
    Play("press Tabs/Plane\nwait 0.2");
    // Pages share the battle view, so the boss has to be hidden with its page before the enemy
    // page's plane is shown alone.
    EXPECT_FALSE(boss->node->IsActive());
    EXPECT_TRUE(planes->EditingPlane()->node->IsActive());
}

TEST_F(EditorPanels, TheDebugPageViewsOnePlaneAtATimeAndProbesOnASwitch) {
    const Ref<DemoEnemy> viewer = Scenes::Find<DemoEnemy>(Search::IncludeInactive);
    ASSERT_TRUE(viewer);
    // Two planes at least are needed, or the first and the last would be the same and the step
    // round below would prove nothing.
    ASSERT_GE(viewer->planes.size(), 2u);
    // Hidden parts are searched as well, since a collider left enabled on one of them would start
    // to act when the plane is shown.
    for (const Ref<Airplane>& plane : viewer->planes) {
        EXPECT_FALSE(plane->node->IsActive()) << "nothing is viewed before the page shows";
        for (const Ref<Collider>& collider :
             plane->node->GetAllInChildren<Collider>(Search::IncludeInactive)) {
            EXPECT_FALSE(collider->IsEnabled()) << plane->node->name << " is only looked at";
        }
    }
    Play("press Tabs/Debug\nwait 0.3");
    EXPECT_TRUE(viewer->planes[0]->node->IsActive());
    // The viewer begins at plane 0, so one step back has to wrap to the last plane, hide the first
    // and change the name on the page.
    Play("tap PrevPlane\nwait 0.2");
    EXPECT_FALSE(viewer->planes[0]->node->IsActive());
    EXPECT_TRUE(viewer->planes.back()->node->IsActive()) << "round from the first to the last";
    EXPECT_EQ(viewer->node->Find("ViewedName")->Get<Text>()->text(), viewer->planes.back()->node->name);

    const Ref<Node> probe = hub->node->Find("EditorGroundProbe");
    ASSERT_TRUE(probe);
    EXPECT_FALSE(probe->IsActive());
    // The probe is off until its switch is tapped, and opening the page does not turn it on.
    Play("tap Probe/Control\nwait 0.2");
    EXPECT_TRUE(probe->IsActive());
    Play("press Tabs/Waves\nwait 0.2");
    EXPECT_FALSE(viewer->planes.back()->node->IsActive()) << "the viewer leaves with its page";
}

TEST_F(EditorPanels, ThePlaneSheetsContentNamesPlanesAndPicturesThatExist) {
    // This checks the content and not the code: each plane, badge and skill in the loaded asset
    // must point at something that exists, so a renamed or removed picture fails here.
    const Ref<InformationDataEditor> sheets =
        Resources::Require<InformationDataEditor>("editor/debug/InformationDataEditor");
    for (const InfoDataPlane& plane : sheets->playerInfoArray) {
        const Ref<Node> shown = plane.player.ref();
        // The name is used in the messages below, so a missing plane has to stop the test before
        // it is read.
        ASSERT_TRUE(shown && shown->Get<Player>());
        EXPECT_TRUE(plane.thumbPilot) << shown->name;
        for (const Picture& tier : plane.thumbPlaneArray) EXPECT_TRUE(tier) << shown->name;
    }
    for (const Picture& badge : sheets->iconTierArray) EXPECT_TRUE(badge);
    for (const DataSkill& set : sheets->skillArray) {
        for (const Skill& skill : set.dataskillArray) EXPECT_TRUE(skill.IconSkill) << skill.nameSkill;
    }
}

TEST_F(EditorPanels, ANewRecordingClearsTheLiveChart) {
    const Ref<GraphSettingData> graphs = Scenes::Find<GraphSettingData>();
    ASSERT_TRUE(graphs);
    const Ref<LineChart> live = graphs->liveChart();
    graphs->StartCheck();
    graphs->SetDataGraphRealtime(1, 40, 900);
    graphs->SetDataGraphRealtime(2, 10, 850);
    ASSERT_EQ(graphs->run().listData.size(), 2u);
    // Consumption is the change in health since the last sample: 850 - 900 = -50.
    EXPECT_EQ(graphs->run().listData[1].consumed(), -50);
    EXPECT_EQ(live->Find("Damage Enemy")->points.size(), 2u);

    graphs->StartCheck();
    // The chart was fetched before the first recording. Its series may remain, but none may keep a
    // point, or the old run would be drawn together with the new one.
    for (const ChartSeries& series : live->Series()) EXPECT_TRUE(series.points.empty()) << series.category;
    EXPECT_TRUE(graphs->run().listData.empty());
}

// The average takes every recording of the chosen level, however its files are numbered, and no other
// level's, even one whose name begins with the same letters.
TEST_F(EditorPanels, TheAverageTakesEveryRecordingOfTheLevelAndNoOther) {
    const Ref<GraphSettingData> graphs = Scenes::Find<GraphSettingData>(Search::IncludeInactive);
    ASSERT_TRUE(graphs);
    const auto record = [](std::string_view file, int health) {
        // Two points of equal health, so the average of several runs can be told from either
        // point.
        DataGraph run;
        run.listData = {InfoPoint(health, 10, 0), InfoPoint(health, 20, 0)};
        DataFiles::Write(fmt::format("Graph/Data/{}", file), RunText(run));
    };
    // The first two files are recordings of Campaign6: the name, an underscore, then anything.
    // Campaign60_1 only begins alike and Campaign6.json lacks the underscore. Their 5000 and 7000
    // are far from the others, so taking either in would show at once.
    record("Campaign6_a.json", 100);
    record("Campaign6_7.json", 300);
    record("Campaign60_1.json", 5000);
    record("Campaign6.json", 7000);
    // The level is a static member that Average works from, so it is set before the call.
    GraphSettingData::nameStage = "Campaign6";
    DataFiles::Write("Graph/Data/Campaign6_8.json", "not a run");
    graphs->Average();
    const ChartSeries* health = graphs->reviewChart()->Find("Player 1");
    // A series that is absent and one without points both count as nothing drawn. The unreadable
    // file is not skipped: it stops the average, though two good recordings are there.
    EXPECT_TRUE(!health || health->points.empty()) << "a damaged recording draws nothing";

    DataFiles::Remove("Graph/Data/Campaign6_8.json");
    graphs->Average();
    // The series is looked up again, since drawing the new average may have replaced the one found
    // before.
    health = graphs->reviewChart()->Find("Player 1");
    ASSERT_TRUE(health);
    ASSERT_EQ(health->points.size(), 2u);
    // (100 + 300) / 2 = 200, from the two recordings of the level alone.
    EXPECT_EQ(health->points[1].y, 200);
}

TEST_F(EditorPanels, ALevelChosenForTheAverageLeavesTheListsInPlace) {
    Play("press Tabs/Graphs\nwait 0.2\ntap Endless/List/Content/LevelItem\nwait 0.2");
    EXPECT_EQ(GraphSettingData::nameStage, "Phase1");
    EXPECT_TRUE(hub->node->Find("Endless/List/Content/LevelItem")->IsActive());
    // The second tap goes to another list, which works only if choosing a level has left the lists
    // on the page.
    Play("tap Campaign/List/Content/LevelItem#2\nwait 0.2");
    EXPECT_EQ(GraphSettingData::nameStage, "Campaign10");
}

// The demonstration names each call it makes, and its banner comes and goes; the frame-rate control leaves
// its scene as it starts, and the rate that it set stays.
TEST_F(EditorPanels, TheDemoShowsItsBannerAndTheRateControlLeavesAsItStarts) {
    const Ref<DemoEx> demo = Scenes::Find<DemoEx>(Search::IncludeInactive);
    ASSERT_TRUE(demo);
    const Ref<Node> banner = demo->node->Find("Banner");
    // The action takes a plain int, as a drop-down gives its choice, hence the casts.
    demo->CallDropDownAction(static_cast<int>(DemoEx::Call::ShowBanner));
    EXPECT_TRUE(banner->IsActiveSelf());
    EXPECT_EQ(demo->node->Find("Called")->Get<Text>()->text(), "ShowBanner");
    demo->CallDropDownAction(static_cast<int>(DemoEx::Call::HideBanner));
    EXPECT_FALSE(banner->IsActiveSelf());
    // Minus one, kCalls and the entry Nothing all have to leave the banner hidden.
    for (const int value : {-1, DemoEx::kCalls, static_cast<int>(DemoEx::Call::Nothing)}) {
        demo->CallDropDownAction(value);
        EXPECT_FALSE(banner->IsActiveSelf()) << value;
    }

    const Ref<ControlPanelFps> rate = Make<ControlPanelFps>();
    ControlPanelFps::SetFps(30);
    RunFrames(2);
    // The reference turns false when its object is destroyed, so this shows that the control has
    // removed itself within the two frames.
    EXPECT_FALSE(rate);
    EXPECT_EQ(Time::DrawingRate(), 30);
    // The rate outlives the control, so it is set again here and 30 does not carry over to the
    // tests that follow.
    ControlPanelFps::SetFps(0);
}

// The demonstration opens the house ads' two panels and logs in through their client, and their reports reach
// the cross-promotion server.
TEST_F(EditorPanels, TheDemoOpensTheHouseAdsAndLogsInWithTheirReportsOnTheServer) {
    ReportServer server;
    // The server's address has to be in the settings before the first panel opens, since opening
    // one already sends a report.
    Settings::Override(Format(R"({{"crossPromotionUrl": "{0}"}})", server.address));
    const Ref<DemoEx> demo = Scenes::Find<DemoEx>(Search::IncludeInactive);
    const Ref<CanvasMoreGame> canvas = Scenes::Find<CanvasMoreGame>(Search::IncludeInactive);
    ASSERT_TRUE(demo && canvas);
    const auto shown = [&](std::string_view name) { return canvas->node->Find(name)->IsActive(); };

    // The two calls show opposite parts of one canvas, so each has to hide what the other showed.
    // Going back then closes the canvas as a whole.
    demo->CallDropDownAction(static_cast<int>(DemoEx::Call::MoreGames));
    EXPECT_TRUE(shown("PortraitList") && shown("SocialBar") && !shown("Interstitial"));
    demo->CallDropDownAction(static_cast<int>(DemoEx::Call::HouseInterstitial));
    EXPECT_TRUE(shown("Interstitial") && !shown("PortraitList") && !shown("SocialBar"));
    Play("back\nwait 0.2");
    EXPECT_FALSE(canvas->node->IsActive());

    demo->CallDropDownAction(static_cast<int>(DemoEx::Call::Login));
    // The login is not finished within the call, so a few frames run before the token is read.
    RunFrames(5);
    ASSERT_TRUE(Social::Token());
    EXPECT_EQ(FBLogin::Instance().fbUserID, Social::Token()->userId);
    const std::string lead = "/api/v2/apps/0/ads/impression pn=game.quillmere d= type=application/json ";
    // Frames are run while the test waits, until two reports are there. Their order is not fixed,
    // so it is left out of the comparison: one lists no ads, the other carries the id and token of
    // the user just logged in.
    EXPECT_THAT(server.ReportsOnceThereAre(2, [this] { RunFrames(); }),
                testing::UnorderedElementsAre(lead + R"({"adIds":[]})",
                                              lead + R"({"fbId":")" + Social::Token()->userId +
                                                  R"(","token":")" + Social::Token()->text + R"("})"));
}

TEST_F(EditorPanels, TheCheatsCreditTheirCurrencyAndTheViewerGoesRound) {
    const Ref<MoneyCharge> charge = Make<MoneyCharge>();
    charge->type = GameCurrencyType::Diamond;
    // The balance need not start at zero, so the test compares the difference: each of the two
    // charges adds 100,000.
    const int before = PlayerPrefsManager::GetMoneyWithType(GameCurrencyType::Diamond);
    charge->Charge();
    charge->Charge();
    EXPECT_EQ(PlayerPrefsManager::GetMoneyWithType(GameCurrencyType::Diamond), before + 200'000);

    // The arguments are the index, the step and the count. One back from 0 of 4 gives 3, one on
    // from 3 gives 0, and a step inside the range is a plain addition.
    EXPECT_EQ(StepRound(0, -1, 4), 3);
    EXPECT_EQ(StepRound(3, 1, 4), 0);
    EXPECT_EQ(StepRound(1, 1, 4), 2);
}

}  // namespace
}  // namespace qm
