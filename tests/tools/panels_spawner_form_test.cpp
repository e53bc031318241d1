/*
 * Exercises the form behind the bullet spawner editor, where named fields are written to a live
 * spawner as text and read back as text. Most tests take a fresh spawner from Gun(), change it
 * through the form functions, then check its members or the record it saves. Panel visibility
 * needs no spawner, just two flags and a move type.
 */
#include "battle/battlefield_test.h"
#include "tools/editor/spawners/spawner_fields.h"

namespace qm {
namespace {

using spawner_form::Panel;

class SpawnerFormTest : public BattlefieldTest {
protected:
    Ref<BulletSpawner> Gun() {
        return Spawn<BulletSpawner>(R"({"BulletSpawner": {"bulletPrefab": "@BulletInListBullet/Globe"}})");
    }
};

TEST_F(SpawnerFormTest, TheTableCoversEveryTunableOfTheRecord) {
    // Every setting that a stage record carries, bar the bullet, the move type and the switch.
    EXPECT_EQ(spawner_form::Fields().size(), 43u);
    const Ref<BulletSpawner> gun = Gun();
    // Toggles go through their own setter. The text "3" reads both as a whole number and as a
    // decimal, so one value serves the remaining kinds.
    for (const spawner_form::Field& field : spawner_form::Fields()) {
        if (field.kind == spawner_form::Kind::Toggle) {
            spawner_form::SetToggle(*gun, field, true);
        } else {
            EXPECT_TRUE(spawner_form::Write(*gun, field, "3")) << field.name;
        }
    }
    const BulletSpawnerData record = gun->SaveDataBulletSpawner().value();
    EXPECT_EQ(record.fireMaxDeltaTime, 3);
    EXPECT_EQ(record.distanceXfromCenter, 3);
    EXPECT_EQ(record.durationlaser, 3);
    EXPECT_EQ(record.findTime, 3);
    EXPECT_EQ(record.rangeZiczac, 3);
    EXPECT_TRUE(record.backAndFaster);
}

TEST_F(SpawnerFormTest, TextThatDoesNotReadLeavesTheGunAlone) {
    const Ref<BulletSpawner> gun = Gun();
    const spawner_form::Field& level = *spawner_form::Find("bulletLevel");
    const spawner_form::Field& delay = *spawner_form::Find("delay");
    const spawner_form::Field& volleys = *spawner_form::Find("concurrentBullet");
    // Two sorts of refusal are mixed here: text of the wrong form, such as "2.5" for a whole
    // number or a decimal comma, and readable numbers that are too large, such as level 1000000.
    const struct {
        const spawner_form::Field& field;
        const char* text;
    } nonsense[] = {{level, "2.5"}, {level, ""}, {level, "1000000"}, {volleys, "100000"},
                    {delay, "1,5"}, {delay, "nan"}, {delay, "soon"}};
    gun->bulletLevel = 4;
    gun->delay = 0.5f;
    for (const auto& c : nonsense) EXPECT_FALSE(spawner_form::Write(*gun, c.field, c.text)) << c.text;
    EXPECT_EQ(gun->bulletLevel, 4);
    EXPECT_EQ(spawner_form::Text(*gun, delay), "0.5");
    EXPECT_TRUE(spawner_form::Write(*gun, delay, "30"));
    EXPECT_EQ(spawner_form::Text(*gun, delay), "30");
}

TEST_F(SpawnerFormTest, SubPanelsFollowTheBulletAndTheMove) {
    // Panels come out in enum order, so the expected lists must follow it too. The cast relies on
    // Panel values running from 0 up to kPanelCount.
    auto shown = [](bool laser, bool shell, BulletMoveType type) {
        std::vector<Panel> panels;
        const auto visible = spawner_form::VisiblePanels(laser, shell, type);
        for (int i = 0; i < spawner_form::kPanelCount; ++i) {
            if (visible[i]) panels.push_back(static_cast<Panel>(i));
        }
        return panels;
    };
    EXPECT_EQ(shown(false, true, BulletMoveType::None), (std::vector<Panel>{Panel::Shell}));
    EXPECT_EQ(shown(true, false, BulletMoveType::MoveFoward), (std::vector<Panel>{Panel::Bullet, Panel::Laser}));
    EXPECT_EQ(shown(false, false, BulletMoveType::Boomerang),
              (std::vector<Panel>{Panel::Bullet, Panel::Boomerang}));
}

TEST_F(SpawnerFormTest, APresetBringsOnlyTheMoveValuesOfItsOwnMove) {
    const Ref<BulletSpawner> gun = Gun();
    gun->rangeZiczac = 7;
    gun->deltaEuler = 7;
    // Taken after the two sevens are set, so preset and gun differ just in what is assigned below.
    BulletSpawnerData preset = gun->SaveDataBulletSpawner().value();
    preset.typeMove = BulletMoveType::Boomerang;
    preset.deltaEuler = 40;
    preset.rangeZiczac = 2;
    preset.bulletLevel = 5;

    spawner_form::ApplyPreset(*gun, preset, false);
    EXPECT_EQ(gun->bulletLevel, 5);
    EXPECT_EQ(gun->deltaEuler, 40);
    // Boomerang takes deltaEuler (7 becomes 40) but not rangeZiczac, so the preset's 2 is dropped
    // and the gun keeps 7.
    EXPECT_EQ(gun->rangeZiczac, 7);

    preset.deltaEuler = 90;
    spawner_form::ApplyPreset(*gun, preset, true);
    // With the last argument true the move value stays behind: 90 is ignored and 40 remains.
    EXPECT_EQ(gun->deltaEuler, 40);
}

}  // namespace
}  // namespace qm
